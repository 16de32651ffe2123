// What must hold after every frame of a game, whatever the player does: the grid's tiles hold exactly the
// footprints of the placed buildings that are alive, the inventory's counts are never negative and move only
// through its own functions, no list of a spawner or subsystem follows a destroyed entry, the world lists no
// destroyed actor, and a game ends at most once. The random player's runs check them after every frame; tests
// check them on games they break on purpose.
#pragma once

#include "CoreMinimal.h"
#include "BaseDefence/BuildingTypes.h"
#include "SampleWorldStamp.h"

class ABuilder;
class ABuilding_CPP;
class AEnemySpawner_CPP;
class AGrid_CPP;
class AMainCharacter;
class UWorld;

namespace QuillmoorSample
{
	class FSampleInvariants
	{
	public:
		// A new game: its grid's blocked tiles are read at its first check.
		void StartGame();

		// Empty while everything holds; else the first broken invariant and what broke it.
		FString Check(UWorld* World);

	private:
		// What the tile check reads of one building in the world's list.
		struct FBuildingTiles
		{
			const ABuilding_CPP* Building = nullptr;
			bool bHoldsTiles = false;
			EBuildingType Type = EBuildingType::Build_None;
			FVector2D Size = FVector2D::ZeroVector;
			FVector2D PosOnGrid = FVector2D::ZeroVector;

			bool operator==(const FBuildingTiles& Other) const = default;
		};

		FString CheckTiles(UWorld* World, const FWorldStamp& Stamp);
		FString CheckTilesInFull(AGrid_CPP* Found, UWorld* World);
		// Whether the grid and the buildings read exactly as on the last check that found them sound: the check
		// reads nothing else, so it would find them sound again.
		bool TilesUnchangedSinceSoundCheck(const AGrid_CPP* Found, const TArray<AActor*>& Buildings) const;
		void RememberSoundTiles(const AGrid_CPP* Found, UWorld* World);
		FBuildingTiles ReadBuildingTiles(ABuilding_CPP* Building) const;
		FString CheckInventory(UWorld* World, const FWorldStamp& Stamp);
		FString CheckLists(UWorld* World, const FWorldStamp& Stamp);
		FString CheckWorldList(UWorld* World, const FWorldStamp& Stamp);
		FString CheckOutcome() const;

		// The grid the blocked tiles were read from, and which tiles the start-up sweep blocked.
		const AGrid_CPP* Grid = nullptr;
		TArray<bool> BlockedTiles;
		// The tile types expected on the last check, kept to spare an allocation per frame.
		TArray<uint8> Expected;
		// The grid's tiles, size and buildings as the last sound check read them; empty until one.
		bool bHasSoundTiles = false;
		TArray<EBuildingType> SoundTiles;
		FVector2D SoundGridSize = FVector2D::ZeroVector;
		TArray<FBuildingTiles> SoundBuildings;
		// The actors the checks look up by class, found again only when the world's stamp moves on.
		TFirstActorLookup<AGrid_CPP> GridLookup;
		TFirstActorLookup<AMainCharacter> PlayerLookup;
		TFirstActorLookup<ABuilder> BuilderLookup;
		// The lists by class that the checks walk every frame, taken again only when the stamp moves on.
		TActorsOfClassLookup<ABuilding_CPP> BuildingsLookup;
		TActorsOfClassLookup<AEnemySpawner_CPP> SpawnersLookup;
		// The world's stamp at the last sound check of its list: the list and its actors' liveness are all that
		// check reads.
		bool bHasSoundWorldList = false;
		FWorldStamp SoundWorldList;
	};
}
