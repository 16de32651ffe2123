// The types the base-building side shares: what a building is, what stands on a tile, and the rows of the
// building tables that the content fills.
#pragma once

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "Player/ResourceTypes.h"
#include "Player/StatsComponent.h"
#include "Templates/SubclassOf.h"
#include "BuildingTypes.generated.h"

class ABuilding_CPP;
class UAnimInstance;
class UMaterialInterface;
class USkeletalMesh;
class UTexture2D;

// What a building is and, in the grid's occupancy, what stands on a tile. The values are fixed: the buildable
// types index the builder's list, and the special ones sit at the top of the byte.
UENUM(BlueprintType)
enum class EBuildingType : uint8
{
	Build_None = 254,
	Build_WorkBench = 0,
	Build_Tower = 1,
	Build_Wall = 2,
	Build_Nexus = 253,
	Build_Unvalid = 255,
};

// How the building menu groups the buildings.
UENUM(BlueprintType)
enum class EBuildingCategory : uint8
{
	Build_Def = 0,
	Build_Util = 1,
	Build_Trap = 2,
	Build_Other = 3,
};

// What the builder is doing: closed (None), placing a building, or picking one to destroy or to upgrade.
UENUM(BlueprintType)
enum class EBuildingMode : uint8
{
	Invalid = 0,
	Build = 1,
	Destroy = 2,
	Upgrade = 3,
	None = 4,
};

// The answer of the placement and cost tests, shown by the widgets.
UENUM(BlueprintType)
enum class EBuildingReturnMessage : uint8
{
	Valid = 0,
	NotEnoughResources = 1,
	NotCloseEnough = 2,
	SpaceIsOccupied = 3,
	Invalid = 4,
	// The cost cannot be tested.
	Error = 5,
};

// How a chain of walls runs from its first tile to the tile under the cursor.
UENUM(BlueprintType)
enum class EWallPlacementMode : uint8
{
	HorizontalFirst = 0,
	VerticalFirst = 1,
	StraightLine = 2,
	// The number of layouts; not a layout.
	TOTAL = 3,
};

// The sides of a wall on which its chain neighbours lie, as bits: U and D at a smaller and a larger grid Y, R and L
// at a smaller and a larger grid X.
UENUM(BlueprintType)
enum class EWall : uint8
{
	None = 0,
	U = 1,
	R = 2,
	D = 4,
	L = 8,
};

// A grid tile: its column and row, and the world position of its centre.
USTRUCT(BlueprintType)
struct FTile
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector2D PosOnGrid = FVector2D::ZeroVector;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector3f PosInWorld = FVector3f::ZeroVector;
};

// One row of a footprint mask.
USTRUCT(BlueprintType)
struct FBuildingPattern
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<bool> pattern;
};

// One buildable building: a row of the builder's buildings table.
USTRUCT(BlueprintType)
struct FBuildings_DT : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	EBuildingType m_Type = EBuildingType::Build_WorkBench;

	// Footprint extent in tiles along the grid's X and Y.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector2D m_Size = FVector2D::ZeroVector;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector2D m_StartPoint = FVector2D::ZeroVector;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FBuildingPattern> m_Pattern;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<ABuilding_CPP> BuildingActor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	EBuildingCategory m_BuildingCategory = EBuildingCategory::Build_Def;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UTexture2D> m_UITexture;
};

// The cost and statistics of one building type at one level: a row of the builder's gameplay table, found by
// the name the builder makes for the type and level.
USTRUCT(BlueprintType)
struct FBuildingsGameplayDatas : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	EBuildingType m_Type = EBuildingType::Build_WorkBench;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	uint8 m_Level = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TMap<EResources, int32> m_Ressources;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FStatsData m_Stats;
};

// One model of a building at one level: a row of a meshes table, taken by its position in the table.
USTRUCT(BlueprintType)
struct FWallsMeshesData : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TObjectPtr<USkeletalMesh> mesh;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<UAnimInstance> ABP;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TObjectPtr<UMaterialInterface> mat;
};
