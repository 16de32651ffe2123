// A base-building level as the content lays it out: a 10 x 10 grid of 100-unit tiles around the origin, the
// builder with its buildings table (workbench, tower, wall), gameplay rows and Nexus meshes, a building menu with
// three buttons, the waves game mode and the player character possessed by the first player controller, far from
// the grid. Play begins when the test has placed what it needs (StartLevel).
#pragma once

#include "BuildingBaseFixture.h"

#include "BaseDefence/BuildingUI_CPP.h"
#include "BaseDefence/Building_Damageable_CPP.h"
#include "BaseDefence/Building_Nexus.h"
#include "BaseDefence/Building_Workbench.h"
#include "BaseDefence/CameraBuilding_CPP.h"
#include "BaseDefence/GameMode_Waves_CPP.h"
#include "BaseDefence/Raids_Subsystem.h"
#include "Blueprint/WidgetTree.h"
#include "Components/Button.h"
#include "Components/CanvasPanel.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/WrapBox.h"
#include "Engine/GameInstance.h"
#include "Engine/SkeletalMesh.h"
#include "Materials/Material.h"
#include "GameFramework/PlayerController.h"
#include "Player/InventoryComponent.h"
#include "Player/MainCharacter.h"
#include "UObject/UnrealType.h"
#include <string>
#include <tuple>

namespace Headless::Testing
{
	class FBuilderFixture : public FBuildingBaseFixture
	{
	protected:
		static constexpr float TileSize = 100.f;
		inline static const FVector PlayerStart = FVector(3000.0, 0.0, 100.0);

		void SetUp() override
		{
			bBeginPlayInSetUp = false;
			GameModeClass = AGameMode_Waves_CPP::StaticClass();
			if (bWithPlayerController)
			{
				PlayerControllerClass = APlayerController::StaticClass();
			}
			FBuildingBaseFixture::SetUp();
			MakeTables();
			Grid = SpawnGrid(TileSize, FVector2D(10.0, 10.0));
			// The content shows the grid only in building mode.
			Grid->gridMesh->SetVisibility(false, true);
			Builder = SpawnBuilder(BuildingDT, BuildingDatas, NexusMeshes);
			Menu = MakeMenu();
			SetObjectProperty(Builder, TEXT("building_UI"), Menu);
			Builder->Placeble_MAT = PlaceableMaterial;
			Builder->Unplaceble_MAT = UnplaceableMaterial;
		}

		APawn* MakePlayerPawn() override
		{
			TContentClass<AMainCharacter> PlayerClass(TEXT("BP_Player"));
			Player = Spawn<AMainCharacter>(PlayerClass, PlayerStart);
			return bWithPlayerController ? Player : nullptr;
		}

		// Play begins and the game mode links the level's character and builder; its switches are the test's to set.
		// The raids' schedule is held, so only the raids a test opens itself close building mode.
		void StartLevel()
		{
			BeginPlay();
			WavesMode = Cast<AGameMode_Waves_CPP>(GameMode);
			WavesMode->PauseWaveTimer = true;
			ClearLog();
		}

		// ---- Content ----------------------------------------------------------------------------------------

		void MakeTables()
		{
			// The buildings' material with the parameters the builder sets, the base plane's two looks.
			BuildingMaterial = NewObject<UMaterial>(nullptr, TEXT("M_Building"));
			AddScalarParameter(BuildingMaterial, TEXT("PreviewOpacity"), 1.f);
			AddVectorParameter(BuildingMaterial, TEXT("PreviewColor"), FLinearColor(1.f, 1.f, 1.f));
			AddScalarParameter(BuildingMaterial, TEXT("IsPreview"), 1.f);
			PlaceableMaterial = NewObject<UMaterial>(nullptr, TEXT("M_Placeable"));
			UnplaceableMaterial = NewObject<UMaterial>(nullptr, TEXT("M_Unplaceable"));
			PreviewMesh = MakeSkeletalMesh(TEXT("SK_Building"));
			WorkbenchClass = MakePlacedClass(TEXT("BP_Workbench"), ABuilding_Workbench::StaticClass(), TEXT("Workbench"));
			TowerClass = MakePlacedClass(TEXT("BP_Tower"), ABuilding_CPP::StaticClass(), TEXT("Tower"), 3);
			WallClass = MakePlacedClass(TEXT("BP_Wall"), ABuilding_CPP::StaticClass(), TEXT("Wall"), 2);

			BuildingDT = MakeTable<FBuildings_DT>(TEXT("DT_Buildings"));
			AddBuildingRow(BuildingDT, TEXT("Workbench"), EBuildingType::Build_WorkBench, WorkbenchClass);
			AddBuildingRow(BuildingDT, TEXT("Tower"), EBuildingType::Build_Tower, TowerClass);
			AddBuildingRow(BuildingDT, TEXT("Wall"), EBuildingType::Build_Wall, WallClass);

			BuildingDatas = MakeTable<FBuildingsGameplayDatas>(TEXT("DT_BuildingsGameplay"));
			AddGameplayRow(TEXT("Workbench_lvl_1"), {{EResources::Res_Acacia, 2}}, 200.f);
			AddGameplayRow(TEXT("Tower_lvl_1"), {{EResources::Res_Stone, 4}}, 150.f);
			AddGameplayRow(TEXT("Tower_lvl_2"), {{EResources::Res_Stone, 6}, {EResources::Res_Iron, 1}}, 300.f);
			AddGameplayRow(TEXT("Tower_lvl_3"), {{EResources::Res_Stone, 8}}, 450.f);
			AddGameplayRow(TEXT("Wall_lvl_1"), {{EResources::Res_Stone, 1}}, 400.f);
			AddGameplayRow(TEXT("Wall_lvl_2"), {{EResources::Res_Stone, 2}}, 800.f);
			AddGameplayRow(TEXT("Nexus_lvl_1"), {}, 1000.f);
			AddGameplayRow(TEXT("Nexus_lvl_2"), {{EResources::Res_Gold, 3}}, 2000.f);

			// One model per level, read by position.
			NexusMeshes = MakeTable<FWallsMeshesData>(TEXT("DT_NexusMeshes"));
			for (int32 Level = 1; Level <= 3; ++Level)
			{
				FWallsMeshesData Row;
				Row.mesh = MakeSkeletalMesh(*FString::Printf(TEXT("SK_Level%d"), Level));
				NexusMeshes->AddRow(FName(*FString::Printf(TEXT("Level%d"), Level)), Row);
			}
		}

		// The building's protected components, as content reads them.
		static USceneComponent* MeshRoot(ABuilding_CPP* Building)
		{
			return Cast<USceneComponent>(FindObjectProperty(Building, TEXT("meshRoot")));
		}

		static UObject* FindObjectProperty(UObject* Object, const TCHAR* Name)
		{
			const FProperty* Property = Object->GetClass()->FindPropertyByName(FName(Name));
			return Property ? Property->GetObjectValue(Object) : nullptr;
		}

		static ABuilding_CPP* GetMutableDefault(UClass* Class) { return Cast<ABuilding_CPP>(Class->GetDefaultObject()); }

		// A mesh whose physics body, 100 wide and 200 high, is what the Visibility trace finds.
		USkeletalMesh* MakeSkeletalMesh(const TCHAR* Name) const
		{
			USkeletalMesh* Mesh = NewObject<USkeletalMesh>(nullptr, Name);
			SetPhysicsBounds(Mesh, FBox(FVector(-50.0, -50.0, 0.0), FVector(50.0, 50.0, 200.0)));
			Mesh->SetMaterials({FSkeletalMaterial(BuildingMaterial)});
			return Mesh;
		}

		static void AddBuildingRow(UDataTable* Table, const TCHAR* Name, EBuildingType Type, UClass* Class,
			const FVector2D& Size = FVector2D(1.0, 1.0))
		{
			FBuildings_DT Row;
			Row.m_Type = Type;
			Row.m_Size = Size;
			Row.BuildingActor = Class;
			Table->AddRow(FName(Name), Row);
		}

		void AddGameplayRow(const TCHAR* Name, const TMap<EResources, int32>& Cost, float Health)
		{
			FBuildingsGameplayDatas Row;
			Row.m_Ressources = Cost;
			Row.m_Stats.health = Health;
			Row.m_Stats.maxHealth = Health;
			BuildingDatas->AddRow(FName(Name), Row);
		}

		// The menu: a wrap box of three buttons, the first usable anywhere.
		UBuildingUI_CPP* MakeMenu()
		{
			TContentClass<UBuildingUI_CPP> MenuClass(TEXT("WBP_BuildingMenu"));
			MenuClass.Layout([](UWidgetTree* Tree)
			{
				UCanvasPanel* Root = Tree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), TEXT("Root"));
				Tree->RootWidget = Root;
				UWrapBox* Panel = Tree->ConstructWidget<UWrapBox>(UWrapBox::StaticClass(), TEXT("buttonsPanel"));
				Root->AddChildToCanvas(Panel);
				for (const TCHAR* Name : {TEXT("WorkbenchBt"), TEXT("TowerBt"), TEXT("WallBt")})
				{
					Panel->AddChild(Tree->ConstructWidget<UButton>(UButton::StaticClass(), Name));
				}
			});
			return CreateWidget<UBuildingUI_CPP>(World, MenuClass.Get());
		}

		// ---- Placed buildings -------------------------------------------------------------------------------

		// A building placed on a tile as the builder places it, its mesh answering the Visibility trace.
		ABuilding_CPP* PlaceBuilding(UClass* Class, const FVector2D& Tile, const FVector2D& Size = FVector2D(1.0, 1.0))
		{
			const FVector Location = FVector(Grid->GetTileWorldPos(Tile)) + FVector(50.0, 50.0, 0.1);
			ABuilding_CPP* Building = SpawnBuildingAt(Class, Location);
			Building->isActive = true;
			PlaceOnGrid(Building, Grid, Size, Tile);
			Building->smeshBuilding->SetCollisionResponseToChannel(ECC_Visibility, ECR_Block);
			return Building;
		}

		// Spawned as the builder spawns, at a place: deferred, with the builder set before BeginPlay.
		ABuilding_CPP* SpawnBuildingAt(UClass* Class, const FVector& Location)
		{
			const FTransform Transform(Location);
			ABuilding_CPP* Building = World->SpawnActorDeferred<ABuilding_CPP>(Class, Transform);
			Building->m_builder = Builder;
			Building->FinishSpawning(Transform);
			return Building;
		}

		// A building class of the content: its row in the buildings table, its model and its highest level.
		UClass* MakePlacedClass(const TCHAR* Name, UClass* Parent, FName Row, uint8 LevelMax = 1)
		{
			USkeletalMesh* Mesh = PreviewMesh;
			TContentClass<ABuilding_CPP> BuildingClass(Name, Parent);
			BuildingClass.Defaults([Row, Mesh, LevelMax](ABuilding_CPP* Self)
			{
				Self->dataTableIndex = Row;
				Self->levelMax = LevelMax;
				Self->smeshBuilding->SetSkeletalMesh(Mesh);
			});
			return BuildingClass;
		}

		// Scenery far from the grid that the Visibility trace hits.
		AActor* SpawnGround(const FVector& Location)
		{
			return SpawnBlocker(Location, FVector(200.0, 200.0, 10.0));
		}

		// ---- Reaching the builder as content does: reflected functions by name -------------------------------

		template<typename... TArgs>
		static void CallOn(UObject* Object, const TCHAR* Function, TArgs... Args)
		{
			std::tuple<std::decay_t<TArgs>...> Parms{Args...};
			UFunction* Found = Object->FindFunction(FName(Function));
			ASSERT_NE(Found, nullptr) << Function;
			Object->ProcessEvent(Found, &Parms);
		}

		template<typename... TArgs>
		void Call(const TCHAR* Function, TArgs... Args)
		{
			CallOn(Builder, Function, Args...);
		}

		template<typename TResult, typename... TArgs>
		TResult CallFor(const TCHAR* Function, TArgs... Args)
		{
			std::tuple<std::decay_t<TArgs>..., TResult> Parms{Args..., TResult()};
			UFunction* Found = Builder->FindFunction(FName(Function));
			EXPECT_NE(Found, nullptr) << Function;
			Builder->ProcessEvent(Found, &Parms);
			return std::get<sizeof...(TArgs)>(Parms);
		}

		void SetTable(const TCHAR* Property, UObject* Table) { SetObjectProperty(Builder, FName(Property), Table); }

		// Every delegate of the builder into the log.
		void RecordBuilder()
		{
			Record(Builder->onBuildingTargetChanged, "onBuildingTargetChanged");
			Record(Builder->onBuildingPlace, "onBuildingPlace");
			Record(Builder->onBuildingCantPlace, "onBuildingCantPlace");
			Record(Builder->onBuildingOpen, "onBuildingOpen");
			Record(Builder->onUpgradeBuildOpen, "onUpgradeBuildOpen");
			Record(Builder->onBuildingSelected, "onBuildingSelected");
			Record(Builder->onBuildingUpgrade, "onBuildingUpgrade");
			Record(Builder->onBuildingDestroy, "onBuildingDestroy");
			Record(Builder->onBuildingUIVisible, "onBuildingUIVisible");
			Record(Builder->onBuildingUIHidden, "onBuildingUIHidden");
		}

		void SetRaidOngoing(bool bOngoing) { GameInstance->GetSubsystem<URaids_Subsystem>()->ongoingRaid = bOngoing; }

		ABuilding_CPP* OnlyPreview() const
		{
			EXPECT_EQ(Builder->buildingPreviewList.Num(), 1);
			return Builder->buildingPreviewList.IsEmpty() ? nullptr : Builder->buildingPreviewList.Last().Get();
		}

		// The cursor straight above a tile's centre.
		void AimAtTile(const FVector2D& Tile) { AimMouseAt(FVector(Grid->GetTileWorldPos(Tile))); }

		int32 Count(EResources Kind) const { return Player->InventoryComponent->resources.FindRef(Kind); }

		bool bWithPlayerController = true;
		AGrid_CPP* Grid = nullptr;
		ABuilder* Builder = nullptr;
		UBuildingUI_CPP* Menu = nullptr;
		AMainCharacter* Player = nullptr;
		AGameMode_Waves_CPP* WavesMode = nullptr;
		UDataTable* BuildingDT = nullptr;
		UDataTable* BuildingDatas = nullptr;
		UDataTable* NexusMeshes = nullptr;
		USkeletalMesh* PreviewMesh = nullptr;
		UMaterial* BuildingMaterial = nullptr;
		UMaterial* PlaceableMaterial = nullptr;
		UMaterial* UnplaceableMaterial = nullptr;
		UClass* WorkbenchClass = nullptr;
		UClass* TowerClass = nullptr;
		UClass* WallClass = nullptr;
	};
}
