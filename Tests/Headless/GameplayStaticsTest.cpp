/*
 * Checks the gameplay statics against a world filled by the test: lookups by class and by
 * interface, access to game mode, instance and time through a context object, and deferred
 * spawning. Lookup results are turned into names, so one comparison covers which actors were found
 * and in what order.
 */
#include "CorePrinters.h"
#include "Headless/ContentClass.h"
#include "Kismet/GameplayStatics.h"
#include "WorldTestFixture.h"

namespace
{
	TArray<FString> NamesOf(const TArray<AActor*>& Actors)
	{
		TArray<FString> Names;
		for (const AActor* Actor : Actors)
		{
			Names.Add(Actor->GetName());
		}
		return Names;
	}
}

TEST_F(FWorldTest, ActorLookupsWalkTheListInOrderWithSubclassesAndWithoutDestroyedActors)
{
	Spawn<AWorldTestActor>(TEXT("A"));
	Spawn<ADerivedWorldTestActor>(TEXT("B"));
	AWorldTestActor* Destroyed = Spawn<AWorldTestActor>(TEXT("C"));
	Spawn<AOtherWorldTestActor>(TEXT("D"));
	Spawn<AWorldTestActor>(TEXT("E"));
	// Destroyed once all five are in the world, which leaves a gap in the middle. The actors after
	// it must keep their order.
	Destroyed->Destroy();

	struct FCase
	{
		UClass* Class;
		TArray<FString> ExpectedAll;
		FString ExpectedFirst;
	};
	// A lookup for a base class also returns its subclasses, so AWorldTestActor finds B but not
	// the unrelated D. A null class gives an empty array and no first actor.
	const FCase Cases[] = {
		{AWorldTestActor::StaticClass(), {TEXT("A"), TEXT("B"), TEXT("E")}, TEXT("A")},
		{ADerivedWorldTestActor::StaticClass(), {TEXT("B")}, TEXT("B")},
		{AActor::StaticClass(), {TEXT("A"), TEXT("B"), TEXT("D"), TEXT("E")}, TEXT("A")},
		{AOtherWorldTestActor::StaticClass(), {TEXT("D")}, TEXT("D")},
		{nullptr, {}, TEXT("None")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Class ? *Case.Class->GetName() : "null class");
		TArray<AActor*> Found;
		UGameplayStatics::GetAllActorsOfClass(World, Case.Class, Found);
		EXPECT_EQ(NamesOf(Found), Case.ExpectedAll);
		AActor* First = UGameplayStatics::GetActorOfClass(World, Case.Class);
		EXPECT_EQ(First ? First->GetName() : FString(TEXT("None")), Case.ExpectedFirst);
	}
}

// The valid actors are kept between lookups: a garbage mark set or cleared on a listed actor, or an actor joining,
// must still show in the next lookup.
TEST_F(FWorldTest, RepeatedActorLookupsFollowGarbageMarksAndNewActors)
{
	Spawn<AWorldTestActor>(TEXT("A"));
	AWorldTestActor* Marked = Spawn<AWorldTestActor>(TEXT("B"));
	// Reused for all four lookups, so each has to replace the contents. If results were appended,
	// the second would hold A, B, A instead of A.
	TArray<AActor*> Found;
	UGameplayStatics::GetAllActorsOfClass(World, AWorldTestActor::StaticClass(), Found);
	EXPECT_EQ(NamesOf(Found), (TArray<FString>{TEXT("A"), TEXT("B")}));

	Marked->MarkAsGarbage();
	UGameplayStatics::GetAllActorsOfClass(World, AWorldTestActor::StaticClass(), Found);
	EXPECT_EQ(NamesOf(Found), (TArray<FString>{TEXT("A")}));

	// The mark goes away without a new spawn, and B must return to its old place ahead of C, which
	// joins at the end.
	Marked->ClearFlags(RF_Garbage);
	Spawn<AWorldTestActor>(TEXT("C"));
	UGameplayStatics::GetAllActorsOfClass(World, AWorldTestActor::StaticClass(), Found);
	EXPECT_EQ(NamesOf(Found), (TArray<FString>{TEXT("A"), TEXT("B"), TEXT("C")}));

	// Sets the flag directly where the earlier step used MarkAsGarbage; the next lookup has to
	// notice both ways.
	Marked->SetFlags(RF_Garbage);
	UGameplayStatics::GetAllActorsOfClass(World, AWorldTestActor::StaticClass(), Found);
	EXPECT_EQ(NamesOf(Found), (TArray<FString>{TEXT("A"), TEXT("C")}));
	Marked->ClearFlags(RF_Garbage);
}

TEST_F(FWorldTest, InterfaceLookupFindsNativeAndScriptOnlyImplementersInOrder)
{
	Headless::TContentClass<AWorldTestActor> ScriptMarked(TEXT("BP_ScriptMarked"));
	// Only the class carries the interface, with no C++ base on the actor. A lookup that relied on
	// a native cast would miss it.
	ScriptMarked.Implements(UWorldTestMarker::StaticClass());
	Spawn<AMarkedWorldTestActor>(TEXT("Native"));
	Spawn<AWorldTestActor>(TEXT("Unmarked"));
	FActorSpawnParameters SpawnParameters;
	SpawnParameters.Name = FName(TEXT("Scripted"));
	// The content class exists only at run time, so it is passed as a value, with the name in the
	// spawn parameters.
	World->SpawnActor(ScriptMarked, nullptr, nullptr, SpawnParameters);

	TArray<AActor*> Found;
	UGameplayStatics::GetAllActorsWithInterface(World, UWorldTestMarker::StaticClass(), Found);

	EXPECT_EQ(NamesOf(Found), (TArray<FString>{TEXT("Native"), TEXT("Scripted")}));
}

TEST_F(FWorldTest, GameLookupsReachTheWorldThroughAnyContextObject)
{
	AWorldTestActor* Actor = Spawn<AWorldTestActor>(TEXT("Context"));
	AGameModeBase* GameMode = Headless::SpawnGameMode(World, AWorldTestGameMode::StaticClass());
	World->BeginPlay();
	RunFrames(2);

	EXPECT_EQ(UGameplayStatics::GetGameMode(Actor), GameMode);
	EXPECT_EQ(UGameplayStatics::GetGameInstance(Actor->Recorder), GameInstance);
	// Two frames have run, so the world's time is two frame lengths while its delta stays at one.
	// The actor was spawned before time began to pass, so its age equals the world's time.
	EXPECT_EQ(UGameplayStatics::GetTimeSeconds(Actor), 2.0 * FrameTime);
	EXPECT_EQ(UGameplayStatics::GetWorldDeltaSeconds(Actor), FrameTime);
	EXPECT_EQ(Actor->GetGameTimeSinceCreation(), 2.f * FrameTime);
	// Without a context object there is no world to reach, and the answer is null.
	EXPECT_EQ(UGameplayStatics::GetGameMode(nullptr), nullptr);
}

TEST_F(FWorldTest, ADeferredSpawnThroughTheStaticsFinishesWithItsTransform)
{
	World->BeginPlay();
	const FTransform Transform(FVector(0.f, 0.f, 30.f));

	// The actor exists after this call, but BeginPlay is held back until FinishSpawningActor, even
	// though the world is already playing. Values can be set on it in between.
	AActor* Actor = UGameplayStatics::BeginDeferredActorSpawnFromClass(World, AWorldTestRootedActor::StaticClass(), Transform);
	ASSERT_NE(Actor, nullptr);
	EXPECT_FALSE(Actor->HasActorBegunPlay());
	EXPECT_EQ(UGameplayStatics::FinishSpawningActor(Actor, Transform), Actor);

	EXPECT_TRUE(Actor->HasActorBegunPlay());
	EXPECT_EQ(Actor->GetActorLocation(), FVector(0.f, 0.f, 30.f));
}
