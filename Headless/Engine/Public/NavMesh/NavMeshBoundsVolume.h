#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "GameFramework/Actor.h"
#include "NavMeshBoundsVolume.generated.h"

class UBoxComponent;

// Where navigation is built: the box of its "BrushComponent" (no collision). Changing it after play began does
// not rebuild the navigation.
UCLASS()
class ANavMeshBoundsVolume : public AActor
{
	GENERATED_BODY()

public:
	ANavMeshBoundsVolume();

	// The half size of the volume's box.
	void SetBoxExtent(const FVector& Extent);
	FBox GetBounds() const;

	void PostInitializeComponents() override;

protected:
	UPROPERTY(VisibleAnywhere, Category = "Brush")
	TObjectPtr<UBoxComponent> BrushComponent;
};
