// The level's builder: building mode, placement, upgrades and destruction of the base, and the tables that
// describe every building.
#pragma once

#include "CoreMinimal.h"
#include "BaseDefence/BuildingTypes.h"
#include "GameFramework/Actor.h"
#include "Builder.generated.h"

class ABuilding_CPP;
class ACameraBuilding_CPP;
class AGameMode_Waves_CPP;
class AGrid_CPP;
class AMainCharacter;
class UBuildingUI_CPP;
class UDataTable;
class UInventoryComponent;
class UMaterialInterface;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FPlaceBuilding);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FCPlaceBuilding, EBuildingType, type);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FToggleBuildingUI);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FBuildingTargetChanged);

UCLASS()
class QUILLMOOR_API ABuilder : public AActor
{
	GENERATED_BODY()

	// The build camera forwards the player's building inputs to the private handlers.
	friend class ACameraBuilding_CPP;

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
	// Costs are tested against this character's inventory.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<AMainCharacter> player;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<AGameMode_Waves_CPP> gameMode;

	// Set on the level's instance by the content.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<ACameraBuilding_CPP> cameraBuild;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	EBuildingMode buildingMode = EBuildingMode::None;

	// The class default object of every buildable building, in the buildings table's order: an entry's index is
	// its building type.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<TObjectPtr<ABuilding_CPP>> buildingList;

	// The previews that follow the cursor: one, or a chain of walls.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<TObjectPtr<ABuilding_CPP>> buildingPreviewList;

	// The level of new previews and buildings; the content changes it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	uint8 levelOfPreview = 1;

	// The tile under the cursor, refreshed every frame in Build mode.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FTile tileTarget;

	// The first tile of a wall chain.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FTile startTile;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 currentBuildingIndex = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UBuildingUI_CPP> building_UI;

	// Base-plane materials of a preview that can and cannot be placed.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UMaterialInterface> Placeble_MAT;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UMaterialInterface> Unplaceble_MAT;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	EWallPlacementMode wallMode = EWallPlacementMode::HorizontalFirst;

	// The building under the cursor in Destroy and Upgrade modes, and the last one there was.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<ABuilding_CPP> buildingTarget;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<ABuilding_CPP> lastBuildingTarget;

	// The answer of the latest placement test.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	EBuildingReturnMessage buildingStatusMessage = EBuildingReturnMessage::Valid;

	UPROPERTY(BlueprintAssignable)
	FBuildingTargetChanged onBuildingTargetChanged;

	UPROPERTY(BlueprintAssignable)
	FCPlaceBuilding onBuildingPlace;

	UPROPERTY(BlueprintAssignable)
	FPlaceBuilding onBuildingCantPlace;

	UPROPERTY(BlueprintAssignable)
	FPlaceBuilding onBuildingOpen;

	UPROPERTY(BlueprintAssignable)
	FPlaceBuilding onUpgradeBuildOpen;

	UPROPERTY(BlueprintAssignable)
	FCPlaceBuilding onBuildingSelected;

	UPROPERTY(BlueprintAssignable)
	FCPlaceBuilding onBuildingUpgrade;

	UPROPERTY(BlueprintAssignable)
	FPlaceBuilding onBuildingDestroy;

	UPROPERTY(BlueprintAssignable)
	FToggleBuildingUI onBuildingUIVisible;

	UPROPERTY(BlueprintAssignable)
	FToggleBuildingUI onBuildingUIHidden;

	// ---- Virtual functions, in the order of their slots ------------------------------------------------------

	// The "BuildingMode" action.
	UFUNCTION(BlueprintCallable)
	virtual void FlipFlopBuildingMode();

	UFUNCTION(BlueprintCallable)
	virtual void OpenDestroyMode();

	UFUNCTION(BlueprintCallable)
	virtual void DestroyBuilding();

	UFUNCTION(BlueprintCallable)
	virtual void UpgradeBuilding();

	UFUNCTION(BlueprintCallable)
	virtual void SetStartTile();

	UFUNCTION(BlueprintCallable)
	virtual void ResetStartTile();

private:
	// Places one building in place of a preview.
	UFUNCTION(BlueprintCallable)
	virtual void SpawnBuilding(ABuilding_CPP* _buildingTarget);

	UFUNCTION(BlueprintCallable)
	virtual EBuildingReturnMessage CheckIfTilesAreOccupied(ABuilding_CPP* _building);

	// Replaces the previews by one preview of the selected building.
	UFUNCTION(BlueprintCallable)
	virtual void ChangeBuilding();

	UFUNCTION(BlueprintCallable)
	virtual void ApplyRotation(ABuilding_CPP* _buildToRotate, const FRotator& _rotation);

	UFUNCTION(BlueprintCallable)
	virtual bool CheckIfEnoughResources(int32 index);

	UFUNCTION(BlueprintCallable)
	virtual void PlacePreviewedBuildings();

	UFUNCTION(BlueprintCallable)
	virtual void RelocatePreviewBuilding(ABuilding_CPP* _buildingPreview, const FVector3f& _tileWorldLocation);

	UFUNCTION(BlueprintCallable)
	virtual void ClearBuildingPreview();

	// Abandons the current placement and starts over with one preview.
	UFUNCTION(BlueprintCallable)
	virtual void CancelBuilding();

	// The placement test and the tint of a preview; index is its place in the preview list.
	UFUNCTION(BlueprintCallable)
	virtual void ChangeBuildingMaterial(ABuilding_CPP* aBuilding, int32 index);

	UFUNCTION(BlueprintCallable)
	virtual void ChangeWallPlacementMode();

	UFUNCTION(BlueprintCallable)
	virtual void RelocateWalls();

	UFUNCTION(BlueprintCallable)
	virtual void ChangeWallsModels();

	UFUNCTION(BlueprintCallable)
	virtual void BuildModeWalls();

	// Steps the selection by the sign of a mouse-wheel axis; the next frame's tick changes the preview.
	UFUNCTION(BlueprintCallable)
	virtual void ChangeBuildingIndex(float _mouseWheelAxis);

	// ---- Reflected functions without a slot of their own -----------------------------------------------------

	UFUNCTION(BlueprintCallable)
	void OpenBuildingMode();

	UFUNCTION(BlueprintCallable)
	void CloseBuildingMode();

	// Types above Build_Wall's range (Build_Nexus and the markers) are ignored.
	UFUNCTION(BlueprintCallable)
	void ChangeBuildingType(EBuildingType buildingType);

	UFUNCTION(BlueprintCallable)
	EBuildingReturnMessage HasEnoughResourcesFor(EBuildingType buildType, uint8 level, int32 qt);

	// The cost of a type at a level; empty when its row is missing.
	UFUNCTION(BlueprintCallable)
	TMap<EResources, int32> GetResourcesFor(EBuildingType buildType, uint8 level);

	// The statistics of a type at a level; the defaults when its row is missing.
	UFUNCTION(BlueprintCallable)
	FStatsData GetStatsFor(EBuildingType buildType, uint8 level);

public:
	UFUNCTION(BlueprintCallable)
	void OpenUpgradeMode();

	// Shows and prices the previews at another level; the level of what is placed stays levelOfPreview.
	UFUNCTION(BlueprintCallable)
	void ChangeLevelPreview(uint8 newLevel);

	UFUNCTION(BlueprintCallable)
	void ChangePreviewModels();

	// The name of the gameplay row of a building type at a level.
	UFUNCTION(BlueprintCallable)
	FName CreateRowName(EBuildingType buildType, uint8 level);

	const UDataTable* GetBuildingDatas() const { return buildingDatas; }

	const UDataTable* GetBuildingDT() const { return buildingDT; }

	// The meshes table of the tower, the wall and the Nexus; null for every other type.
	UFUNCTION(BlueprintCallable)
	UDataTable* GetMeshesTableOf(EBuildingType type);

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable)
	void BP_UpdateUI();

	// Moves a preview of the list onto a tile and tests it there: the wall chain lays its previews with it.
	void MovePreviewToTile(int32 index, const FVector3f& _tileWorldPosition, const FTile& _tile);

	virtual void Tick(float DeltaSeconds) override;

protected:
	virtual void BeginPlay() override;

	UFUNCTION(BlueprintImplementableEvent)
	void BP_OpenBuildingMode();

	UFUNCTION(BlueprintImplementableEvent)
	void BP_CloseBuildingMode();

	// Bound to the build camera's quarter-turn requests.
	UFUNCTION()
	void OnRotateLeft();

	UFUNCTION()
	void OnRotateRight();

	// A quarter turn of a square matrix, in place, ring by ring.
	UFUNCTION(BlueprintCallable)
	TArray<FBuildingPattern> RotateMatrix(TArray<FBuildingPattern> _mat, int32 _size);

private:
	// ---- Helpers ---------------------------------------------------------------------------------------------

	// BeginPlay's list of buildable buildings; false at the first row without a usable class.
	bool ListBuildings();
	// The gameplay row of a type at a level, or null (the table's lookup warns).
	const FBuildingsGameplayDatas* FindGameplayRow(EBuildingType buildType, uint8 level);
	// A red message naming the row when the table lacks it; true when it is there.
	bool CheckGameplayRow(EBuildingType buildType, uint8 level);
	// True when currentBuildingIndex names an entry of buildingList; else a message naming the index.
	bool CheckSelectedBuilding();
	// A preview of the selected building, spawned deferred with this builder and made ready for FinishSpawning.
	ABuilding_CPP* SpawnPreview(const FTransform& Transform, bool bSetLevel);
	// The root transform of the last preview; identity without one.
	FTransform GetLastPreviewTransform() const;
	void FlipMenuVisibility();
	void FlipGridVisibility();
	// The workbench-range test made on entering building mode.
	void UpdateWorkbenchRange();
	void ChangeCameraMode();
	bool TraceUnderCursor(ECollisionChannel Channel, FHitResult& OutHit) const;
	void TickBuild();
	void TickPickTarget();
	// Whether an inventory's counts hold qt times a cost; kinds the inventory does not keep are skipped, as the
	// inventory's removal skips them.
	static bool InventoryHolds(const TMap<EResources, int32>& Counts, const TMap<EResources, int32>& Cost, int32 qt);
	// The quarter turns that the last preview's mesh carries, 0 to 3.
	int32 GetLastPreviewQuarterTurns() const;
	void RotateLastPreview(double Yaw);
	bool IsFootprintInsideGrid(const ABuilding_CPP* Building) const;
	bool IsInWorkbenchRange() const;
	// The placement test made again at the build action, where the preview stands now.
	bool CanPlaceNow(ABuilding_CPP* Preview);
	// The inventory that placements are charged to; null when nothing is charged.
	UInventoryComponent* GetChargedInventory() const;
	static void TakeOverLook(ABuilding_CPP* Building, const ABuilding_CPP* Preview);
	void OccupyTiles(ABuilding_CPP* Preview);

	// ---- Wall chains -----------------------------------------------------------------------------------------

	// The three layouts of a chain from the start tile: every preview onto its tile.
	void HorizontalFirst(const FVector2D& delta, const FVector2D& direction);
	void VerticalFirst(const FVector2D& delta, const FVector2D& direction);
	void StraightLine(const FVector2D& delta, const FVector2D& direction);
	bool IsStartTileSet() const;
	// Spawns or destroys previews until the chain has a preview for every tile from the start to the target.
	void FitWallChain();
	// The class and cost of the chain's next preview, or false (each fault reported once) when either is missing.
	bool FindWallPreviewContent(UClass*& OutClass, const TMap<EResources, int32>*& OutCost);
	void ReportWallChainFault(const FString& Text);
	// Preview Index of the chain onto the grid tile (X, Y).
	void MoveWallPreviewToTile(int32 Index, double X, double Y);
	// Gives a wall preview its kind, turn and model from its neighbour bits.
	void ChangeWallModel(ABuilding_CPP* Preview, uint8 Bits, const UDataTable* Table, const TArray<FName>& RowNames);

	// Why the chain last could not grow, reported once until a wall spawns or the chain starts over.
	FString WallChainFault;
};
