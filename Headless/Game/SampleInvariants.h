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
class AGrid_CPP;
class AMainCharacter;
class UWorld;

class UInventoryComponent;

namespace QuillmoorSample
{
	// What a check read on its last sound run, value by value, so that a later run can tell whether it would read
	// exactly the same again: then it would find the same, and the check in full is spared.
	class FReadWatch
	{
	public:
		// A new run that compares what it reads with what the last sound run read.
		void StartComparing();
		// A new run that records what it reads, to be kept if the run finds everything sound.
		void StartRecording();
		void Read(UPTRINT Value);
		void Read(const void* Pointer) { Read(reinterpret_cast<UPTRINT>(Pointer)); }
		// Whether the run read exactly what the recorded one did.
		bool MatchesRecorded() const { return bHasRecord && bSame && Cursor == Values.Num(); }
		void KeepRecord() { bHasRecord = true; }
		void Forget();

	private:
		TArray<UPTRINT> Values;
		int32 Cursor = 0;
		bool bRecording = false;
		bool bSame = false;
		bool bHasRecord = false;
	};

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
		bool TilesUnchangedSinceSoundCheck(const AGrid_CPP* Found, UWorld* World) const;
		void RememberSoundTiles(const AGrid_CPP* Found, UWorld* World);
		FBuildingTiles ReadBuildingTiles(ABuilding_CPP* Building) const;
		FString CheckInventory(UWorld* World, const FWorldStamp& Stamp);
		FString CheckInventoryInFull(const UInventoryComponent& Inventory) const;
		FString CheckLists(UWorld* World, const FWorldStamp& Stamp);
		FString CheckListsInFull(UWorld* World, const FWorldStamp& Stamp);
		// Every list entry and owner the list check reads, in its order. With the world's stamp where it was, the
		// entries' liveness is too, so the same entries read the same.
		void ReadLists(UWorld* World, const FWorldStamp& Stamp, FReadWatch& Watch);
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
		// The world's stamp at the last sound check of its list: the list and its actors' liveness are all that
		// check reads.
		bool bHasSoundWorldList = false;
		FWorldStamp SoundWorldList;
		// What the list and inventory checks read on their last sound runs.
		FReadWatch SoundLists;
		FReadWatch SoundInventory;
	};
}
