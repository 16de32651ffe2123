// What the raid frame benchmark binds to overlap events: a handler that counts, as a tower's range would note
// the enemies entering and leaving it.
#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "UObject/Object.h"
#include "RaidBenchmarkTypes.generated.h"

UCLASS()
class URaidBenchmarkRangeListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnEnter(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex,
				 bool bFromSweep, const FHitResult& SweepResult);

	UFUNCTION()
	void OnLeave(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex);

	int64 Entered = 0;
	int64 Left = 0;
};
