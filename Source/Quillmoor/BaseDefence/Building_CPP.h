// The native base of every placeable building: its scene roots, the plane shown under previews, the mesh that
// shows the building and carries its outline, and its statistics and health. The grid, table and level
// handling join it with the builder's placement.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Interfaces/Outlinable.h"
#include "Building_CPP.generated.h"

class UHealthComponent;
class USceneComponent;
class USkeletalMeshComponent;
class UStaticMeshComponent;
class UStatsComponent;

UCLASS()
class QUILLMOOR_API ABuilding_CPP : public AActor, public IOutlinable
{
	GENERATED_BODY()

public:
	ABuilding_CPP();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USceneComponent* actorRoot = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USceneComponent* meshRoot = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UStaticMeshComponent* baseBuilding = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UHealthComponent* HealthComponent = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UStatsComponent* Stats = nullptr;

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USkeletalMeshComponent* smeshBuilding = nullptr;

	virtual void SetOutlineActive_Implementation(bool _enable) override;

	virtual void Tick(float DeltaTime) override;

	UHealthComponent* GetHealthComponent() const { return HealthComponent; }

protected:
	virtual void BeginPlay() override;
};
