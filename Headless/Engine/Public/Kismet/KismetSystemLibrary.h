#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "KismetSystemLibrary.generated.h"

class AActor;

// Engine-wide helpers for Blueprints and gameplay code; here only the collision queries the game runs.
UCLASS()
class UKismetSystemLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// The actors owning a primitive of one of the object types that overlaps the box (axis-aligned, at BoxPos with
	// half extent BoxExtent), each once, in the world's list order; true when there is any.
	UFUNCTION(BlueprintCallable, Category = "Collision", meta = (WorldContext = "WorldContextObject", AutoCreateRefTerm = "ActorsToIgnore"))
	static bool BoxOverlapActors(const UObject* WorldContextObject, const FVector BoxPos, FVector BoxExtent,
								 const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes, UClass* ActorClassFilter,
								 const TArray<AActor*>& ActorsToIgnore, TArray<AActor*>& OutActors);
};
