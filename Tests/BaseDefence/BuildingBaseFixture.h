// A world with the content's grid, builder tables and buildings: the grid sized and placed before play, blockers
// of the level's scenery, a builder whose tables the content fills by name, and building classes naming their rows.
#pragma once

#include "CoreMinimal.h"
#include "BaseDefence/Builder.h"
#include "BaseDefence/BuildingHealthBar_CPP.h"
#include "BaseDefence/Building_CPP.h"
#include "BaseDefence/Grid_CPP.h"
#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/BoxComponent.h"
#include "Components/CanvasPanel.h"
#include "Components/ProgressBar.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/DataTable.h"
#include "HeadlessTest.h"
#include "Player/HealthComponent.h"
#include "Player/StatsComponent.h"
#include <functional>
#include <vector>

namespace Headless::Testing
{
	class FBuildingBaseFixture : public FWorldTest
	{
	protected:
		// A grid as the content places it; its mesh answers the cursor's grid channel over the whole grid.
		AGrid_CPP* SpawnGrid(float TileSize, const FVector2D& GridSize, const FVector& Location = FVector::ZeroVector)
		{
			TContentClass<AGrid_CPP> GridClass(TEXT("BP_Grid"));
			GridClass.Defaults([TileSize, GridSize](AGrid_CPP* Self)
			{
				Self->tileSize = TileSize;
				Self->gridSize = GridSize;
				const FVector Half(GridSize.X * TileSize * 0.5, GridSize.Y * TileSize * 0.5, 0.5);
				Headless::SetMeshBounds(Self->gridMesh, FBox(-Half, Half));
				Self->gridMesh->SetCollisionResponseToChannel(ECC_GameTraceChannel2, ECR_Block);
			});
			return Spawn<AGrid_CPP>(GridClass, Location);
		}

		// Scenery: a box of the given object type and extent.
		AActor* SpawnBlocker(const FVector& Location, const FVector& Extent, ECollisionChannel ObjectType = ECC_WorldStatic)
		{
			TContentClass<AActor> BlockerClass(TEXT("BP_Rock"));
			BlockerClass.Component<UBoxComponent>(TEXT("Box"), [Extent, ObjectType](UBoxComponent* Box)
			{
				Box->InitBoxExtent(Extent);
				Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName, false);
				Box->SetCollisionObjectType(ObjectType);
			});
			return Spawn<AActor>(BlockerClass, Location);
		}

		template<typename TRow>
		static UDataTable* MakeTable(const TCHAR* Name)
		{
			UDataTable* Table = NewObject<UDataTable>(nullptr, Name);
			Table->RowStruct = TRow::StaticStruct();
			return Table;
		}

		// The builder as the content fills it: its tables by property name.
		ABuilder* SpawnBuilder(UDataTable* BuildingDT, UDataTable* BuildingDatas, UDataTable* NexusMeshesDT = nullptr)
		{
			ABuilder* Builder = Spawn<ABuilder>();
			SetObjectProperty(Builder, TEXT("buildingDT"), BuildingDT);
			SetObjectProperty(Builder, TEXT("buildingDatas"), BuildingDatas);
			SetObjectProperty(Builder, TEXT("nexusMeshesDT"), NexusMeshesDT);
			return Builder;
		}

		// The content's health bar: a canvas holding the progress bar.
		UBuildingHealthBar_CPP* MakeHealthBar()
		{
			TContentClass<UBuildingHealthBar_CPP> BarClass(TEXT("WBP_BuildingHealthBar"));
			BarClass.Layout([](UWidgetTree* Tree)
			{
				UCanvasPanel* Root = Tree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), TEXT("Root"));
				Tree->RootWidget = Root;
				Root->AddChildToCanvas(Tree->ConstructWidget<UProgressBar>(UProgressBar::StaticClass(), TEXT("progressBar")));
			});
			return CreateWidget<UBuildingHealthBar_CPP>(World, BarClass.Get());
		}

		// Spawned as the builder spawns: deferred, with the builder and level set before BeginPlay.
		template<typename T = ABuilding_CPP>
		T* SpawnBuilding(UClass* Class, ABuilder* Builder, uint8 Level = 1, std::function<void(T*)> BeforeBeginPlay = {})
		{
			return SpawnBuilding<T>(Class, Builder, Level, FVector::ZeroVector, BeforeBeginPlay);
		}

		template<typename T = ABuilding_CPP>
		T* SpawnBuilding(UClass* Class, ABuilder* Builder, uint8 Level, const FVector& Location, std::function<void(T*)> BeforeBeginPlay = {})
		{
			const FTransform Transform(Location);
			T* Building = World->SpawnActorDeferred<T>(Class, Transform);
			Building->m_builder = Builder;
			Building->level = Level;
			if (BeforeBeginPlay)
			{
				BeforeBeginPlay(Building);
			}
			Building->FinishSpawning(Transform);
			return Building;
		}

		// A building class naming its row in the buildings table.
		static UClass* MakeBuildingClass(const TCHAR* Name, FName Row, UClass* Parent = ABuilding_CPP::StaticClass())
		{
			TContentClass<ABuilding_CPP> BuildingClass(Name, Parent);
			BuildingClass.Defaults([Row](ABuilding_CPP* Self) { Self->dataTableIndex = Row; });
			return BuildingClass;
		}

		// Placed on the grid as the builder places it: the footprint occupied, death bound to the tiles' release.
		static void PlaceOnGrid(ABuilding_CPP* Building, AGrid_CPP* Grid, const FVector2D& Size, const FVector2D& Tile)
		{
			Building->size = Size;
			Building->m_Grid = Grid;
			Building->placedTilePosition.PosOnGrid = Tile;
			for (const int32 Index : Building->GetTilesIndexOfBuilding(Grid))
			{
				if (Grid->isTileOccupied.IsValidIndex(Index))
				{
					Grid->isTileOccupied[Index] = Building->m_Type;
				}
			}
			Building->BindOnDeathAction();
		}

		// The occupancy of every tile as byte values (254 free, 255 blocked), readable in a failure.
		static std::vector<int> Occupancy(const AGrid_CPP* Grid)
		{
			std::vector<int> Values;
			for (const EBuildingType Value : Grid->isTileOccupied)
			{
				Values.push_back(int(Value));
			}
			return Values;
		}
	};
}
