#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "ProgressBar.generated.h"

// A bar filled to a fraction. The fraction is kept as given; the engine clamps it only when it draws.
UCLASS()
class UProgressBar : public UWidget
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "Progress")
	void SetPercent(float InPercent) { Percent = InPercent; }
	UFUNCTION(BlueprintCallable, Category = "Progress")
	float GetPercent() const { return Percent; }

	UFUNCTION(BlueprintCallable, Category = "Progress")
	void SetFillColorAndOpacity(FLinearColor InColor) { FillColorAndOpacity = InColor; }
	const FLinearColor& GetFillColorAndOpacity() const { return FillColorAndOpacity; }

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Progress")
	float Percent = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FLinearColor FillColorAndOpacity = FLinearColor(1.f, 1.f, 1.f, 1.f);
};
