// Schedules the game's raids and the waves inside each raid, across the levels of one game: a countdown to the
// next raid, the raid's waves on a timer, the raid's end once its last wave has started and its enemies are gone,
// and the announcement that the last raid is over.
#pragma once

#include "CoreMinimal.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "Tickable.h"
#include "UObject/ObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Raids_Subsystem.generated.h"

class AGameMode_Waves_CPP;
class AWaveSpawner_CPP;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnActionRaid);

UCLASS()
class QUILLMOOR_API URaids_Subsystem : public UGameInstanceSubsystem, public FTickableGameObject
{
	GENERATED_BODY()

public:
	// The current raid is over; EndRaid runs first.
	UPROPERTY(BlueprintAssignable)
	FOnActionRaid OnRaidEnded;

	// The last raid has ended. Only native code binds to it (the game mode's victory).
	FOnActionRaid OnAllRaidsEnded;

	// The countdown to the next raid has run out; StartRaid runs first.
	UPROPERTY(BlueprintAssignable)
	FOnActionRaid OnStartRaid;

	// The first wave of a raid has started.
	UPROPERTY(BlueprintAssignable)
	FOnActionRaid OnStartWave;

	// The registered wave spawners in registration order, each once. Held weakly: the list outlives the levels
	// whose spawners registered, so entries of an unloaded or destroyed spawner read back as null.
	TArray<TWeakObjectPtr<AWaveSpawner_CPP>> spawners;

	// Set by the first raid start: from then on the countdown waits for the tutorial.
	bool raidStarted = false;

	// The raid in progress, or the next one between raids; the opening raid is -1.
	UPROPERTY(BlueprintReadWrite)
	int32 raidIndex = -1;

	// The last wave started in the current raid; -1 before the first.
	UPROPERTY(BlueprintReadWrite)
	int32 waveIndex = -1;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	float timeBeforeNextRaid = 0.3f;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	float timeBeforeNextWave = 90.f;

	// A raid is in progress: building mode stays closed meanwhile.
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	bool ongoingRaid = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float timeBetweenRaids = 120.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float timeBetweenWaves = 50.f;

	// The largest raid index among the registered spawners, plus one.
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	int32 raidsAmount = 0;

	// The largest wave index among the current raid's spawners, plus one; -1 for a raid without spawners.
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	int32 wavesAmount = 0;

	// Written by the game mode when it begins play; the schedule stays idle until then.
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	TObjectPtr<AGameMode_Waves_CPP> GM_ref;

	UFUNCTION(BlueprintCallable)
	void StartRaid();

	UFUNCTION(BlueprintCallable)
	void StartWave();

	UFUNCTION()
	void EndRaid();

	// Forgets every registered spawner and the raid in progress; the raid's index and the timers stay.
	UFUNCTION(BlueprintCallable)
	void ClearSpawners();

	// The next raid starts on the next tick that the game mode does not pause.
	UFUNCTION(BlueprintCallable)
	void TriggerNextRaid();

	// The enemies still alive of every wave of the current raid.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	int32 GetRemainingEnemies() const;

	// Called by a wave spawner when it begins play; a null, dying or already registered spawner is ignored.
	void AddSpawner(AWaveSpawner_CPP* Spawner);

	virtual void Initialize(FSubsystemCollectionBase& Collection) override;

	virtual void Tick(float DeltaTime) override;
	virtual ETickableTickType GetTickableTickType() const override;
	virtual TStatId GetStatId() const override;
	virtual bool IsTickableWhenPaused() const override;
	virtual bool IsTickableInEditor() const override;

private:
	// The wave after the last one started: its spawners spawn, and the timer is set when another wave follows.
	void BeginNextWave();
	bool IsTutorialDone();
	int32 CountRaidEnemies(bool& bFoundStaleSpawner) const;
	void PruneSpawners();

	// The game mode already told that it has no tutorial, so the warning comes once per game mode.
	TWeakObjectPtr<AGameMode_Waves_CPP> GameModeWarnedOfNoTutorial;
	// Walks of the list in progress: content run from a walk may register spawners, which must not shift the
	// entries under the walk.
	int32 SpawnerWalkDepth = 0;
};
