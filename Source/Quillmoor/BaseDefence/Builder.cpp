#include "BaseDefence/Builder.h"

#include "BaseDefence/BuildingUI_CPP.h"
#include "BaseDefence/Building_CPP.h"
#include "BaseDefence/Building_Nexus.h"
#include "BaseDefence/Building_Wall.h"
#include "BaseDefence/Building_Workbench.h"
#include "BaseDefence/CameraBuilding_CPP.h"
#include "BaseDefence/GameMode_Waves_CPP.h"
#include "BaseDefence/Grid_CPP.h"
#include "BaseDefence/Raids_Subsystem.h"
#include "Components/SceneComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Animation/AnimInstance.h"
#include "Materials/MaterialInstance.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "NavAreas/NavArea_Null.h"
#include "NavModifierComponent.h"
#include "Engine/DataTable.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Interfaces/Outlinable.h"
#include "Kismet/GameplayStatics.h"
#include "Player/HealthComponent.h"
#include "Player/InventoryComponent.h"
#include "Player/MainCharacter.h"
#include "Player/StatsComponent.h"

namespace
{
	void ShowBuilderError(const FString& Text)
	{
		if (GEngine)
		{
			GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Red, TEXT("Builder : ") + Text);
		}
	}

	void SetOutline(ABuilding_CPP* Building, bool bEnable)
	{
		if (IsValid(Building) && Building->GetClass()->ImplementsInterface(UOutlinable::StaticClass()))
		{
			IOutlinable::Execute_SetOutlineActive(Building, bEnable);
		}
	}

	// The damage that DestroyBuilding deals: enough to kill whatever health the building has.
	constexpr float DestroyDamage = 10000.f;
}

ABuilder::ABuilder()
{
	PrimaryActorTick.bCanEverTick = true;
}

// ---- Start-up ---------------------------------------------------------------------------------------------------

void ABuilder::BeginPlay()
{
	Super::BeginPlay();
	player = Cast<AMainCharacter>(UGameplayStatics::GetActorOfClass(this, AMainCharacter::StaticClass()));
	grid = Cast<AGrid_CPP>(UGameplayStatics::GetActorOfClass(this, AGrid_CPP::StaticClass()));
	if (cameraBuild)
	{
		cameraBuild->OnRotateLeft.AddDynamic(this, &ABuilder::OnRotateLeft);
		cameraBuild->OnRotateRight.AddDynamic(this, &ABuilder::OnRotateRight);
	}
	if (!buildingDT || !ListBuildings())
	{
		return;
	}
	if (building_UI)
	{
		building_UI->AddToViewport(-10);
		FlipMenuVisibility();
	}
	gameMode = Cast<AGameMode_Waves_CPP>(UGameplayStatics::GetGameMode(this));
}

bool ABuilder::ListBuildings()
{
	for (const FName& RowName : buildingDT->GetRowNames())
	{
		const FBuildings_DT* Row = buildingDT->FindRow<FBuildings_DT>(RowName, TEXT("Row not found"), true);
		UClass* BuildingClass = Row ? Row->BuildingActor.Get() : nullptr;
		if (!BuildingClass || !BuildingClass->IsChildOf(ABuilding_CPP::StaticClass()))
		{
			return false;
		}
		ABuilding_CPP* Default = Cast<ABuilding_CPP>(BuildingClass->GetDefaultObject());
		if (!Default)
		{
			return false;
		}
		buildingList.Add(Default);
	}
	return true;
}

// ---- Tables -----------------------------------------------------------------------------------------------------

FName ABuilder::CreateRowName(EBuildingType buildType, uint8 level)
{
	switch (buildType)
	{
	case EBuildingType::Build_WorkBench:
		// There is one workbench row, whatever the level.
		return FName(TEXT("Workbench_lvl_1"));
	case EBuildingType::Build_Tower:
		return FName(*FString::Printf(TEXT("Tower_lvl_%d"), level));
	case EBuildingType::Build_Wall:
		return FName(*FString::Printf(TEXT("Wall_lvl_%d"), level));
	case EBuildingType::Build_Nexus:
		return FName(*FString::Printf(TEXT("Nexus_lvl_%d"), level));
	default:
		// No table holds such a row; the lookup reports the miss.
		return FName(*FString::Printf(TEXT("Workbench_lvl_1_lvl_%d"), level));
	}
}

const FBuildingsGameplayDatas* ABuilder::FindGameplayRow(EBuildingType buildType, uint8 level)
{
	if (!buildingDatas)
	{
		return nullptr;
	}
	return buildingDatas->FindRow<FBuildingsGameplayDatas>(CreateRowName(buildType, level), TEXT(""), true);
}

bool ABuilder::CheckGameplayRow(EBuildingType buildType, uint8 level)
{
	if (FindGameplayRow(buildType, level))
	{
		return true;
	}
	ShowBuilderError(TEXT("no gameplay row ") + CreateRowName(buildType, level).ToString());
	return false;
}

TMap<EResources, int32> ABuilder::GetResourcesFor(EBuildingType buildType, uint8 level)
{
	const FBuildingsGameplayDatas* Row = FindGameplayRow(buildType, level);
	return Row ? Row->m_Ressources : TMap<EResources, int32>();
}

FStatsData ABuilder::GetStatsFor(EBuildingType buildType, uint8 level)
{
	const FBuildingsGameplayDatas* Row = FindGameplayRow(buildType, level);
	return Row ? Row->m_Stats : FStatsData();
}

UDataTable* ABuilder::GetMeshesTableOf(EBuildingType type)
{
	switch (type)
	{
	case EBuildingType::Build_Tower:
		return towersMeshesDT;
	case EBuildingType::Build_Wall:
		return wallsMeshesDT;
	case EBuildingType::Build_Nexus:
		return nexusMeshesDT;
	default:
		return nullptr;
	}
}

// ---- Building mode ----------------------------------------------------------------------------------------------

void ABuilder::FlipFlopBuildingMode()
{
	if (buildingMode == EBuildingMode::None)
	{
		OpenBuildingMode();
	}
	else
	{
		CloseBuildingMode();
	}
}

void ABuilder::OpenBuildingMode()
{
	if (buildingMode == EBuildingMode::Build)
	{
		return;
	}
	const UWorld* World = GetWorld();
	const UGameInstance* GameInstance = World ? World->GetGameInstance() : nullptr;
	const URaids_Subsystem* Raids = GameInstance ? GameInstance->GetSubsystem<URaids_Subsystem>() : nullptr;
	if (Raids && Raids->ongoingRaid)
	{
		return;
	}
	// Refused before anything changes: the preview below needs a building to show.
	if (!CheckSelectedBuilding())
	{
		return;
	}
	if (buildingMode == EBuildingMode::None)
	{
		// Without a player nothing is flipped, so the grid keeps showing only inside building mode.
		if (!player)
		{
			return;
		}
		FlipGridVisibility();
		UpdateWorkbenchRange();
		FlipMenuVisibility();
		onBuildingUIVisible.Broadcast();
	}
	buildingMode = EBuildingMode::Build;
	onBuildingOpen.Broadcast();

	// A miss leaves the location at the origin, where the first preview then appears.
	FHitResult Hit;
	TraceUnderCursor(ECC_Visibility, Hit);
	if (ABuilding_CPP* Preview = SpawnPreview(FTransform(FRotator::ZeroRotator, Hit.Location, FVector::OneVector), true))
	{
		Preview->isPreview = true;
		buildingPreviewList.Add(Preview);
		Preview->SetActorEnableCollision(false);
	}
	BP_UpdateUI();
	ChangeCameraMode();
	if (APlayerController* Controller = World ? World->GetFirstPlayerController() : nullptr)
	{
		Controller->bShowMouseCursor = true;
	}
	BP_OpenBuildingMode();
}

void ABuilder::CloseBuildingMode()
{
	if (buildingMode == EBuildingMode::None)
	{
		return;
	}
	FlipGridVisibility();
	FlipMenuVisibility();
	onBuildingUIHidden.Broadcast();
	ClearBuildingPreview();
	buildingMode = EBuildingMode::None;
	currentBuildingIndex = 0;
	if (player)
	{
		player->inWorkbenchRange = false;
	}
	if (building_UI)
	{
		building_UI->ToggleButtons(false);
	}
	ChangeCameraMode();
	BP_CloseBuildingMode();
}

void ABuilder::OpenDestroyMode()
{
	buildingMode = EBuildingMode::Destroy;
	ClearBuildingPreview();
}

void ABuilder::OpenUpgradeMode()
{
	buildingMode = EBuildingMode::Upgrade;
	onUpgradeBuildOpen.Broadcast();
	ClearBuildingPreview();
}

void ABuilder::FlipGridVisibility()
{
	if (grid && grid->gridMesh)
	{
		grid->gridMesh->ToggleVisibility(true);
	}
}

void ABuilder::FlipMenuVisibility()
{
	if (building_UI)
	{
		building_UI->SetVisibility(building_UI->IsVisible() ? ESlateVisibility::Hidden : ESlateVisibility::Visible);
	}
}

void ABuilder::UpdateWorkbenchRange()
{
	TArray<AActor*> Workbenches;
	UGameplayStatics::GetAllActorsOfClass(this, ABuilding_Workbench::StaticClass(), Workbenches);
	const FVector PlayerLocation = player->GetActorLocation();
	for (AActor* Actor : Workbenches)
	{
		const ABuilding_Workbench* Workbench = Cast<ABuilding_Workbench>(Actor);
		const float Distance = float(FVector::Dist(PlayerLocation, Workbench->GetActorLocation()));
		if (Distance <= Workbench->buildingRange)
		{
			player->inWorkbenchRange = true;
			if (building_UI)
			{
				building_UI->ToggleButtons(true);
			}
			return;
		}
		if (building_UI)
		{
			building_UI->ToggleButtons(player->inWorkbenchRange);
		}
	}
}

void ABuilder::ChangeCameraMode()
{
	if (cameraBuild)
	{
		cameraBuild->ChangeMode();
	}
}

bool ABuilder::TraceUnderCursor(ECollisionChannel Channel, FHitResult& OutHit) const
{
	UWorld* World = GetWorld();
	APlayerController* Controller = World ? World->GetFirstPlayerController() : nullptr;
	return Controller && Controller->GetHitResultUnderCursorByChannel(UEngineTypes::ConvertToTraceType(Channel), true, OutHit);
}

// ---- Selection and previews -------------------------------------------------------------------------------------

bool ABuilder::CheckSelectedBuilding()
{
	if (buildingList.IsValidIndex(currentBuildingIndex) && buildingList[currentBuildingIndex])
	{
		return true;
	}
	ShowBuilderError(FString::Printf(TEXT("no building at index %d of a list of %d"), currentBuildingIndex, buildingList.Num()));
	return false;
}

ABuilding_CPP* ABuilder::SpawnPreview(const FTransform& Transform, bool bSetLevel)
{
	UWorld* World = GetWorld();
	UClass* BuildingClass = buildingList[currentBuildingIndex]->GetClass();
	ABuilding_CPP* Preview = World ? World->SpawnActorDeferred<ABuilding_CPP>(BuildingClass, Transform) : nullptr;
	if (!Preview)
	{
		ShowBuilderError(FString::Printf(TEXT("the building at index %d cannot be spawned"), currentBuildingIndex));
		return nullptr;
	}
	Preview->m_builder = this;
	if (bSetLevel)
	{
		// As is: a level above the building's cap shows no model until the content changes it.
		Preview->level = levelOfPreview;
	}
	Preview->FinishSpawning(Transform);
	// Not placeable until its first test: a build action in the same frame must not place it untested.
	Preview->isPlaceable = false;
	return Preview;
}

FTransform ABuilder::GetLastPreviewTransform() const
{
	const ABuilding_CPP* Last = buildingPreviewList.IsEmpty() ? nullptr : buildingPreviewList.Last().Get();
	const USceneComponent* Root = IsValid(Last) ? Last->GetRootComponent() : nullptr;
	return Root ? Root->GetComponentTransform() : FTransform::Identity;
}

int32 ABuilder::GetLastPreviewQuarterTurns() const
{
	const ABuilding_CPP* Last = buildingPreviewList.IsEmpty() ? nullptr : buildingPreviewList.Last().Get();
	if (!IsValid(Last) || !Last->smeshBuilding)
	{
		return 0;
	}
	// Turns are given to the mesh under its mesh root, a quarter at a time.
	const int32 Turns = FMath::RoundToInt(Last->smeshBuilding->GetRelativeRotation().Yaw / 90.0);
	return ((Turns % 4) + 4) % 4;
}

void ABuilder::ChangeBuildingType(EBuildingType buildingType)
{
	if (uint8(buildingType) > 252)
	{
		return;
	}
	currentBuildingIndex = int32(buildingType);
	onBuildingSelected.Broadcast(buildingType);
	ChangeBuilding();
}

void ABuilder::ChangeBuildingIndex(float _mouseWheelAxis)
{
	if (_mouseWheelAxis == 0.f)
	{
		return;
	}
	const int32 Count = buildingList.Num();
	if (Count == 0)
	{
		ShowBuilderError(TEXT("no building to choose from"));
		return;
	}
	if (_mouseWheelAxis < 0.f)
	{
		currentBuildingIndex = currentBuildingIndex == 0 ? Count - 1 : currentBuildingIndex - 1;
	}
	else
	{
		currentBuildingIndex = (currentBuildingIndex + 1) % Count;
	}
}

void ABuilder::ChangeBuilding()
{
	if (buildingMode != EBuildingMode::Build || !CheckSelectedBuilding())
	{
		return;
	}
	const FTransform Transform = GetLastPreviewTransform();
	const int32 QuarterTurns = GetLastPreviewQuarterTurns();
	ClearBuildingPreview();
	ABuilding_CPP* Preview = SpawnPreview(Transform, false);
	if (!Preview)
	{
		return;
	}
	const uint8 Selected = uint8(currentBuildingIndex);
	if (Selected == uint8(EBuildingType::Build_Tower) || Selected == uint8(EBuildingType::Build_Wall))
	{
		Preview->level = FMath::Min(levelOfPreview, Preview->levelMax);
		Preview->UpdateMeshInfos();
	}
	Preview->ressources = GetResourcesFor(Preview->m_Type, levelOfPreview);
	CheckGameplayRow(Preview->m_Type, levelOfPreview);
	Preview->isPreview = true;
	buildingPreviewList.Add(Preview);
	// The new building faces as the last one did, mesh and footprint together.
	for (int32 Turn = 0; Turn < QuarterTurns; ++Turn)
	{
		ApplyRotation(Preview, FRotator(0.0, 90.0, 0.0));
	}
	Preview->SetActorEnableCollision(false);
	BP_UpdateUI();
	ResetStartTile();
}

void ABuilder::CancelBuilding()
{
	ResetStartTile();
	if (buildingPreviewList.IsEmpty() || !CheckSelectedBuilding())
	{
		return;
	}
	const FTransform Transform = GetLastPreviewTransform();
	const ABuilding_CPP* Last = buildingPreviewList.Last();
	const FRotator MeshRotation = IsValid(Last) && Last->meshRoot ? Last->meshRoot->GetComponentRotation() : FRotator::ZeroRotator;
	ClearBuildingPreview();
	ABuilding_CPP* Preview = SpawnPreview(Transform, false);
	if (!Preview)
	{
		return;
	}
	if (Preview->meshRoot)
	{
		Preview->meshRoot->SetWorldRotation(MeshRotation);
	}
	const EBuildingType Selected = EBuildingType(uint8(currentBuildingIndex));
	Preview->ressources = GetResourcesFor(Selected, levelOfPreview);
	CheckGameplayRow(Selected, levelOfPreview);
	buildingPreviewList.Add(Preview);
	BP_UpdateUI();
}

void ABuilder::ClearBuildingPreview()
{
	if (buildingPreviewList.IsEmpty())
	{
		return;
	}
	UWorld* World = GetWorld();
	// A copy: a destroyed preview's handlers may reach the list.
	const TArray<TObjectPtr<ABuilding_CPP>> Previews = buildingPreviewList;
	for (ABuilding_CPP* Preview : Previews)
	{
		if (Preview && World)
		{
			World->DestroyActor(Preview, false, true);
		}
	}
	buildingPreviewList.Empty();
}

void ABuilder::RelocatePreviewBuilding(ABuilding_CPP* _buildingPreview, const FVector3f& _tileWorldLocation)
{
	if (!_buildingPreview)
	{
		return;
	}
	// 100 world units per tile of the start point and a fixed half tile, whatever the grid's tile size.
	const FVector Location(_buildingPreview->startPoint.X * 100.0 + double(_tileWorldLocation.X) + 50.0,
		_buildingPreview->startPoint.Y * 100.0 + double(_tileWorldLocation.Y) + 50.0, double(_tileWorldLocation.Z + 0.2f));
	_buildingPreview->SetActorLocation(Location);
	_buildingPreview->placedTilePosition = tileTarget;
}

// ---- Per frame --------------------------------------------------------------------------------------------------

void ABuilder::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	switch (buildingMode)
	{
	case EBuildingMode::Build:
		TickBuild();
		break;
	case EBuildingMode::Destroy:
	case EBuildingMode::Upgrade:
		TickPickTarget();
		break;
	default:
		break;
	}
}

void ABuilder::TickBuild()
{
	if (buildingPreviewList.IsEmpty() || !CheckSelectedBuilding())
	{
		return;
	}
	// A selection written straight into the index reaches the preview here.
	const ABuilding_CPP* First = buildingPreviewList[0];
	if (!IsValid(First) || First->GetClass() != buildingList[currentBuildingIndex]->GetClass())
	{
		ChangeBuilding();
		return;
	}
	FHitResult Hit;
	if (!TraceUnderCursor(ECC_GameTraceChannel2, Hit) || !Cast<AGrid_CPP>(Hit.GetActor()) || !grid)
	{
		return;
	}
	// A grid mesh reaching past the tiles gives numbers that name no tile.
	const int32 Index = grid->GetTileUnderMouse();
	if (!grid->tiles.IsValidIndex(Index))
	{
		return;
	}
	tileTarget = grid->tiles[Index];
	if (currentBuildingIndex == int32(EBuildingType::Build_Wall))
	{
		BuildModeWalls();
		return;
	}
	ABuilding_CPP* Preview = buildingPreviewList.Last();
	if (!IsValid(Preview))
	{
		return;
	}
	if (uint8(currentBuildingIndex) == uint8(EBuildingType::Build_Tower))
	{
		Preview->UpdateMeshInfos();
	}
	ChangeBuildingMaterial(Preview, 0);
	RelocatePreviewBuilding(Preview, grid->GetTilePos(Index).PosInWorld);
}

void ABuilder::TickPickTarget()
{
	FHitResult Hit;
	if (!TraceUnderCursor(ECC_Visibility, Hit) || !Hit.GetActor())
	{
		return;
	}
	ABuilding_CPP* Target = Cast<ABuilding_CPP>(Hit.GetActor());
	if (Target != buildingTarget)
	{
		SetOutline(buildingTarget, false);
		buildingTarget = Target;
		SetOutline(Target, true);
		onBuildingTargetChanged.Broadcast();
	}
	if (buildingTarget && buildingTarget != lastBuildingTarget)
	{
		lastBuildingTarget = buildingTarget;
	}
}

// ---- Costs ------------------------------------------------------------------------------------------------------

bool ABuilder::InventoryHolds(const TMap<EResources, int32>& Counts, const TMap<EResources, int32>& Cost, int32 qt)
{
	for (const TPair<EResources, int32>& Entry : Cost)
	{
		const int32* Count = Counts.Find(Entry.Key);
		// In 64 bits: a long chain of an expensive building must not wrap round to an affordable cost.
		if (Count && int64(*Count) < int64(qt) * int64(Entry.Value))
		{
			return false;
		}
	}
	return true;
}

EBuildingReturnMessage ABuilder::HasEnoughResourcesFor(EBuildingType buildType, uint8 level, int32 qt)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return EBuildingReturnMessage::Error;
	}
	// Nobody to pay: nothing is refused.
	if (!World->GetFirstPlayerController())
	{
		return EBuildingReturnMessage::Valid;
	}
	if (!player || !buildingDatas || !player->InventoryComponent)
	{
		return EBuildingReturnMessage::Error;
	}
	// A cost that cannot be read cannot be tested: nothing becomes free by accident.
	const FBuildingsGameplayDatas* Row = FindGameplayRow(buildType, level);
	if (!Row)
	{
		return EBuildingReturnMessage::Error;
	}
	return InventoryHolds(player->InventoryComponent->resources, Row->m_Ressources, qt) ? EBuildingReturnMessage::Valid
																						 : EBuildingReturnMessage::NotEnoughResources;
}

bool ABuilder::CheckIfEnoughResources(int32 index)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return false;
	}
	if (!World->GetFirstPlayerController())
	{
		return true;
	}
	if (!player || !buildingPreviewList.IsValidIndex(index) || !IsValid(buildingPreviewList[index]))
	{
		return false;
	}
	const TMap<EResources, int32> Cost = buildingPreviewList[index]->ressources;
	if (!player->InventoryComponent)
	{
		return false;
	}
	return InventoryHolds(player->InventoryComponent->resources, Cost, index + 1);
}

void ABuilder::ChangeLevelPreview(uint8 newLevel)
{
	UDataTable* MeshesTable = GetMeshesTableOf(EBuildingType(uint8(currentBuildingIndex)));
	if (!MeshesTable)
	{
		return;
	}
	for (ABuilding_CPP* Preview : buildingPreviewList)
	{
		if (!IsValid(Preview))
		{
			continue;
		}
		Preview->ChangeLevel(MeshesTable, newLevel);
		// Priced at the level asked for, not the capped one.
		Preview->ressources = GetResourcesFor(Preview->m_Type, newLevel);
		CheckGameplayRow(Preview->m_Type, newLevel);
	}
}

// ---- Upgrade and destruction ------------------------------------------------------------------------------------

void ABuilder::UpgradeBuilding()
{
	ABuilding_CPP* Target = buildingTarget;
	if (!IsValid(Target) || Target->level >= Target->levelMax)
	{
		return;
	}
	// A dead building stays where it fell, on tiles already freed: it is not brought back.
	if (Target->HealthComponent && Target->HealthComponent->GetIsDead())
	{
		return;
	}
	const uint8 NextLevel = uint8(Target->level + 1);
	if (!CheckGameplayRow(Target->m_Type, NextLevel))
	{
		return;
	}
	const bool bIgnoreResources = gameMode && gameMode->IgnoreResources;
	if (HasEnoughResourcesFor(Target->m_Type, NextLevel, 1) != EBuildingReturnMessage::Valid && !bIgnoreResources)
	{
		return;
	}
	Target->LevelUp(GetMeshesTableOf(Target->m_Type));
	if (Target->Stats)
	{
		Target->Stats->SetStats(GetStatsFor(Target->m_Type, Target->level));
	}
	onBuildingOpen.Broadcast();
	onBuildingUpgrade.Broadcast(Target->m_Type);
	if (!bIgnoreResources && gameMode && gameMode->playerCharacter && gameMode->playerCharacter->InventoryComponent)
	{
		gameMode->playerCharacter->InventoryComponent->RemoveResources(GetResourcesFor(Target->m_Type, NextLevel));
	}
	onBuildingTargetChanged.Broadcast();
}

void ABuilder::DestroyBuilding()
{
	ABuilding_CPP* Target = buildingTarget;
	if (!IsValid(Target) || Cast<ABuilding_Nexus>(Target))
	{
		return;
	}
	onBuildingDestroy.Broadcast();
	Target->DestroySelf();
	// Never less than the building's health: a building that outlived the blow would stand on freed tiles.
	UHealthComponent* Health = Target->HealthComponent;
	const float Damage = Health ? FMath::Max(DestroyDamage, Health->GetHealth()) : DestroyDamage;
	Target->DamageSelf(Damage);
	buildingTarget = nullptr;
}

// ---- Placement test and tint -----------------------------------------------------------------------------------

bool ABuilder::IsFootprintInsideGrid(const ABuilding_CPP* Building) const
{
	const FVector2D& Start = Building->placedTilePosition.PosOnGrid;
	return grid && Start.X + Building->size.X <= grid->gridSize.X && Start.Y + Building->size.Y <= grid->gridSize.Y;
}

bool ABuilder::IsInWorkbenchRange() const
{
	return (gameMode && gameMode->IgnoreWorkbench) || (player && player->inWorkbenchRange);
}

void ABuilder::ChangeBuildingMaterial(ABuilding_CPP* aBuilding, int32 index)
{
	if (!aBuilding)
	{
		return;
	}
	USkeletalMeshComponent* Mesh = aBuilding->smeshBuilding;
	if (Mesh)
	{
		Mesh->SetScalarParameterValueOnMaterials(TEXT("PreviewOpacity"), 0.9f);
	}
	FVector Colour(1.0, 0.0, 0.0);
	UMaterialInterface* BaseMaterial = Unplaceble_MAT;
	EBuildingReturnMessage Answer = EBuildingReturnMessage::Valid;
	if (!(gameMode && gameMode->IgnoreResources))
	{
		// The index-th preview of a chain is paid for after the ones before it.
		Answer = HasEnoughResourcesFor(aBuilding->m_Type, levelOfPreview, index + 1);
	}
	if (Answer == EBuildingReturnMessage::Valid)
	{
		if (currentBuildingIndex != int32(EBuildingType::Build_WorkBench) && !IsInWorkbenchRange())
		{
			if (Mesh)
			{
				Mesh->SetVectorParameterValueOnMaterials(TEXT("PreviewColor"), Colour);
			}
			if (Unplaceble_MAT && aBuilding->baseBuilding)
			{
				aBuilding->baseBuilding->SetMaterial(0, Unplaceble_MAT);
			}
			buildingStatusMessage = EBuildingReturnMessage::NotCloseEnough;
			aBuilding->isPlaceable = false;
			return;
		}
		Answer = CheckIfTilesAreOccupied(aBuilding);
		if (Answer == EBuildingReturnMessage::Valid)
		{
			if (IsFootprintInsideGrid(aBuilding))
			{
				Colour = FVector(0.0, 1.0, 1.0);
				BaseMaterial = Placeble_MAT;
			}
			else
			{
				// A footprint past the last row wraps into the next column: free tiles, but not this building's.
				Answer = EBuildingReturnMessage::SpaceIsOccupied;
			}
		}
	}
	buildingStatusMessage = Answer;
	aBuilding->isPlaceable = Answer == EBuildingReturnMessage::Valid;
	if (Mesh)
	{
		Mesh->SetVectorParameterValueOnMaterials(TEXT("PreviewColor"), Colour);
	}
	if (BaseMaterial && aBuilding->baseBuilding)
	{
		aBuilding->baseBuilding->SetMaterial(0, BaseMaterial);
	}
}

EBuildingReturnMessage ABuilder::CheckIfTilesAreOccupied(ABuilding_CPP* _building)
{
	// Without a grid there is nowhere to stand.
	if (!_building || !grid)
	{
		return EBuildingReturnMessage::SpaceIsOccupied;
	}
	const double TileCount = grid->gridSize.X * grid->gridSize.Y;
	for (const int32 Index : _building->GetTilesIndexOfBuilding(grid))
	{
		const bool bFree = Index >= 0 && double(Index) < TileCount && grid->isTileOccupied.IsValidIndex(Index) &&
						   grid->isTileOccupied[Index] == EBuildingType::Build_None;
		if (!bFree)
		{
			return EBuildingReturnMessage::SpaceIsOccupied;
		}
	}
	return EBuildingReturnMessage::Valid;
}

void ABuilder::MovePreviewToTile(int32 index, const FVector3f& _tileWorldPosition, const FTile& _tile)
{
	if (!buildingPreviewList.IsValidIndex(index))
	{
		return;
	}
	ABuilding_CPP* Preview = buildingPreviewList[index];
	RelocatePreviewBuilding(Preview, _tileWorldPosition);
	if (Preview)
	{
		Preview->placedTilePosition = _tile;
	}
	ChangeBuildingMaterial(Preview, index);
}

void ABuilder::ChangePreviewModels()
{
	const uint8 Selected = uint8(currentBuildingIndex);
	if (Selected == uint8(EBuildingType::Build_Tower))
	{
		ABuilding_CPP* Last = buildingPreviewList.IsEmpty() ? nullptr : buildingPreviewList.Last().Get();
		if (IsValid(Last))
		{
			Last->UpdateMeshInfos();
		}
	}
	else if (Selected == uint8(EBuildingType::Build_Wall))
	{
		ChangeWallsModels();
	}
}

// ---- Rotation ---------------------------------------------------------------------------------------------------

void ABuilder::OnRotateLeft()
{
	RotateLastPreview(90.0);
}

void ABuilder::OnRotateRight()
{
	RotateLastPreview(-90.0);
}

void ABuilder::RotateLastPreview(double Yaw)
{
	// Walls are not turned.
	if (currentBuildingIndex == int32(EBuildingType::Build_Wall) || buildingPreviewList.IsEmpty())
	{
		return;
	}
	ApplyRotation(buildingPreviewList.Last(), FRotator(0.0, Yaw, 0.0));
}

void ABuilder::ApplyRotation(ABuilding_CPP* _buildToRotate, const FRotator& _rotation)
{
	if (!_buildToRotate)
	{
		return;
	}
	if (_buildToRotate->smeshBuilding)
	{
		_buildToRotate->smeshBuilding->AddLocalRotation(_rotation);
	}
	// The footprint takes one quarter turn whatever the sign: occupancy reads the size alone.
	_buildToRotate->pattern = RotateMatrix(_buildToRotate->pattern, _buildToRotate->pattern.Num());
	Swap(_buildToRotate->startPoint.X, _buildToRotate->startPoint.Y);
	Swap(_buildToRotate->size.X, _buildToRotate->size.Y);
}

TArray<FBuildingPattern> ABuilder::RotateMatrix(TArray<FBuildingPattern> _mat, int32 _size)
{
	const int32 N = _size;
	if (N < 2)
	{
		return _mat;
	}
	bool bSquare = _mat.Num() >= N;
	for (int32 Row = 0; bSquare && Row < N; ++Row)
	{
		bSquare = _mat[Row].pattern.Num() >= N;
	}
	if (!bSquare)
	{
		ShowBuilderError(FString::Printf(TEXT("a footprint pattern needs %d entries in each of its %d rows; left unturned"), N, N));
		return _mat;
	}
	for (int32 X = 0; X < N / 2; ++X)
	{
		for (int32 Y = X; Y < N - 1 - X; ++Y)
		{
			const bool Kept = _mat[X].pattern[Y];
			_mat[X].pattern[Y] = _mat[Y].pattern[N - 1 - X];
			_mat[Y].pattern[N - 1 - X] = _mat[N - 1 - X].pattern[N - 1 - Y];
			_mat[N - 1 - X].pattern[N - 1 - Y] = _mat[N - 1 - Y].pattern[X];
			_mat[N - 1 - Y].pattern[X] = Kept;
		}
	}
	return _mat;
}

// ---- Placement --------------------------------------------------------------------------------------------------

void ABuilder::PlacePreviewedBuildings()
{
	// A copy: the placements' handlers may change the list.
	const TArray<TObjectPtr<ABuilding_CPP>> Previews = buildingPreviewList;
	for (ABuilding_CPP* Preview : Previews)
	{
		SpawnBuilding(Preview);
	}
	BP_UpdateUI();
}

bool ABuilder::CanPlaceNow(ABuilding_CPP* Preview)
{
	if (!Preview->isPlaceable)
	{
		return false;
	}
	// The tick tested where the preview stood last frame, and an earlier placement may have taken the tiles or
	// spent the resources since: the preview is tested again where it stands now.
	if (CheckIfTilesAreOccupied(Preview) != EBuildingReturnMessage::Valid || !IsFootprintInsideGrid(Preview))
	{
		return false;
	}
	UInventoryComponent* Inventory = GetChargedInventory();
	return !Inventory || InventoryHolds(Inventory->resources, Preview->ressources, 1);
}

UInventoryComponent* ABuilder::GetChargedInventory() const
{
	if (!gameMode || gameMode->IgnoreResources || !gameMode->playerCharacter)
	{
		return nullptr;
	}
	return gameMode->playerCharacter->InventoryComponent;
}

void ABuilder::SpawnBuilding(ABuilding_CPP* _buildingTarget)
{
	ABuilding_CPP* Preview = _buildingTarget;
	if (!Preview)
	{
		return;
	}
	if (!CanPlaceNow(Preview))
	{
		onBuildingCantPlace.Broadcast();
		return;
	}
	onBuildingPlace.Broadcast(Preview->m_Type);

	// The preview floats 0.2 above its tile, the building 0.1.
	FVector Location = Preview->GetRootComponent() ? Preview->GetRootComponent()->GetComponentLocation() : FVector::ZeroVector;
	Location.Z -= 0.1;
	const FTransform Transform(FRotator::ZeroRotator, Location, FVector::OneVector);
	UWorld* World = GetWorld();
	ABuilding_CPP* Building = World ? World->SpawnActorDeferred<ABuilding_CPP>(Preview->GetClass(), Transform) : nullptr;
	if (!Building)
	{
		ShowBuilderError(TEXT("the building of ") + Preview->GetName() + TEXT(" cannot be spawned"));
		return;
	}
	Building->m_builder = this;
	Building->level = levelOfPreview;
	Building->isActive = true;
	Building->FinishSpawning(Transform);
	// Its BeginPlay read the unturned footprint from its row; the tiles below are taken with the preview's.
	Building->size = Preview->size;
	Building->startPoint = Preview->startPoint;
	Building->pattern = Preview->pattern;

	TakeOverLook(Building, Preview);
	Building->m_Grid = grid;
	if (Building->HealthComponent)
	{
		Building->HealthComponent->OnDeathDelegate.AddDynamic(Building, &ABuilding_CPP::DestroySelf);
	}
	if (ABuilding_Workbench* Workbench = Cast<ABuilding_Workbench>(Building))
	{
		Workbench->OnBuildingSpawn();
	}
	// A wall keeps the kind of model its preview showed.
	ABuilding_Wall* Wall = Cast<ABuilding_Wall>(Building);
	if (const ABuilding_Wall* PreviewWall = Cast<ABuilding_Wall>(Preview); Wall && PreviewWall)
	{
		Wall->indexMesh = PreviewWall->indexMesh;
	}
	if (Building->baseBuilding)
	{
		Building->baseBuilding->SetStaticMesh(nullptr);
	}
	if (Building->smeshBuilding)
	{
		Building->smeshBuilding->SetScalarParameterValueOnMaterials(TEXT("IsPreview"), 0.f);
	}
	Building->placedTilePosition = Preview->placedTilePosition;
	OccupyTiles(Preview);
	if (UInventoryComponent* Inventory = GetChargedInventory())
	{
		Inventory->RemoveResources(Preview->ressources);
	}
	// The building's area drops out of the navigation data: enemies path around it.
	if (UNavModifierComponent* NavModifier =
			Cast<UNavModifierComponent>(Building->AddComponentByClass(UNavModifierComponent::StaticClass(), false, FTransform::Identity, false)))
	{
		NavModifier->SetAreaClass(UNavArea_Null::StaticClass());
	}
	// The Destroy and Upgrade traces find it from now on.
	if (Building->smeshBuilding)
	{
		Building->smeshBuilding->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
		Building->smeshBuilding->SetCollisionResponseToChannel(ECC_Visibility, ECR_Block);
	}
}

void ABuilder::TakeOverLook(ABuilding_CPP* Building, const ABuilding_CPP* Preview)
{
	USkeletalMeshComponent* Mesh = Building->smeshBuilding;
	const USkeletalMeshComponent* PreviewMesh = Preview->smeshBuilding;
	if (Mesh && PreviewMesh)
	{
		Mesh->SetSkeletalMesh(PreviewMesh->SkeletalMesh, true);
		UClass* AnimClass = PreviewMesh->AnimClass.Get();
		Mesh->SetAnimInstanceClass(AnimClass && AnimClass->IsChildOf(UAnimInstance::StaticClass()) ? AnimClass : nullptr);
		// The material under the preview's tint: the preview's own instance stays the preview's.
		UMaterialInterface* Material = PreviewMesh->GetMaterial(0);
		if (const UMaterialInstance* Instance = Cast<UMaterialInstance>(Material))
		{
			Material = Instance->Parent;
		}
		Mesh->SetMaterial(0, Material);
		if (Building->meshRoot)
		{
			// The turns given to the preview carry over to the building.
			Building->meshRoot->SetWorldRotation(PreviewMesh->GetComponentRotation());
		}
	}
}

void ABuilder::OccupyTiles(ABuilding_CPP* Preview)
{
	for (const int32 Index : Preview->GetTilesIndexOfBuilding(grid))
	{
		if (grid->isTileOccupied.IsValidIndex(Index))
		{
			grid->isTileOccupied[Index] = Preview->m_Type;
		}
	}
}

// ---- Walls ------------------------------------------------------------------------------------------------------

namespace
{
	// A wall's model kind (the row offset in its level's block) and yaw for the sides its neighbours are on.
	struct FWallPiece
	{
		uint8 Kind = 0;
		double Yaw = 0.0;
	};

	FWallPiece GetWallPiece(uint8 Bits)
	{
		constexpr uint8 U = uint8(EWall::U);
		constexpr uint8 R = uint8(EWall::R);
		constexpr uint8 D = uint8(EWall::D);
		constexpr uint8 L = uint8(EWall::L);
		// The models are made for yaw 0: the end opens towards +X, the straight piece runs along X, the corner
		// joins the -Y and +X sides.
		switch (Bits)
		{
		case U:
			return {1, -90.0};
		case R:
			return {1, 180.0};
		case D:
			return {1, 90.0};
		case L:
			return {1, 0.0};
		case U | D:
			return {2, 90.0};
		case R | L:
			return {2, 0.0};
		case U | R:
			return {3, -90.0};
		case R | D:
			return {3, 180.0};
		case D | L:
			return {3, 90.0};
		case U | L:
			return {3, 0.0};
		default:
			// No neighbour; a chain gives no other value.
			return {0, 0.0};
		}
	}

	// The quaternion of one of the four yaws a wall is given, made once.
	const FQuat& GetWallTurn(double Yaw)
	{
		static const FQuat Turns[] = {FRotator(0.0, 0.0, 0.0).Quaternion(), FRotator(0.0, 90.0, 0.0).Quaternion(),
			FRotator(0.0, 180.0, 0.0).Quaternion(), FRotator(0.0, -90.0, 0.0).Quaternion()};
		const int32 Quarter = Yaw == 90.0 ? 1 : Yaw == 180.0 ? 2 : Yaw == -90.0 ? 3 : 0;
		return Turns[Quarter];
	}

	// A new model's material takes over the tint that the placement test gave the one it replaces.
	void ApplyModelKeepingTint(ABuilding_Wall* Wall, const UDataTable* Table, int32 RowIndex, const FWallsMeshesData& Row)
	{
		USkeletalMeshComponent* Mesh = Wall->smeshBuilding;
		const UMaterialInstanceDynamic* Tinted = Cast<UMaterialInstanceDynamic>(Mesh->GetMaterial(0));
		float Opacity = 0.f;
		FLinearColor Colour;
		const bool bOpacity = Tinted && Tinted->GetScalarParameterValue(FHashedMaterialParameterInfo(FName(TEXT("PreviewOpacity"))), Opacity);
		const bool bColour = Tinted && Tinted->GetVectorParameterValue(FHashedMaterialParameterInfo(FName(TEXT("PreviewColor"))), Colour);
		Wall->ApplyModel(Table, RowIndex, Row);
		if (bOpacity)
		{
			Mesh->SetScalarParameterValueOnMaterials(TEXT("PreviewOpacity"), Opacity);
		}
		if (bColour)
		{
			Mesh->SetVectorParameterValueOnMaterials(TEXT("PreviewColor"), FVector(Colour.R, Colour.G, Colour.B));
		}
	}
}

void ABuilder::SetStartTile()
{
	startTile = tileTarget;
}

void ABuilder::ResetStartTile()
{
	startTile.PosOnGrid = FVector2D(-1.0, -1.0);
	startTile.PosInWorld = FVector3f::ZeroVector;
	WallChainFault.Empty();
}

bool ABuilder::IsStartTileSet() const
{
	return startTile.PosOnGrid.X > -1.0 && startTile.PosOnGrid.Y > -1.0;
}

void ABuilder::ChangeWallPlacementMode()
{
	// The previews keep their tiles until the next chain update lays them out anew.
	wallMode = EWallPlacementMode((uint8(wallMode) + 1) % uint8(EWallPlacementMode::TOTAL));
}

void ABuilder::BuildModeWalls()
{
	if (IsStartTileSet())
	{
		FitWallChain();
	}
	RelocateWalls();
	ChangeWallsModels();
}

void ABuilder::FitWallChain()
{
	const FVector2D Delta = tileTarget.PosOnGrid - startTile.PosOnGrid;
	const int32 Needed = int32(FMath::FloorToDouble(FMath::Abs(Delta.X) + FMath::Abs(Delta.Y))) + 1;
	const int32 Before = buildingPreviewList.Num();
	if (Before < Needed)
	{
		UClass* WallClass = nullptr;
		const TMap<EResources, int32>* Cost = nullptr;
		if (!FindWallPreviewContent(WallClass, Cost))
		{
			return;
		}
		UWorld* World = GetWorld();
		const FTransform Transform(FRotator::ZeroRotator, FVector(startTile.PosInWorld), FVector::OneVector);
		for (int32 Added = Before; Added < Needed; ++Added)
		{
			ABuilding_CPP* Preview = World ? World->SpawnActorDeferred<ABuilding_CPP>(WallClass, Transform) : nullptr;
			if (!Preview)
			{
				ReportWallChainFault(FString::Printf(TEXT("the building at index %d cannot be spawned"), currentBuildingIndex));
				break;
			}
			Preview->m_builder = this;
			Preview->FinishSpawning(Transform);
			// Not placeable until the chain's test below has seen it on its tile.
			Preview->isPlaceable = false;
			Preview->ressources = *Cost;
			buildingPreviewList.Add(Preview);
			WallChainFault.Empty();
		}
	}
	for (int32 Count = Before; Count > Needed && !buildingPreviewList.IsEmpty(); --Count)
	{
		ABuilding_CPP* Last = buildingPreviewList.Last();
		buildingPreviewList.Remove(Last);
		if (Last)
		{
			Last->Destroy();
		}
	}
	if (buildingPreviewList.Num() != Before)
	{
		BP_UpdateUI();
	}
}

bool ABuilder::FindWallPreviewContent(UClass*& OutClass, const TMap<EResources, int32>*& OutCost)
{
	// Tested before anything spawns: a wall without its class or its cost row would be a free wall, or none.
	if (!buildingList.IsValidIndex(currentBuildingIndex) || !buildingList[currentBuildingIndex])
	{
		ReportWallChainFault(FString::Printf(TEXT("no building at index %d of a list of %d"), currentBuildingIndex, buildingList.Num()));
		return false;
	}
	OutClass = buildingList[currentBuildingIndex]->GetClass();
	const FName RowName = CreateRowName(EBuildingType::Build_Wall, levelOfPreview);
	const FString RowFault = TEXT("no gameplay row ") + RowName.ToString();
	const FBuildingsGameplayDatas* Row =
		buildingDatas ? buildingDatas->FindRow<FBuildingsGameplayDatas>(RowName, TEXT(""), WallChainFault != RowFault) : nullptr;
	if (!Row)
	{
		ReportWallChainFault(RowFault);
		return false;
	}
	OutCost = &Row->m_Ressources;
	return true;
}

void ABuilder::ReportWallChainFault(const FString& Text)
{
	// The chain tries to grow every frame: one line per fault until it grows or starts over.
	if (WallChainFault != Text)
	{
		ShowBuilderError(Text);
		WallChainFault = Text;
	}
}

void ABuilder::RelocateWalls()
{
	const int32 Count = buildingPreviewList.Num();
	if (Count == 0)
	{
		return;
	}
	if (Count == 1)
	{
		// A lone preview follows the cursor.
		MovePreviewToTile(0, tileTarget.PosInWorld, tileTarget);
		return;
	}
	if (!grid)
	{
		ShowBuilderError(TEXT("no grid to lay the walls on"));
		return;
	}
	const FVector2D Delta = tileTarget.PosOnGrid - startTile.PosOnGrid;
	const FVector2D Direction(Delta.X >= 0.0 ? 1.0 : -1.0, Delta.Y >= 0.0 ? 1.0 : -1.0);
	switch (wallMode)
	{
	case EWallPlacementMode::HorizontalFirst:
		HorizontalFirst(Delta, Direction);
		break;
	case EWallPlacementMode::VerticalFirst:
		VerticalFirst(Delta, Direction);
		break;
	case EWallPlacementMode::StraightLine:
		StraightLine(Delta, Direction);
		break;
	default:
		break;
	}
}

void ABuilder::MoveWallPreviewToTile(int32 Index, double X, double Y)
{
	FTile Tile;
	Tile.PosOnGrid = FVector2D(X, Y);
	Tile.PosInWorld = grid->GetTilePos(AGrid_CPP::ToTileNumber(X * grid->gridSize.Y + Y)).PosInWorld;
	MovePreviewToTile(Index, Tile.PosInWorld, Tile);
}

void ABuilder::HorizontalFirst(const FVector2D& delta, const FVector2D& direction)
{
	// Along Y on the start's column to the target's row, then along X on that row.
	const FVector2D& Start = startTile.PosOnGrid;
	const int32 AlongY = int32(FMath::Abs(delta.Y));
	for (int32 Index = 0; Index < buildingPreviewList.Num(); ++Index)
	{
		if (Index < AlongY)
		{
			MoveWallPreviewToTile(Index, Start.X, Start.Y + double(Index) * direction.Y);
		}
		else
		{
			MoveWallPreviewToTile(Index, Start.X + double(Index - AlongY) * direction.X, tileTarget.PosOnGrid.Y);
		}
	}
}

void ABuilder::VerticalFirst(const FVector2D& delta, const FVector2D& direction)
{
	// Along X on the start's row to the target's column, then along Y on that column.
	const FVector2D& Start = startTile.PosOnGrid;
	const int32 AlongX = int32(FMath::Abs(delta.X));
	for (int32 Index = 0; Index < buildingPreviewList.Num(); ++Index)
	{
		if (Index < AlongX)
		{
			MoveWallPreviewToTile(Index, Start.X + double(Index) * direction.X, Start.Y);
		}
		else
		{
			MoveWallPreviewToTile(Index, tileTarget.PosOnGrid.X, Start.Y + double(Index - AlongX) * direction.Y);
		}
	}
}

void ABuilder::StraightLine(const FVector2D& delta, const FVector2D& direction)
{
	// Each step enters the tile that the line between the two tiles' centres reaches first. The reciprocals come
	// first and the products are compared as they are, in doubles: the chains depend on the ties this gives, and
	// a tie steps along Y.
	const double StepX = 1.0 / FMath::Abs(delta.X);
	const double StepY = 1.0 / FMath::Abs(delta.Y);
	double X = startTile.PosOnGrid.X;
	double Y = startTile.PosOnGrid.Y;
	int32 StepsX = 0;
	int32 StepsY = 0;
	MoveWallPreviewToTile(0, X, Y);
	for (int32 Index = 1; Index < buildingPreviewList.Num(); ++Index)
	{
		if ((double(StepsX) + 0.5) * StepX >= (double(StepsY) + 0.5) * StepY)
		{
			Y += direction.Y;
			++StepsY;
		}
		else
		{
			X += direction.X;
			++StepsX;
		}
		MoveWallPreviewToTile(Index, X, Y);
	}
}

void ABuilder::ChangeWallsModels()
{
	const int32 Count = buildingPreviewList.Num();
	TArray<uint8> Bits;
	Bits.SetNumZeroed(Count);
	// Only the two chain neighbours count: placed walls and the rest of the chain play no part.
	for (int32 Index = 1; Index < Count; ++Index)
	{
		const ABuilding_CPP* Previous = buildingPreviewList[Index - 1];
		const ABuilding_CPP* Current = buildingPreviewList[Index];
		if (!Previous || !Current)
		{
			continue;
		}
		const FVector2D& From = Previous->placedTilePosition.PosOnGrid;
		const FVector2D& To = Current->placedTilePosition.PosOnGrid;
		const int32 DeltaY = int32(To.Y - From.Y);
		const int32 DeltaX = int32(To.X - From.X);
		if (DeltaY < 0)
		{
			Bits[Index] |= uint8(EWall::D);
			Bits[Index - 1] |= uint8(EWall::U);
		}
		else if (DeltaY > 0)
		{
			Bits[Index] |= uint8(EWall::U);
			Bits[Index - 1] |= uint8(EWall::D);
		}
		if (DeltaX < 0)
		{
			Bits[Index] |= uint8(EWall::L);
			Bits[Index - 1] |= uint8(EWall::R);
		}
		else if (DeltaX > 0)
		{
			Bits[Index] |= uint8(EWall::R);
			Bits[Index - 1] |= uint8(EWall::L);
		}
	}
	// Without a table every row is missing: kinds and turns are still given, the models stay.
	const UDataTable* Table = wallsMeshesDT;
	const TArray<FName> RowNames = Table ? Table->GetRowNames() : TArray<FName>();
	for (int32 Index = 0; Index < Count; ++Index)
	{
		ChangeWallModel(buildingPreviewList[Index], Bits[Index], Table, RowNames);
	}
}

void ABuilder::ChangeWallModel(ABuilding_CPP* Preview, uint8 Bits, const UDataTable* Table, const TArray<FName>& RowNames)
{
	ABuilding_Wall* Wall = Cast<ABuilding_Wall>(Preview);
	if (!IsValid(Wall))
	{
		return;
	}
	// Kept to a byte at every step, as the content's tables are laid out for: a level of 0 wraps round.
	const uint8 Level = uint8(FMath::Min(levelOfPreview, Wall->levelMax) - 1);
	const uint8 Base = uint8(Level * Wall->meshesResLength);
	const FWallPiece Piece = GetWallPiece(Bits);
	const int32 RowIndex = int32(Base) + int32(Piece.Kind);
	// The model is applied only when the kind or the level changes, so that the tint given this frame stays; a
	// row the wall shows already needs no lookup. An index past the table's rows names no row: the table's
	// lookup reports it as missing.
	const bool bShown = Wall->ShowsModelOf(Table, RowIndex);
	const FWallsMeshesData* Row = nullptr;
	if (Table && !bShown)
	{
		Row = Table->FindRow<FWallsMeshesData>(RowNames.IsValidIndex(RowIndex) ? RowNames[RowIndex] : NAME_None, TEXT("Row not found"), true);
	}
	Wall->indexMesh = Piece.Kind;
	USkeletalMeshComponent* Mesh = Wall->smeshBuilding;
	if (!Mesh)
	{
		return;
	}
	// Turned only when it is not yet: the chain is re-modelled every frame.
	const FRotator Turn(0.0, Piece.Yaw, 0.0);
	if (!Mesh->GetComponentQuat().Equals(GetWallTurn(Piece.Yaw), 1.e-9))
	{
		Mesh->SetWorldRotation(Turn);
	}
	if (Row)
	{
		ApplyModelKeepingTint(Wall, Table, RowIndex, *Row);
	}
}
