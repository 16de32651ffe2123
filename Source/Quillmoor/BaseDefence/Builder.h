// The level's builder: building mode, placement, upgrades and destruction of the base, and the tables that
// describe every building.
#pragma once

#include "CoreMinimal.h"
#include "BaseDefence/BuildingTypes.h"
#include "GameFramework/Actor.h"
#include "Builder.generated.h"

class AGrid_CPP;
class AMainCharacter;
class UDataTable;

UCLASS()
class QUILLMOOR_API ABuilder : public AActor
{
	GENERATED_BODY()

public:
	ABuilder();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<AGrid_CPP> grid;

	// Rows of FBuildings_DT, in building-type order.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UDataTable> buildingDT;

	// Rows of FBuildingsGameplayDatas, named by CreateRowName.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UDataTable> buildingDatas;

	// Meshes tables: rows of FWallsMeshesData read by position, one block per level.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TObjectPtr<UDataTable> nexusMeshesDT;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TObjectPtr<UDataTable> wallsMeshesDT;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TObjectPtr<UDataTable> towersMeshesDT;

public:
	// Registered by the character when it begins play.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<AMainCharacter> player;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 currentBuildingIndex = 0;

	// The name of the gameplay row of a building type at a level.
	UFUNCTION(BlueprintCallable)
	FName CreateRowName(EBuildingType buildType, uint8 level);

	// The "BuildingMode" action.
	UFUNCTION(BlueprintCallable)
	virtual void FlipFlopBuildingMode();

	const UDataTable* GetBuildingDatas() const { return buildingDatas; }

	const UDataTable* GetBuildingDT() const { return buildingDT; }

	// The meshes table of the tower, the wall and the Nexus; null for every other type.
	UFUNCTION(BlueprintCallable)
	UDataTable* GetMeshesTableOf(EBuildingType type);
};
