// The native base of every placeable building: its scene roots, the plane shown under previews, the mesh that
// shows the building and carries its outline, its statistics and health, its footprint and cost from the
// builder's tables, its level, and the grid tiles it frees when it dies.
#pragma once

#include "CoreMinimal.h"
#include "BaseDefence/BuildingTypes.h"
#include "GameFramework/Actor.h"
#include "Interfaces/Outlinable.h"
#include "Building_CPP.generated.h"

class ABuilder;
class AGrid_CPP;
class UDataTable;
class UHealthComponent;
class USceneComponent;
class USkeletalMeshComponent;
class UStaticMeshComponent;
class UStatsComponent;

UCLASS()
class QUILLMOOR_API ABuilding_CPP : public AActor, public IOutlinable
{
	GENERATED_BODY()

	// The builder turns, tints, levels and kills the buildings it places through their components.
	friend class ABuilder;

public:
	ABuilding_CPP();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<USceneComponent> actorRoot;

	// Parent of both meshes: a placed building's turn is set here.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<USceneComponent> meshRoot;

	// The flat plane under a preview; placed buildings show none.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UStaticMeshComponent> baseBuilding;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UHealthComponent> HealthComponent;

	// The building's statistics; its health lives here.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UStatsComponent> Stats;

public:
	// The grid the building stands on, set by the builder after spawning.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<AGrid_CPP> m_Grid;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	EBuildingType m_Type = EBuildingType::Build_WorkBench;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<USkeletalMeshComponent> smeshBuilding;

	// Footprint extent in tiles along the grid's X and Y.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector2D size = FVector2D::ZeroVector;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FBuildingPattern> pattern;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector2D startPoint = FVector2D::ZeroVector;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool isPreview = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool isPlaceable = true;

	// This building's row in the builder's buildings table; set in the class defaults.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FName dataTableIndex;

	// The builder that made the building, set before its BeginPlay.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<ABuilder> m_builder;

	// What the building costs at its level.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TMap<EResources, int32> ressources;

	// The tile at which the footprint starts.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FTile placedTilePosition;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	uint8 level = 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	uint8 levelMax = 1;

	// Consecutive rows per level in a meshes table.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	uint8 meshesResLength = 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool isActive = false;

	UFUNCTION()
	void Activate();

	// A dead building frees its tiles.
	UFUNCTION()
	void BindOnDeathAction();

	// The level, capped at levelMax, and its meshes. The table argument is not read.
	UFUNCTION(BlueprintCallable)
	void ChangeLevel(const UDataTable* meshesTable, uint8 newLevel);

	// Damage without attacker: no team, armour, invincibility or death test.
	UFUNCTION()
	void DamageSelf(float damage);

	// Frees the building's tiles on its grid, the first time only.
	UFUNCTION(BlueprintCallable)
	void DestroySelf();

	// The tile numbers of the whole footprint rectangle, column by column; not checked against the grid.
	UFUNCTION()
	TArray<int32> GetTilesIndexOfBuilding(AGrid_CPP* grid);

	// One level up when the cap allows it, with its meshes. The table argument is not read.
	UFUNCTION()
	void LevelUp(const UDataTable* meshesTable);

	// The meshes of the current level, from the Nexus meshes table.
	UFUNCTION()
	virtual void UpdateMeshInfos();

	virtual void SetOutlineActive_Implementation(bool _enable) override;

	virtual void Tick(float DeltaTime) override;

	UHealthComponent* GetHealthComponent() const { return HealthComponent; }

protected:
	virtual void BeginPlay() override;

	// A meshes row on one of the building's meshes: the skeletal mesh (pose reset), the animation class (none when
	// it is not an animation instance) and material slot 0.
	static void ApplyMeshesRow(USkeletalMeshComponent* Mesh, const FWallsMeshesData& Row);

private:
	// The base plane's mesh and material, looked up once for the whole process.
	void ApplyBasePlaneAssets();
	// Footprint, pattern, start point and type from the buildings table.
	void CopyBuildingRow();

	// Set once the tiles have been given back: a later death or destruction must not free tiles that another
	// building has taken since.
	bool bTilesFreed = false;
};
