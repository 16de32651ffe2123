#include "SampleInvariants.h"

#include "SampleActors.h"
#include "SampleFlow.h"

#include "BaseDefence/Builder.h"
#include "BaseDefence/Building_CPP.h"
#include "BaseDefence/Enemy_CPP.h"
#include "BaseDefence/EnemySpawner_CPP.h"
#include "BaseDefence/Grid_CPP.h"
#include "BaseDefence/Raids_Subsystem.h"
#include "BaseDefence/WanderSpawner_CPP.h"
#include "BaseDefence/Wanderer_Subsystem.h"
#include "BaseDefence/WaveSpawner_CPP.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Headless/Reflection.h"
#include "Player/HealthComponent.h"
#include "Player/InventoryComponent.h"
#include "Player/MainCharacter.h"

#include <cstring>

namespace
{
	// No building type: the value the expected occupancy starts from before the footprints are laid.
	constexpr uint8 NoClaim = uint8(EBuildingType::Build_None);

	FString TypeName(EBuildingType Type)
	{
		return FString(Headless::DescribeValue(Type).c_str());
	}

	FString NameOf(const UObject* Object)
	{
		return FString(Headless::DescribeObject(Object).c_str());
	}

	bool IsLiveActor(const AActor* Actor)
	{
		return IsValid(Actor) && !Actor->IsActorBeingDestroyed();
	}

	// A placed building that stands on the grid: not a preview, not destroyed, not dead.
	bool HoldsTiles(ABuilding_CPP* Building, const AGrid_CPP* Grid)
	{
		if (!IsLiveActor(Building) || Building->isPreview || Building->m_Grid != Grid)
		{
			return false;
		}
		UHealthComponent* Health = Building->GetHealthComponent();
		return !Health || !Health->GetIsDead();
	}

	// A weak entry may be stale until its list prunes it; one that still resolves must be a spawner alive in the
	// world in play.
	template<typename T>
	FString CheckWeakSpawners(const TArray<TWeakObjectPtr<T>>& Spawners, UWorld* World, const TCHAR* Owner)
	{
		for (int32 Index = 0; Index < Spawners.Num(); ++Index)
		{
			const T* Spawner = Spawners[Index].Get();
			if (Spawner && (Spawner->IsActorBeingDestroyed() || Spawner->GetWorld() != World))
			{
				return FString::Printf(TEXT("lists: %s spawner %d (%s) is not a spawner of the world in play"), Owner, Index, *NameOf(Spawner));
			}
		}
		return FString();
	}
}

namespace QuillmoorSample
{
	void FSampleInvariants::StartGame()
	{
		Grid = nullptr;
		BlockedTiles.Reset();
		bHasSoundTiles = false;
		SoundTiles.Reset();
		SoundBuildings.Reset();
		GridLookup.Reset();
		PlayerLookup.Reset();
		BuilderLookup.Reset();
		BuildingsLookup.Reset();
		SpawnersLookup.Reset();
		bHasSoundWorldList = false;
	}

	FString FSampleInvariants::Check(UWorld* World)
	{
		// Read once: the checks only read, so the world stands as it is for all of them.
		const FWorldStamp Stamp = FWorldStamp::Read(World);
		if (FString Breach = CheckWorldList(World, Stamp); !Breach.IsEmpty())
		{
			return Breach;
		}
		if (FString Breach = CheckTiles(World, Stamp); !Breach.IsEmpty())
		{
			return Breach;
		}
		if (FString Breach = CheckInventory(World, Stamp); !Breach.IsEmpty())
		{
			return Breach;
		}
		if (FString Breach = CheckLists(World, Stamp); !Breach.IsEmpty())
		{
			return Breach;
		}
		return CheckOutcome();
	}

	FString FSampleInvariants::CheckTiles(UWorld* World, const FWorldStamp& Stamp)
	{
		AGrid_CPP* Found = GridLookup.Find(World, Stamp);
		if (!Found)
		{
			return FString();
		}
		// Most frames place, free and damage nothing: the full check then has nothing new to find.
		if (TilesUnchangedSinceSoundCheck(Found, BuildingsLookup.Find(World, Stamp)))
		{
			return FString();
		}
		FString Breach = CheckTilesInFull(Found, World);
		bHasSoundTiles = false;
		if (Breach.IsEmpty())
		{
			RememberSoundTiles(Found, World);
		}
		return Breach;
	}

	FSampleInvariants::FBuildingTiles FSampleInvariants::ReadBuildingTiles(ABuilding_CPP* Building) const
	{
		FBuildingTiles Read;
		Read.Building = Building;
		Read.bHoldsTiles = HoldsTiles(Building, Grid);
		if (Read.bHoldsTiles)
		{
			Read.Type = Building->m_Type;
			Read.Size = Building->size;
			Read.PosOnGrid = Building->placedTilePosition.PosOnGrid;
		}
		return Read;
	}

	bool FSampleInvariants::TilesUnchangedSinceSoundCheck(const AGrid_CPP* Found, const TArray<AActor*>& Buildings) const
	{
		if (!bHasSoundTiles || Found != Grid || Found->gridSize != SoundGridSize)
		{
			return false;
		}
		const TArray<EBuildingType>& Tiles = Found->isTileOccupied;
		if (Tiles.Num() != SoundTiles.Num() ||
			(Tiles.Num() > 0 && std::memcmp(Tiles.GetData(), SoundTiles.GetData(), Tiles.Num() * sizeof(EBuildingType)) != 0))
		{
			return false;
		}
		if (Buildings.Num() != SoundBuildings.Num())
		{
			return false;
		}
		for (int32 Index = 0; Index < Buildings.Num(); ++Index)
		{
			if (ReadBuildingTiles(static_cast<ABuilding_CPP*>(Buildings[Index])) != SoundBuildings[Index])
			{
				return false;
			}
		}
		return true;
	}

	void FSampleInvariants::RememberSoundTiles(const AGrid_CPP* Found, UWorld* World)
	{
		SoundTiles = Found->isTileOccupied;
		SoundGridSize = Found->gridSize;
		SoundBuildings.Reset();
		for (AActor* Actor : World->GetActorsOfClass(ABuilding_CPP::StaticClass()))
		{
			SoundBuildings.Add(ReadBuildingTiles(static_cast<ABuilding_CPP*>(Actor)));
		}
		bHasSoundTiles = true;
	}

	FString FSampleInvariants::CheckTilesInFull(AGrid_CPP* Found, UWorld* World)
	{
		const TArray<EBuildingType>& Tiles = Found->isTileOccupied;
		if (Found != Grid)
		{
			// The first look at this game's grid: what the start-up sweep blocked stays blocked for the game.
			Grid = Found;
			BlockedTiles.SetNumZeroed(Tiles.Num());
			for (int32 Index = 0; Index < Tiles.Num(); ++Index)
			{
				BlockedTiles[Index] = Tiles[Index] == EBuildingType::Build_Unvalid;
			}
		}
		if (Tiles.Num() != BlockedTiles.Num())
		{
			return FString::Printf(TEXT("tiles: the grid has %d tiles, %d at the start"), Tiles.Num(), BlockedTiles.Num());
		}
		Expected.SetNumUninitialized(Tiles.Num());
		for (int32 Index = 0; Index < Tiles.Num(); ++Index)
		{
			Expected[Index] = BlockedTiles[Index] ? uint8(EBuildingType::Build_Unvalid) : NoClaim;
		}
		for (AActor* Actor : World->GetActorsOfClass(ABuilding_CPP::StaticClass()))
		{
			ABuilding_CPP* Building = static_cast<ABuilding_CPP*>(Actor);
			if (!HoldsTiles(Building, Grid))
			{
				continue;
			}
			for (const int32 Index : Building->GetTilesIndexOfBuilding(Found))
			{
				if (!Expected.IsValidIndex(Index))
				{
					return FString::Printf(TEXT("tiles: %s stands off the grid, on tile %d"), *NameOf(Building), Index);
				}
				if (Expected[Index] != NoClaim)
				{
					return FString::Printf(TEXT("tiles: %s stands on tile %d, which %s"), *NameOf(Building), Index,
						BlockedTiles[Index] ? TEXT("the start-up sweep blocked") : TEXT("another building holds"));
				}
				Expected[Index] = uint8(Building->m_Type);
			}
		}
		for (int32 Index = 0; Index < Tiles.Num(); ++Index)
		{
			if (uint8(Tiles[Index]) != Expected[Index])
			{
				return FString::Printf(TEXT("tiles: tile %d holds %s where the placed buildings and the start-up sweep give %s"), Index,
					*TypeName(Tiles[Index]), *TypeName(EBuildingType(Expected[Index])));
			}
		}
		return FString();
	}

	FString FSampleInvariants::CheckInventory(UWorld* World, const FWorldStamp& Stamp)
	{
		const AMainCharacter* Player = PlayerLookup.Find(World, Stamp);
		const UInventoryComponent* Inventory = Player ? Player->InventoryComponent.Get() : nullptr;
		if (!Inventory)
		{
			return FString();
		}
		// The inventory keeps every real kind from its construction and never adds or drops one.
		if (Inventory->resources.Num() != int32(EResources::Res_NONE))
		{
			return FString::Printf(TEXT("inventory: %d kinds kept, not the %d real kinds"), Inventory->resources.Num(), int32(EResources::Res_NONE));
		}
		// The weights are walked beside the counts: both maps are filled kind by kind in the same order, so the
		// weight of a kind is mostly the one beside it, and looked up only where it is not. Iterators rather than a
		// range-for, which asks on every step whether the map changed under it.
		int32 Weight = 0;
		TMap<EResources, int32>::TConstIterator Unit = Inventory->resourcesWeigth.CreateConstIterator();
		for (TMap<EResources, int32>::TConstIterator Entry = Inventory->resources.CreateConstIterator(); Entry; ++Entry)
		{
			if (Entry.Value() < 0)
			{
				return FString::Printf(TEXT("inventory: %s count is %d"), *FString(Headless::DescribeValue(Entry.Key()).c_str()), Entry.Value());
			}
			const bool bBeside = Unit && Unit.Key() == Entry.Key();
			Weight += (bBeside ? Unit.Value() : Inventory->resourcesWeigth.FindRef(Entry.Key())) * Entry.Value();
			if (Unit)
			{
				++Unit;
			}
		}
		// The inventory's own adds and removals move the running weight with the counts: a count changed any
		// other way leaves the two apart.
		if (Weight != Inventory->totalWeight)
		{
			return FString::Printf(TEXT("inventory: the counts weigh %d but the inventory's running weight is %d"), Weight, Inventory->totalWeight);
		}
		return FString();
	}

	FString FSampleInvariants::CheckLists(UWorld* World, const FWorldStamp& Stamp)
	{
		const UGameInstance* GameInstance = World->GetGameInstance();
		if (const URaids_Subsystem* Raids = GameInstance ? GameInstance->GetSubsystem<URaids_Subsystem>() : nullptr)
		{
			const FString Breach = CheckWeakSpawners(Raids->spawners, World, TEXT("the raids'"));
			if (!Breach.IsEmpty())
			{
				return Breach;
			}
		}
		if (const UWanderer_Subsystem* Wanderers = GameInstance ? GameInstance->GetSubsystem<UWanderer_Subsystem>() : nullptr)
		{
			const FString Breach = CheckWeakSpawners(Wanderers->spawners, World, TEXT("the wanderers'"));
			if (!Breach.IsEmpty())
			{
				return Breach;
			}
		}
		// A spawner's enemies leave its list as they are destroyed.
		for (AActor* Actor : SpawnersLookup.Find(World, Stamp))
		{
			const AEnemySpawner_CPP* Spawner = static_cast<const AEnemySpawner_CPP*>(Actor);
			for (int32 Index = 0; Index < Spawner->spawnedEnemies.Num(); ++Index)
			{
				const AEnemy_CPP* Enemy = Spawner->spawnedEnemies[Index];
				if (!IsLiveActor(Enemy))
				{
					return FString::Printf(TEXT("lists: %s enemy %d (%s) is destroyed"), *NameOf(Spawner), Index, *NameOf(Enemy));
				}
			}
		}
		if (const ABuilder* Builder = BuilderLookup.Find(World, Stamp))
		{
			for (int32 Index = 0; Index < Builder->buildingPreviewList.Num(); ++Index)
			{
				if (!IsLiveActor(Builder->buildingPreviewList[Index]))
				{
					return FString::Printf(TEXT("lists: %s preview %d (%s) is destroyed"), *NameOf(Builder), Index,
						*NameOf(Builder->buildingPreviewList[Index]));
				}
			}
		}
		return FString();
	}

	FString FSampleInvariants::CheckWorldList(UWorld* World, const FWorldStamp& Stamp)
	{
		// The check reads the list and its actors' liveness, which is what the stamp moves on with.
		if (bHasSoundWorldList && Stamp == SoundWorldList)
		{
			return FString();
		}
		bHasSoundWorldList = false;
		const TArray<AActor*>& Actors = World->GetActors();
		for (int32 Index = 0; Index < Actors.Num(); ++Index)
		{
			if (!IsLiveActor(Actors[Index]))
			{
				return FString::Printf(TEXT("world: actor %d of the world's list (%s) is destroyed"), Index, *NameOf(Actors[Index]));
			}
		}
		bHasSoundWorldList = true;
		SoundWorldList = Stamp;
		return FString();
	}

	FString FSampleInvariants::CheckOutcome() const
	{
		const FSampleOutcome& Outcome = GetSampleOutcome();
		if (Outcome.Wins + Outcome.Losses > 1)
		{
			return FString::Printf(TEXT("outcome: the game ended %d times (%d won, %d lost)"), Outcome.Wins + Outcome.Losses, Outcome.Wins, Outcome.Losses);
		}
		return FString();
	}
}
