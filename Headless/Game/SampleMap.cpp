#include "SampleMap.h"

#include "BaseDefence/BuildingTypes.h"
#include "BaseDefence/Building_Wall.h"
#include "BaseDefence/Enemy_CPP.h"
#include "BaseDefence/Grid_CPP.h"
#include "BaseDefence/Raids_Subsystem.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Headless/ContentClass.h"
#include "Kismet/GameplayStatics.h"
#include "UObject/ScriptDelegates.h"

namespace
{
	const TCHAR* const Legend = TEXT("legend: N Nexus, W workbench, T tower, walls: o post, e end, - | straight along x, y, + corner; "
									 "# blocked, . free, ? unknown, * enemy");

	// The model row offsets of a wall's block in the walls meshes table.
	enum class EWallModel : uint8
	{
		Post = 0,
		End = 1,
		Straight = 2,
		Corner = 3,
	};

	TCHAR TileCharacter(EBuildingType Type)
	{
		switch (Type)
		{
		case EBuildingType::Build_None: return TEXT('.');
		case EBuildingType::Build_Unvalid: return TEXT('#');
		case EBuildingType::Build_Nexus: return TEXT('N');
		case EBuildingType::Build_WorkBench: return TEXT('W');
		case EBuildingType::Build_Tower: return TEXT('T');
		// A wall tile that no standing wall covers.
		default: return TEXT('?');
		}
	}

	TCHAR WallCharacter(const ABuilding_Wall* Wall)
	{
		switch (EWallModel(Wall->indexMesh))
		{
		case EWallModel::Post: return TEXT('o');
		case EWallModel::End: return TEXT('e');
		case EWallModel::Corner: return TEXT('+');
		case EWallModel::Straight:
		{
			// The straight model runs along x at yaw 0; a quarter turn lays it along y.
			const double Yaw = Wall->smeshBuilding ? Wall->smeshBuilding->GetComponentRotation().Yaw : 0.0;
			return FMath::Abs(FMath::Sin(FMath::DegreesToRadians(Yaw))) > 0.5 ? TEXT('|') : TEXT('-');
		}
		default: return TEXT('?');
		}
	}

	// The tile under a world position, or -1 off the grid: the grid's own numbering wraps positions past its
	// edges onto other tiles, so the tile found must lie under the position.
	int32 TileUnder(AGrid_CPP* Grid, const FVector& Location)
	{
		const int32 Tile = Grid->GetTile(Location);
		if (!Grid->isTileOccupied.IsValidIndex(Tile))
		{
			return INDEX_NONE;
		}
		const FVector3f Centre = Grid->GetTilePos(Tile).PosInWorld;
		const double Half = double(Grid->tileSize) * 0.5;
		const bool bUnder = FMath::Abs(Location.X - double(Centre.X)) <= Half && FMath::Abs(Location.Y - double(Centre.Y)) <= Half;
		return bUnder ? Tile : INDEX_NONE;
	}

	// The placed walls' models over the tiles of their footprints that the grid holds as walls.
	void DrawWalls(UWorld* World, AGrid_CPP* Grid, TArray<TCHAR>& Tiles)
	{
		TArray<AActor*> Walls;
		UGameplayStatics::GetAllActorsOfClass(World, ABuilding_Wall::StaticClass(), Walls);
		for (AActor* Actor : Walls)
		{
			ABuilding_Wall* Wall = Cast<ABuilding_Wall>(Actor);
			if (!Wall || Wall->isPreview)
			{
				continue;
			}
			for (const int32 Tile : Wall->GetTilesIndexOfBuilding(Grid))
			{
				if (Grid->isTileOccupied.IsValidIndex(Tile) && Grid->isTileOccupied[Tile] == EBuildingType::Build_Wall)
				{
					Tiles[Tile] = WallCharacter(Wall);
				}
			}
		}
	}

	// Enemies over whatever stands on their tile; the number of those off the grid.
	int32 DrawEnemies(UWorld* World, AGrid_CPP* Grid, TArray<TCHAR>& Tiles, int32& OutOnGrid)
	{
		TArray<AActor*> Enemies;
		UGameplayStatics::GetAllActorsOfClass(World, AEnemy_CPP::StaticClass(), Enemies);
		int32 OffGrid = 0;
		OutOnGrid = 0;
		for (const AActor* Enemy : Enemies)
		{
			const int32 Tile = TileUnder(Grid, Enemy->GetActorLocation());
			if (Tile == INDEX_NONE)
			{
				++OffGrid;
				continue;
			}
			Tiles[Tile] = TEXT('*');
			++OutOnGrid;
		}
		return OffGrid;
	}
}

namespace QuillmoorSample
{
	TArray<FString> DrawBaseMap(UWorld* World)
	{
		AGrid_CPP* Grid = World ? Cast<AGrid_CPP>(UGameplayStatics::GetActorOfClass(World, AGrid_CPP::StaticClass())) : nullptr;
		const int32 Columns = Grid ? int32(Grid->gridSize.X) : 0;
		const int32 Rows = Grid ? int32(Grid->gridSize.Y) : 0;
		// The tiles exist once the grid has begun play with a usable size.
		if (!Grid || Columns < 1 || Rows < 1 || Grid->isTileOccupied.Num() != Columns * Rows)
		{
			return {TEXT("base map: no grid laid out")};
		}

		// By tile number: column-major, as the grid numbers them.
		TArray<TCHAR> Tiles;
		Tiles.Reserve(Grid->isTileOccupied.Num());
		for (const EBuildingType Type : Grid->isTileOccupied)
		{
			Tiles.Add(TileCharacter(Type));
		}
		DrawWalls(World, Grid, Tiles);
		int32 OnGrid = 0;
		const int32 OffGrid = DrawEnemies(World, Grid, Tiles, OnGrid);

		TArray<FString> Lines;
		Lines.Add(FString::Printf(TEXT("base map: %d x %d tiles, x across, y down; %d enemies on the grid, %d off it"), Columns, Rows,
			OnGrid, OffGrid));
		for (int32 Row = 0; Row < Rows; ++Row)
		{
			FString Line;
			for (int32 Column = 0; Column < Columns; ++Column)
			{
				Line.AppendChar(Tiles[Column * Rows + Row]);
			}
			Lines.Add(MoveTemp(Line));
		}
		Lines.Add(Legend);
		return Lines;
	}

	void WatchRaids(UGameInstance* GameInstance, TFunction<void(UWorld* World, const FString& What)> OnRaidChange)
	{
		URaids_Subsystem* Raids = GameInstance ? GameInstance->GetSubsystem<URaids_Subsystem>() : nullptr;
		if (!Raids)
		{
			return;
		}
		// A watcher object whose custom events the raids' delegates call by name, as a Blueprint's would be.
		Headless::TContentClass<UObject> WatcherClass(TEXT("SampleRaidWatcher"));
		WatcherClass
			.Override(TEXT("OnRaidStarted"), [GameInstance, OnRaidChange](UObject*)
			{
				const URaids_Subsystem* Watched = GameInstance->GetSubsystem<URaids_Subsystem>();
				OnRaidChange(GameInstance->GetWorld(), FString::Printf(TEXT("raid %d starts"), Watched->raidIndex));
			})
			.Override(TEXT("OnRaidOver"), [GameInstance, OnRaidChange](UObject*)
			{
				// The raids have moved on to the next raid by then.
				const URaids_Subsystem* Watched = GameInstance->GetSubsystem<URaids_Subsystem>();
				OnRaidChange(GameInstance->GetWorld(), FString::Printf(TEXT("raid %d is over"), Watched->raidIndex - 1));
			});
		UObject* Watcher = NewObject<UObject>(GameInstance, WatcherClass);
		const auto Bind = [Watcher](FOnActionRaid& Delegate, const TCHAR* Function)
		{
			FScriptDelegate Binding;
			Binding.BindUFunction(Watcher, FName(Function));
			Delegate.Add(Binding);
		};
		Bind(Raids->OnStartRaid, TEXT("OnRaidStarted"));
		Bind(Raids->OnRaidEnded, TEXT("OnRaidOver"));
	}
}
