// Actors, components, subsystems and rows for the world, actor and component tests. Each records what happens to
// it into the event log as "<Event> <Name>", so a test compares one ordered list.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/DataTable.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "Tickable.h"
#include "UObject/Interface.h"
#include <string>
#include "WorldTestTypes.generated.h"

namespace WorldTest
{
	// Appends a game line to the event log.
	void Record(const std::string& Line);
	std::string Describe(float Value);
	std::string Describe(EEndPlayReason::Type Reason);

	// The test subsystems exist only in the tests that ask for them, so other game instances stay quiet.
	extern bool bMakeTestSubsystems;

	// A tickable that is not an object.
	class FRecordingTickable : public FTickableGameObject
	{
	public:
		FRecordingTickable(const char* InName, bool bInTickableWhenPaused);

		void Tick(float DeltaTime) override;
		bool IsTickableWhenPaused() const override { return bTickableWhenPaused; }
		TStatId GetStatId() const override { RETURN_QUICK_DECLARE_CYCLE_STAT(FRecordingTickable, STATGROUP_Tickables); }

	private:
		std::string Name;
		bool bTickableWhenPaused = false;
	};
}

// Records BeginPlay, EndPlay and (when it can tick) TickComponent as "<Event> <Owner>.<Name>".
UCLASS()
class UWorldTestComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UWorldTestComponent();

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	std::string Label() const;
};

UCLASS()
class UWorldTestTickingComponent : public UWorldTestComponent
{
	GENERATED_BODY()

public:
	UWorldTestTickingComponent();
};

// Records its life cycle; spawns or destroys what a test set up, from BeginPlay or its first tick.
UCLASS()
class AWorldTestActor : public AActor
{
	GENERATED_BODY()

public:
	AWorldTestActor();

	void OnConstruction(const FTransform& Transform) override;
	void PostInitializeComponents() override;
	void Tick(float DeltaSeconds) override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// Seen by BeginPlay: a deferred spawn sets it before FinishSpawning.
	UPROPERTY(EditAnywhere)
	int32 Value = 0;

	UPROPERTY()
	UWorldTestComponent* Recorder = nullptr;

	TSubclassOf<AActor> ClassToSpawnOnBeginPlay;
	TSubclassOf<AActor> ClassToSpawnOnFirstTick;
	TArray<AActor*> ActorsToDestroyOnFirstTick;
	// Tick lines carry the delta.
	bool bRecordTickDelta = false;
	bool bDestroySelfOnBeginPlay = false;

protected:
	void BeginPlay() override;

private:
	bool bHasTicked = false;
};

UCLASS()
class AWorldTestTickingActor : public AWorldTestActor
{
	GENERATED_BODY()

public:
	AWorldTestTickingActor();
};

UCLASS()
class AWorldTestTickingWithComponentActor : public AWorldTestTickingActor
{
	GENERATED_BODY()

public:
	AWorldTestTickingWithComponentActor();

	UPROPERTY()
	UWorldTestTickingComponent* Ticker = nullptr;
};

UCLASS()
class AWorldTestPausedTickActor : public AWorldTestTickingActor
{
	GENERATED_BODY()

public:
	AWorldTestPausedTickActor();
};

// Starts a looping two-second timer in BeginPlay; each call records "Timer <Name>".
UCLASS()
class AWorldTestTimerActor : public AWorldTestActor
{
	GENERATED_BODY()

protected:
	void BeginPlay() override;

private:
	void OnTimer();

	FTimerHandle TimerHandle;
};

// Forgets Super::BeginPlay, so neither it nor its component ever ticks.
UCLASS()
class AWorldTestSkipsSuperActor : public AWorldTestTickingWithComponentActor
{
	GENERATED_BODY()

protected:
	void BeginPlay() override;
};

UCLASS()
class ADerivedWorldTestActor : public AWorldTestActor
{
	GENERATED_BODY()
};

UCLASS()
class AOtherWorldTestActor : public AActor
{
	GENERATED_BODY()
};

UCLASS(Abstract)
class AAbstractWorldTestActor : public AActor
{
	GENERATED_BODY()
};

// Leaves its root unset: a child created first, then its parent, offset 50 up.
UCLASS()
class AWorldTestUnrootedActor : public AActor
{
	GENERATED_BODY()

public:
	AWorldTestUnrootedActor();

	UPROPERTY()
	USceneComponent* Child = nullptr;

	UPROPERTY()
	USceneComponent* Parent = nullptr;
};

// Sets its second scene component as the root, with the first attached to it.
UCLASS()
class AWorldTestRootedActor : public AActor
{
	GENERATED_BODY()

public:
	AWorldTestRootedActor();

	UPROPERTY()
	USceneComponent* First = nullptr;

	UPROPERTY()
	USceneComponent* Chosen = nullptr;
};

UCLASS()
class AWorldTestGameMode : public AGameModeBase
{
	GENERATED_BODY()

protected:
	void BeginPlay() override;
};

// Bound to actors' OnDestroyed and OnEndPlay; records whether the actor is still valid in the handler.
UCLASS()
class UWorldTestRecorder : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void HandleDestroyed(AActor* DestroyedActor);

	UFUNCTION()
	void HandleEndPlay(AActor* Actor, EEndPlayReason::Type EndPlayReason);
};

UINTERFACE(MinimalAPI)
class UWorldTestMarker : public UInterface
{
	GENERATED_BODY()
};

class IWorldTestMarker
{
	GENERATED_BODY()
};

UCLASS()
class AMarkedWorldTestActor : public AActor, public IWorldTestMarker
{
	GENERATED_BODY()
};

USTRUCT()
struct FWorldTestRow : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Value = 0;
};

USTRUCT()
struct FOtherWorldTestRow : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY()
	FString Text;
};

// Records "Subsystem <Name> made", "... initialised" and "... deinitialised".
UCLASS(Abstract)
class UWorldTestSubsystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	UWorldTestSubsystem();

	bool ShouldCreateSubsystem(UObject* Outer) const override;
	void Initialize(FSubsystemCollectionBase& Collection) override;
	void Deinitialize() override;

protected:
	virtual void InitializeDependencies(FSubsystemCollectionBase& /*Collection*/) {}
};

// Looks for B, which is made after it.
UCLASS()
class UWorldTestSubsystemA : public UWorldTestSubsystem
{
	GENERATED_BODY()

protected:
	void InitializeDependencies(FSubsystemCollectionBase& Collection) override;
};

// Needs C, which is registered after it.
UCLASS()
class UWorldTestSubsystemB : public UWorldTestSubsystem
{
	GENERATED_BODY()

protected:
	void InitializeDependencies(FSubsystemCollectionBase& Collection) override;
};

UCLASS()
class UWorldTestSubsystemC : public UWorldTestSubsystem
{
	GENERATED_BODY()
};

UCLASS()
class UWorldTestSkippedSubsystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	bool ShouldCreateSubsystem(UObject* /*Outer*/) const override { return false; }
};
