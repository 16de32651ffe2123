/*
 * Converts between world positions and tile numbers, where a number is column times the row count
 * plus row. GetTile and GetTilePos are the two directions of that mapping; both measure from the
 * actor's current location and halve the grid size with the same rounding, so they must change
 * together. BeginPlay sizes the two per-tile arrays and sweeps the level once to fill them.
 */
#include "BaseDefence/Grid_CPP.h"

#include "Components/StaticMeshComponent.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/KismetSystemLibrary.h"

AGrid_CPP::AGrid_CPP()
{
	PrimaryActorTick.bCanEverTick = true;
	// No root is named: the grid mesh, the only scene component, becomes it.
	gridMesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("GridMesh"));
}

void AGrid_CPP::BeginPlay()
{
	Super::BeginPlay();
	if (!HasUsableSize() || !gridMesh)
	{
		if (GEngine)
		{
			GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Red,
				FString::Printf(TEXT("Grid_CPP : cannot lay out tiles of size %g on a grid of %g x %g"), tileSize, gridSize.X, gridSize.Y));
		}
		return;
	}
	const int32 TileCount = int32(gridSize.X * gridSize.Y);
	// Both arrays get their size before the sweep, because SweepTile writes only to indices that
	// already exist.
	isTileOccupied.SetNumZeroed(TileCount);
	tiles.SetNum(TileCount);

	const FVector HalfExtent(tileSize * 0.5f, tileSize * 0.5f, 0.1f);
	TArray<TEnumAsByte<EObjectTypeQuery>> ObjectTypes;
	ObjectTypes.Add(UEngineTypes::ConvertToObjectType(ECC_WorldStatic));
	ObjectTypes.Add(UEngineTypes::ConvertToObjectType(ECC_WorldDynamic));
	TArray<AActor*> ActorsToIgnore;
	ActorsToIgnore.Add(this);

	// One box per tile, just above the grid mesh, in tile-number order: columns outside, rows inside.
	const FVector Centre = gridMesh->GetComponentLocation();
	// The cast truncates towards zero, so 4 columns run from -2 to 1 and 5 columns from -2 to 2.
	for (int32 Column = int32(-gridSize.X * 0.5); Column < gridSize.X * 0.5; ++Column)
	{
		for (int32 Row = int32(-gridSize.Y * 0.5); Row < gridSize.Y * 0.5; ++Row)
		{
			const FVector BoxCentre(Centre.X + double(float(Column) * tileSize), Centre.Y + double(float(Row) * tileSize), Centre.Z + 0.5);
			SweepTile(BoxCentre, HalfExtent, ObjectTypes, ActorsToIgnore);
		}
	}
}

void AGrid_CPP::SweepTile(const FVector& BoxCentre, const FVector& HalfExtent, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes,
						  const TArray<AActor*>& ActorsToIgnore)
{
	TArray<AActor*> Blockers;
	// No class filter is given: an overlapping actor of either object type, other than the grid
	// itself, blocks the tile.
	const bool bBlocked = UKismetSystemLibrary::BoxOverlapActors(this, BoxCentre, HalfExtent, ObjectTypes, nullptr, ActorsToIgnore, Blockers);
	const int32 Index = GetTile(BoxCentre);
	if (!tiles.IsValidIndex(Index))
	{
		return;
	}
	tiles[Index] = GetTilePos(Index);
	isTileOccupied[Index] = bBlocked ? EBuildingType::Build_Unvalid : EBuildingType::Build_None;
}

void AGrid_CPP::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
}

bool AGrid_CPP::HasUsableSize() const
{
	// NaN fails these comparisons too. The lower limit of 1 also keeps the row count from becoming
	// a zero divisor in GetTilePos.
	return tileSize > 0.f && gridSize.X >= 1.0 && gridSize.Y >= 1.0 && gridSize.X * gridSize.Y <= double(MAX_int32);
}

int32 AGrid_CPP::ToTileNumber(double Number)
{
	// Also false for NaN.
	const bool bFits = Number > double(MIN_int32) - 1.0 && Number < double(MAX_int32) + 1.0;
	// The range is tested first because converting a double that does not fit an integer is
	// undefined.
	return bFits ? int32(Number) : -1;
}

int32 AGrid_CPP::GetTile(FVector _posInWorld)
{
	if (!HasUsableSize())
	{
		return -1;
	}
	const FVector Origin = GetActorLocation();
	// Half a tile in single precision, as the tile edges have always been placed.
	const double HalfTile = double(tileSize * 0.5f);
	const double Reciprocal = 1.0 / double(tileSize);
	// Half a tile is added because tiles are centred on their positions. On a 4 by 3 grid of size
	// 100 at the origin, (120, -30) gives column floor(2 + 1.7) = 3 and row floor(1 + 0.2) = 1,
	// hence number 3 * 3 + 1 = 10.
	const double Column = FMath::FloorToDouble(FMath::FloorToDouble(gridSize.X * 0.5) + (_posInWorld.X - Origin.X + HalfTile) * Reciprocal);
	const double Row = FMath::FloorToDouble(FMath::FloorToDouble(gridSize.Y * 0.5) + (_posInWorld.Y - Origin.Y + HalfTile) * Reciprocal);
	return ToTileNumber(Column * gridSize.Y + Row);
}

FTile AGrid_CPP::GetTilePos(int32 _tileIndex)
{
	FTile Tile;
	if (!HasUsableSize())
	{
		return Tile;
	}
	const double Column = FMath::FloorToDouble(double(_tileIndex) / gridSize.Y);
	// An integer remainder: a negative number gives a negative row.
	const int32 Row = _tileIndex % int32(gridSize.Y);
	Tile.PosOnGrid = FVector2D(Column, double(Row));
	const FVector Origin = GetActorLocation();
	// This gives the tile's centre. Number 10 in the same 4 by 3 grid is column 3, row 1, which
	// lies at (100, 0).
	Tile.PosInWorld.X = float(Column - FMath::FloorToDouble(gridSize.X * 0.5)) * tileSize + float(Origin.X);
	Tile.PosInWorld.Y = float(double(Row) - FMath::FloorToDouble(gridSize.Y * 0.5)) * tileSize + float(Origin.Y);
	Tile.PosInWorld.Z = float(Origin.Z);
	return Tile;
}

FVector3f AGrid_CPP::GetTileWorldPos(FVector2D _tile)
{
	// Going through the number lets a row past the end roll into the next column: with 3 rows, (1,
	// 3) becomes number 6, which is column 2, row 0.
	return GetTilePos(ToTileNumber(gridSize.Y * _tile.X + _tile.Y)).PosInWorld;
}

int32 AGrid_CPP::GetTileUnderMouse()
{
	// A fresh hit result: nothing under the cursor (or no player to ask) leaves its location at the origin.
	FHitResult Hit;
	UWorld* World = GetWorld();
	if (APlayerController* Controller = World ? World->GetFirstPlayerController() : nullptr)
	{
		// The true argument traces against complex collision instead of the simple shapes.
		Controller->GetHitResultUnderCursorByChannel(UEngineTypes::ConvertToTraceType(ECC_GameTraceChannel2), true, Hit);
	}
	return GetTile(Hit.Location);
}
