#pragma once

#include "CoreMinimal.h"
#include "Components/PanelSlot.h"
#include "Math/Vector2D.h"
#include "CanvasPanelSlot.generated.h"

// A child of a canvas, placed at a position with a size. Nothing is laid out headless; the slot keeps what it
// was given (the engine's defaults: at the origin, 100 by 30, z-order 0).
UCLASS()
class UCanvasPanelSlot : public UPanelSlot
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "Layout|Canvas Slot")
	void SetPosition(FVector2D InPosition) { Position = InPosition; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Canvas Slot")
	FVector2D GetPosition() const { return Position; }

	UFUNCTION(BlueprintCallable, Category = "Layout|Canvas Slot")
	void SetSize(FVector2D InSize) { Size = InSize; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Canvas Slot")
	FVector2D GetSize() const { return Size; }

	UFUNCTION(BlueprintCallable, Category = "Layout|Canvas Slot")
	void SetAutoSize(bool InbAutoSize) { bAutoSize = InbAutoSize; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Canvas Slot")
	bool GetAutoSize() const { return bAutoSize; }

	UFUNCTION(BlueprintCallable, Category = "Layout|Canvas Slot")
	void SetZOrder(int32 InZOrder) { ZOrder = InZOrder; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Canvas Slot")
	int32 GetZOrder() const { return ZOrder; }

private:
	FVector2D Position = FVector2D(0.0, 0.0);
	FVector2D Size = FVector2D(100.0, 30.0);
	int32 ZOrder = 0;
	bool bAutoSize = false;
};
