/*
 * These tests drive a headless world through spawning, play, frames, pausing and destruction, and
 * check mainly the order in which things happen. The test actors and components append a line to
 * one shared event log from each override, and a test compares the lines gathered there with an
 * exact list. A typical test places its actors, begins play itself, clears the log so that set-up
 * lines drop out, runs frames and then compares. Where only the actors' own lines matter, the
 * comparison is filtered to the Game kind, which leaves out the Blueprint event lines.
 */
#include "CorePrinters.h"
#include "Headless/ContentClass.h"
#include "Kismet/GameplayStatics.h"
#include "WorldTestFixture.h"
#include <functional>

using Headless::EEventKind;
using Headless::Testing::FLines;
using Headless::Testing::LogStep;

// ---- Spawning and BeginPlay ------------------------------------------------------------------------------------

TEST_F(FWorldTest, SpawnConstructsThenRunsConstructionThenBeginsPlayOnceTheWorldPlays)
{
	struct FCase
	{
		// Shown by SCOPED_TRACE when a case fails, since all the cases share one expectation line.
		const char* Name;
		// The world arrives as an argument because SetUp runs again before each case, after this
		// table has been built; a world pointer stored in the table would belong to an earlier
		// set-up.
		std::function<void(UWorld*)> Run;
		FLines Expected;
	};
	const FCase Cases[] = {
		{"placed before the world begins play",
		 [this](UWorld* InWorld)
		 {
			 // Spawning into a world that is not yet playing runs everything up to
			 // PostInitializeComponents at once. Only the BeginPlay lines wait, so they land after
			 // the step line.
			 Spawn<AWorldTestActor>(TEXT("Placed"));
			 LogStep("world begins play");
			 InWorld->BeginPlay();
		 },
		 {"Construct Placed", "OnConstruction Placed", "PostInitializeComponents Placed", "Step world begins play",
		  "Component BeginPlay Placed.Recorder", "BP Placed.ReceiveBeginPlay()", "BeginPlay Placed Value=0"}},
		{"spawned while the world plays",
		 [this](UWorld* InWorld)
		 {
			 InWorld->BeginPlay();
			 // The same spawn as in the first case, but the world already plays, so BeginPlay
			 // follows PostInitializeComponents inside the spawn call.
			 Spawn<AWorldTestActor>(TEXT("Spawned"));
		 },
		 {"Construct Spawned", "OnConstruction Spawned", "PostInitializeComponents Spawned", "Component BeginPlay Spawned.Recorder",
		  "BP Spawned.ReceiveBeginPlay()", "BeginPlay Spawned Value=0"}},
		{"deferred: fields set before FinishSpawning are seen by BeginPlay",
		 [](UWorld* InWorld)
		 {
			 InWorld->BeginPlay();
			 const FTransform Transform(FVector(10.f, 0.f, 0.f));
			 // The deferred spawn stops after the constructor: "Construct" is logged before the
			 // step line and "OnConstruction" only from FinishSpawning. No name is given, so the
			 // actor gets one generated from its class, WorldTestActor_0.
			 AWorldTestActor* Actor = InWorld->SpawnActorDeferred<AWorldTestActor>(AWorldTestActor::StaticClass(), Transform);
			 // Value is still 0 when the constructor returns. Setting it between the two calls is
			 // what makes the last line read Value=7 rather than Value=0.
			 Actor->Value = 7;
			 LogStep("value set");
			 Actor->FinishSpawning(Transform);
		 },
		 {"Construct WorldTestActor_0", "Step value set", "OnConstruction WorldTestActor_0", "PostInitializeComponents WorldTestActor_0",
		  "Component BeginPlay WorldTestActor_0.Recorder", "BP WorldTestActor_0.ReceiveBeginPlay()", "BeginPlay WorldTestActor_0 Value=7"}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The fixture has already set up a world before the test body starts, so that one is torn
		// down first. The last case's world is left to the fixture's own TearDown after the body.
		TearDown();
		SetUp();
		Case.Run(World);
		EXPECT_EVENT_LOG({Case.Expected});
	}
}

TEST_F(FWorldTest, WorldBeginPlayDispatchesInListOrderWithTheGameModeAfterThePlacedActors)
{
	AWorldTestActor* First = Spawn<AWorldTestActor>(TEXT("First"));
	// First spawns from inside its own BeginPlay, while the world is still walking its list.
	// Unlike a spawn into a world that has finished beginning play, only the construction lines
	// appear at once.
	First->ClassToSpawnOnBeginPlay = AWorldTestActor::StaticClass();
	Spawn<AWorldTestActor>(TEXT("Second"));
	// Spawned after both actors, so the list runs First, Second, game mode, and the actor made
	// during the walk comes fourth.
	Headless::SpawnGameMode(World, AWorldTestGameMode::StaticClass());
	Headless::FEventLog::Get().Clear();

	World->BeginPlay();

	// The actor spawned by First's BeginPlay joins the end of the list and begins play when the walk gets there.
	EXPECT_EVENT_LOG_OF({EEventKind::Game},
						{"Component BeginPlay First.Recorder", "BeginPlay First Value=0", "Construct WorldTestActor_0",
						 "OnConstruction WorldTestActor_0", "PostInitializeComponents WorldTestActor_0",
						 "Component BeginPlay Second.Recorder", "BeginPlay Second Value=0", "BeginPlay WorldTestGameMode_0",
						 "Component BeginPlay WorldTestActor_0.Recorder", "BeginPlay WorldTestActor_0 Value=0"});
	EXPECT_TRUE(World->HasBegunPlay());
	// The typed lookup on the world and the static lookup through any actor in it must give the
	// same game mode.
	EXPECT_EQ(World->GetAuthGameMode<AWorldTestGameMode>(), UGameplayStatics::GetGameMode(First));
}

TEST_F(FWorldTest, TheFirstUnattachedSceneComponentBecomesTheRootWhenTheClassSetNone)
{
	const FVector SpawnLocation(100.f, 0.f, 0.f);
	AWorldTestUnrootedActor* Unrooted = Spawn<AWorldTestUnrootedActor>(TEXT("Unrooted"), SpawnLocation);
	AWorldTestRootedActor* Rooted = Spawn<AWorldTestRootedActor>(TEXT("Rooted"), SpawnLocation);

	// The child was made first but is attached; its parent's own offset stays on top of the spawn location.
	EXPECT_EQ(Unrooted->GetRootComponent(), Unrooted->Parent);
	// The spawn location (100, 0, 0) plus the parent's relative (0, 0, 50) gives (100, 0, 50). The
	// child adds its own (0, 10, 0) to that, giving (100, 10, 50).
	EXPECT_EQ(Unrooted->GetActorLocation(), FVector(100.f, 0.f, 50.f));
	EXPECT_EQ(Unrooted->Child->GetAttachParent(), Unrooted->Parent);
	EXPECT_EQ(Unrooted->Child->GetComponentLocation(), FVector(100.f, 10.f, 50.f));
	EXPECT_EQ(Unrooted->Parent->GetAttachChildren().Num(), 1);

	EXPECT_EQ(Rooted->GetRootComponent(), Rooted->Chosen);
	// The chosen root has no offset of its own, so here the actor stands exactly at the spawn
	// location.
	EXPECT_EQ(Rooted->GetActorLocation(), SpawnLocation);
	EXPECT_EQ(Rooted->First->GetAttachParent(), Rooted->Chosen);
}

TEST_F(FWorldTest, AnAbstractOrMissingClassSpawnsNothing)
{
	// Both refusals return null and leave the actor list empty, so a caller has to check the
	// result before using it.
	EXPECT_EQ(World->SpawnActor(AAbstractWorldTestActor::StaticClass()), nullptr);
	EXPECT_EQ(World->SpawnActor(nullptr), nullptr);
	EXPECT_EQ(World->GetActors().Num(), 0);
#if !NO_LOGGING
	// Checked only in builds that compile logging in, since the warnings come through the log
	// macros; the null results above hold either way.
	EXPECT_EVENT_LOG({"LogSpawn Warning: SpawnActor failed because class AbstractWorldTestActor is abstract",
					  "LogSpawn Warning: SpawnActor failed because no class was specified"});
#endif
}

TEST_F(FWorldTest, AnActorWhoseBeginPlaySkipsSuperNeverTicksAndItsComponentsNeverBeginPlay)
{
	AWorldTestSkipsSuperActor* Forgetful = Spawn<AWorldTestSkipsSuperActor>(TEXT("Forgetful"));
	// Drops the construction lines. The comparison below is unfiltered, so it also shows that no
	// ReceiveBeginPlay event is raised when the base BeginPlay is skipped.
	Headless::FEventLog::Get().Clear();

	World->BeginPlay();
	RunMarkedFrames(1, 2);

	EXPECT_EVENT_LOG({"BeginPlay without Super Forgetful", "Step Frame 1", "Step Frame 2"});
	// The actor counts as having begun play although its override never reached the base. Its
	// component does not, because the base BeginPlay is what starts the components.
	EXPECT_TRUE(Forgetful->HasActorBegunPlay());
	EXPECT_FALSE(Forgetful->Ticker->HasBegunPlay());
}

TEST_F(FWorldTest, ADestroyFromInsideBeginPlayIsCarriedOutWhenBeginPlayReturns)
{
	AWorldTestActor* Doomed = Spawn<AWorldTestActor>(TEXT("Doomed"));
	Doomed->bDestroySelfOnBeginPlay = true;
	Headless::FEventLog::Get().Clear();

	// Doomed calls Destroy and then records a line. That line coming before "EndPlay Doomed
	// Destroyed" is the proof that the destruction waited for BeginPlay to return.
	World->BeginPlay();

	EXPECT_EVENT_LOG_OF({EEventKind::Game},
						{"Component BeginPlay Doomed.Recorder", "BeginPlay Doomed Value=0", "Destroy called from BeginPlay Doomed",
						 "EndPlay Doomed Destroyed", "Component EndPlay Doomed.Recorder Destroyed"});
	EXPECT_FALSE(IsValid(Doomed));
	EXPECT_EQ(World->GetActors().Num(), 0);
}

// ---- The frame -------------------------------------------------------------------------------------------------

TEST_F(FWorldTest, ActorsTickInListOrderEachFollowedByItsComponentsWithSpawnsAndDestroysDuringThePass)
{
	AWorldTestTickingActor* Spawner = Spawn<AWorldTestTickingActor>(TEXT("Spawner"));
	AWorldTestTickingActor* EarlyVictim = Spawn<AWorldTestTickingActor>(TEXT("EarlyVictim"));
	AWorldTestTickingActor* Killer = Spawn<AWorldTestTickingActor>(TEXT("Killer"));
	AWorldTestTickingActor* LateVictim = Spawn<AWorldTestTickingActor>(TEXT("LateVictim"));
	Spawn<AWorldTestTickingWithComponentActor>(TEXT("Bystander"));
	Spawner->ClassToSpawnOnFirstTick = AWorldTestTickingActor::StaticClass();
	// The list is Spawner, EarlyVictim, Killer, LateVictim, Bystander, so Killer at index 2
	// removes one actor on each side of itself. Bystander thereby moves from index 4 to index 2,
	// and a walk that simply went on to index 3 would pass it by.
	Killer->ActorsToDestroyOnFirstTick = {EarlyVictim, LateVictim};
	World->BeginPlay();
	// Everything was spawned before play began, so the first frame starts with five playing actors
	// and an empty log.
	Headless::FEventLog::Get().Clear();

	RunMarkedFrames(1, 2);

	// The spawned actor ticks later in the same pass; the late victim, destroyed before its turn, never ticks;
	// removing the early victim does not make the pass skip the bystander.
	EXPECT_EVENT_LOG_OF({EEventKind::Game}, {"Step Frame 1",
											 "Tick Spawner",
											 "Construct SpawnedDuringTick",
											 "OnConstruction SpawnedDuringTick",
											 "PostInitializeComponents SpawnedDuringTick",
											 "Component BeginPlay SpawnedDuringTick.Recorder",
											 "BeginPlay SpawnedDuringTick Value=0",
											 "Tick EarlyVictim",
											 "Tick Killer",
											 "EndPlay EarlyVictim Destroyed",
											 "Component EndPlay EarlyVictim.Recorder Destroyed",
											 "EndPlay LateVictim Destroyed",
											 "Component EndPlay LateVictim.Recorder Destroyed",
											 "Tick Bystander",
											 "TickComponent Bystander.Ticker",
											 "Tick SpawnedDuringTick",
											 "Step Frame 2",
											 "Tick Spawner",
											 "Tick Killer",
											 "Tick Bystander",
											 "TickComponent Bystander.Ticker",
											 "Tick SpawnedDuringTick"});
	TArray<FString> Names;
	// Destroyed actors have left the list and the rest keep their relative order, with the actor
	// spawned in the first frame at the end.
	for (const AActor* Actor : World->GetActors())
	{
		Names.Add(Actor->GetName());
	}
	EXPECT_EQ(Names, (TArray<FString>{TEXT("Spawner"), TEXT("Killer"), TEXT("Bystander"), TEXT("SpawnedDuringTick")}));
}

TEST_F(FWorldTest, ATickIntervalWaitsOutTheIntervalAfterTheFirstTick)
{
	AWorldTestTickingActor* Actor = Spawn<AWorldTestTickingActor>(TEXT("Slow"));
	Actor->bRecordTickDelta = true;
	Actor->SetActorTickInterval(0.5f);
	World->BeginPlay();
	Headless::FEventLog::Get().Clear();

	// Eight frames of 0.25 s against an interval of 0.5 s put the ticks on frames 1, 4, 6 and 8.
	// The first gap is 0.75 s and the later ones are 0.5 s, while the recorded deltas are 0.25,
	// 0.25, 0.5 and 0.5.
	RunMarkedFrames(1, 8, 0.25f);

	// The engine's cooldown: the first tick comes at once, a later one once less than a frame of cooldown is
	// left; an interval tick's delta is the time since the previous interval tick (the frame's delta at first).
	EXPECT_EVENT_LOG_OF({EEventKind::Game},
						{"Step Frame 1", "Tick Slow 0.25", "Step Frame 2", "Step Frame 3", "Step Frame 4", "Tick Slow 0.25", "Step Frame 5",
						 "Step Frame 6", "Tick Slow 0.5", "Step Frame 7", "Step Frame 8", "Tick Slow 0.5"});
}

TEST_F(FWorldTest, TheScriptTickIsRaisedOnlyForAContentClassThatOverridesIt)
{
	Headless::TContentClass<AWorldTestTickingActor> ScriptedClass(TEXT("BP_ScriptedTicker"));
	// The base Tick raises the script event before the native override records its own line. So
	// the event line comes first, then the script's line, then "Tick Scripted".
	ScriptedClass.Override(TEXT("ReceiveTick"), [](AWorldTestTickingActor* Self, float /*DeltaSeconds*/)
						   { WorldTest::Record("Script tick " + std::string(*Self->GetName())); });
	Spawn<AWorldTestTickingActor>(TEXT("Native"));
	FActorSpawnParameters SpawnParameters;
	SpawnParameters.Name = FName(TEXT("Scripted"));
	World->SpawnActor<AWorldTestTickingActor>(ScriptedClass, SpawnParameters);
	World->BeginPlay();
	Headless::FEventLog::Get().Clear();

	RunMarkedFrames(1, 1);

	// Native has the same C++ class but no override, so no ReceiveTick line appears for it. The
	// 0.5 is the fixture's default frame time.
	EXPECT_EVENT_LOG({"Step Frame 1", "Tick Native", "BP Scripted.ReceiveTick(0.5)", "Script tick Scripted", "Tick Scripted"});
}

namespace
{
	// One ticker whose content class scripts its tick, counting the script's runs; the log starts empty once the
	// world plays.
	void BeginPlayWithScriptedTicker(UWorld* World, Headless::TContentClass<AWorldTestTickingActor>& ScriptedClass, int32& ScriptTicks)
	{
		// The counter is captured by reference, so the caller's variable has to stay alive for as
		// long as frames run with this class.
		ScriptedClass.Override(TEXT("ReceiveTick"), [&ScriptTicks](AWorldTestTickingActor* /*Self*/, float /*DeltaSeconds*/) { ++ScriptTicks; });
		FActorSpawnParameters SpawnParameters;
		SpawnParameters.Name = FName(TEXT("Scripted"));
		World->SpawnActor<AWorldTestTickingActor>(ScriptedClass, SpawnParameters);
		World->BeginPlay();
		Headless::FEventLog::Get().Clear();
	}
}

// With the log off its text is built only for a listener: the listener hears the same line the log would keep, and
// without either the script still runs.
TEST_F(FWorldTest, WithTheLogOffAListenerStillHearsBlueprintEventsAndTheScriptRunsEitherWay)
{
	Headless::TContentClass<AWorldTestTickingActor> ScriptedClass(TEXT("BP_ScriptedTicker"));
	int32 ScriptTicks = 0;
	BeginPlayWithScriptedTicker(World, ScriptedClass, ScriptTicks);
	Headless::FEventLog& Log = Headless::FEventLog::Get();
	std::vector<std::string> Heard;
	Log.SetRecording(false);
	Log.SetListener([&Heard](const Headless::FEventLogEntry& Entry)
	{
		// The listener is handed the actor's own Game lines too; they are filtered out here so
		// that Heard holds just the script event.
		if (Entry.Kind == EEventKind::BlueprintEvent)
		{
			Heard.push_back(Entry.Text);
		}
	});

	RunFrames(1);
	// From here neither the log nor a listener takes the event text. The script must still run in
	// the next frame, which is why ScriptTicks ends at 2 while Heard holds one line.
	Log.SetListener(nullptr);
	RunFrames(1);
	// The log is a shared instance that outlives this test, so recording is turned back on before
	// leaving.
	Log.SetRecording(true);

	EXPECT_EQ(Heard, (std::vector<std::string>{"BP Scripted.ReceiveTick(0.5)"}));
	EXPECT_EQ(ScriptTicks, 2);
	// Nothing missed while recording was off is filled in afterwards.
	EXPECT_TRUE(Log.Lines({EEventKind::BlueprintEvent}).empty());
}

// A counter takes the Blueprint events by name while the log is off, in place of the listener, which still hears
// everything else; a recording log keeps them as ever and leaves the counter out.
TEST_F(FWorldTest, WithTheLogOffACounterTakesBlueprintEventsByNameAndTheListenerTheRest)
{
	Headless::TContentClass<AWorldTestTickingActor> ScriptedClass(TEXT("BP_ScriptedTicker"));
	int32 ScriptTicks = 0;
	BeginPlayWithScriptedTicker(World, ScriptedClass, ScriptTicks);
	Headless::FEventLog& Log = Headless::FEventLog::Get();
	std::vector<std::string> Heard;
	Log.SetListener([&Heard](const Headless::FEventLogEntry& Entry) { Heard.push_back(Entry.Text); });
	// The counter receives only the function's name, without the actor or the arguments. It writes
	// to the same vector as the listener, so Heard shows how the two interleave.
	Log.SetBlueprintEventCounter([&Heard](const char* FunctionName) { Heard.push_back(std::string("Counted ") + FunctionName); });
	Log.SetRecording(false);

	RunFrames(1);
	// A line added by hand while recording is off still reaches the listener, and it marks the
	// border between the two frames in Heard.
	Log.Add(EEventKind::Game, "Between");
	Log.SetRecording(true);
	RunFrames(1);
	// Both callbacks hold a reference to the local Heard and the log outlives it, so they are
	// removed before the test returns.
	Log.SetListener(nullptr);
	Log.SetBlueprintEventCounter(nullptr);

	// The first frame gives "Counted ReceiveTick" from the counter and "Tick Scripted" from the
	// listener. With recording on again, the second frame's event reaches the listener as full
	// text and the counter stays silent.
	EXPECT_EQ(Heard, (std::vector<std::string>{"Counted ReceiveTick", "Tick Scripted", "Between", "BP Scripted.ReceiveTick(0.5)", "Tick Scripted"}));
	EXPECT_EQ(ScriptTicks, 2);
	EXPECT_EQ(Log.Lines({EEventKind::BlueprintEvent}), (std::vector<std::string>{"BP Scripted.ReceiveTick(0.5)"}));
}

TEST_F(FWorldTest, WhilePausedOnlyWhatTicksWhenPausedRunsAndGameTimeStandsStill)
{
	Spawn<AWorldTestTickingActor>(TEXT("Normal"));
	Spawn<AWorldTestPausedTickActor>(TEXT("PauseProof"));
	Spawn<AWorldTestTimerActor>(TEXT("Timed"));
	// Tickables join the tick by being constructed and leave it when destroyed. As locals they
	// last exactly as long as the test body.
	const WorldTest::FRecordingTickable NormalTickable("Normal", false);
	const WorldTest::FRecordingTickable PauseProofTickable("PauseProof", true);
	World->BeginPlay();
	Headless::FEventLog::Get().Clear();

	RunMarkedFrames(1, 3, 1.f);
	EXPECT_TRUE(UGameplayStatics::SetGamePaused(World, true));
	RunMarkedFrames(4, 2, 1.f);
	// Three running frames and two paused ones of 1 s each: game time stops at 3 while real time
	// goes on to 5. The frame after unpausing brings game time to 4.
	EXPECT_EQ(World->GetTimeSeconds(), 3.0);
	EXPECT_EQ(World->GetRealTimeSeconds(), 5.0);
	EXPECT_TRUE(UGameplayStatics::IsGamePaused(World));
	UGameplayStatics::SetGamePaused(World, false);
	// Frame 6 also shows the order inside a frame: actors tick first, then timers fire, then the
	// tickables run.
	RunMarkedFrames(6, 1, 1.f);

	// The two-second timer, set before the first frame, is due after 3 s of game time: the paused frames move
	// its call from frame 4 to frame 6.
	EXPECT_EVENT_LOG_OF({EEventKind::Game},
						{"Step Frame 1",		"Tick Normal",		  "Tick PauseProof",	 "Tickable Normal", "Tickable PauseProof",
						 "Step Frame 2",		"Tick Normal",		  "Tick PauseProof",	 "Tickable Normal", "Tickable PauseProof",
						 "Step Frame 3",		"Tick Normal",		  "Tick PauseProof",	 "Tickable Normal", "Tickable PauseProof",
						 "Step Frame 4",		"Tick PauseProof",	  "Tickable PauseProof", "Step Frame 5",	"Tick PauseProof",
						 "Tickable PauseProof", "Step Frame 6",		  "Tick Normal",		 "Tick PauseProof", "Timer Timed",
						 "Tickable Normal",		"Tickable PauseProof"});
	EXPECT_EQ(World->GetTimeSeconds(), 4.0);
}

// ---- Destroy ---------------------------------------------------------------------------------------------------

TEST_F(FWorldTest, DestroyEndsPlayThenBroadcastsOnDestroyedThenLeavesTheListAndIsInvalidOnlyOnceItReturns)
{
	AWorldTestActor* Victim = Spawn<AWorldTestActor>(TEXT("Victim"));
	UWorldTestRecorder* Recorder = NewObject<UWorldTestRecorder>(nullptr, FName(TEXT("Recorder")));
	Victim->OnDestroyed.AddDynamic(Recorder, &UWorldTestRecorder::HandleDestroyed);
	// Both handlers record whether the actor is still valid, so the log tells its state in the
	// middle of Destroy as well as afterwards.
	Victim->OnEndPlay.AddDynamic(Recorder, &UWorldTestRecorder::HandleEndPlay);
	World->BeginPlay();
	Headless::FEventLog::Get().Clear();

	const bool bFirst = Victim->Destroy();
	// The pointers can still be read after Destroy because the objects stay in memory until
	// garbage collection; IsValid is what reports that they are finished.
	LogStep(std::string("Destroy returned ") + (bFirst ? "true" : "false") + "; valid " + (IsValid(Victim) ? "yes" : "no") +
			", component valid " + (IsValid(Victim->Recorder) ? "yes" : "no") + ", listed " +
			(World->GetActors().Contains(Victim) ? "yes" : "no"));
	// Destroying again reports true but adds no further EndPlay or OnDestroyed lines.
	const bool bSecond = Victim->Destroy();
	LogStep(std::string("second Destroy returned ") + (bSecond ? "true" : "false"));

	EXPECT_EVENT_LOG({"EndPlay Victim Destroyed", "BP Victim.ReceiveEndPlay(Destroyed)", "OnEndPlay Victim Destroyed valid",
					  "Component EndPlay Victim.Recorder Destroyed", "BP Victim.ReceiveDestroyed()", "OnDestroyed Victim valid",
					  "Step Destroy returned true; valid no, component valid no, listed no", "Step second Destroy returned true"});
}

TEST_F(FWorldTest, DestroyComponentEndsItsPlayAndTakesItOffItsOwner)
{
	AWorldTestActor* Owner = Spawn<AWorldTestActor>(TEXT("Owner"));
	World->BeginPlay();
	Headless::FEventLog::Get().Clear();

	Owner->Recorder->DestroyComponent();

	EXPECT_EVENT_LOG({"Component EndPlay Owner.Recorder Destroyed"});
	// The owner's Recorder field still points at the destroyed component, so code holding such a
	// pointer has to test it with IsValid. A lookup by class no longer finds it.
	EXPECT_FALSE(IsValid(Owner->Recorder));
	EXPECT_FALSE(Owner->Recorder->IsRegistered());
	EXPECT_EQ(Owner->FindComponentByClass<UWorldTestComponent>(), nullptr);
}

// ---- Components ------------------------------------------------------------------------------------------------

TEST_F(FWorldTest, AContentClassesComponentsAreOwnedRegisteredAndAttachedLikeNativeOnes)
{
	Headless::TContentClass<AWorldTestActor> UnrootedClass(TEXT("BP_MeshOnly"));
	// The native class has only a non-scene component, so Mesh is the sole candidate for the root
	// and becomes it.
	UnrootedClass.Component<USceneComponent>(TEXT("Mesh"));
	Headless::TContentClass<AWorldTestRootedActor> RootedClass(TEXT("BP_Rooted"));
	RootedClass.Component<USceneComponent>(TEXT("Extra"));

	AActor* MeshOnly = World->SpawnActor(UnrootedClass, &FTransform::Identity);
	AWorldTestRootedActor* Rooted = World->SpawnActor<AWorldTestRootedActor>(RootedClass, FVector(0.f, 0.f, 20.f), FRotator::ZeroRotator);

	USceneComponent* Mesh = Cast<USceneComponent>(MeshOnly->GetDefaultSubobjectByName(FName(TEXT("Mesh"))));
	// An assertion rather than an expectation, because the following checks dereference the
	// pointer.
	ASSERT_NE(Mesh, nullptr);
	EXPECT_EQ(MeshOnly->GetRootComponent(), Mesh);
	EXPECT_TRUE(Mesh->IsRegistered());
	EXPECT_EQ(MeshOnly->GetComponentByClass(USceneComponent::StaticClass()), Mesh);

	USceneComponent* Extra = Cast<USceneComponent>(Rooted->GetDefaultSubobjectByName(FName(TEXT("Extra"))));
	ASSERT_NE(Extra, nullptr);
	// The content class names no parent for Extra, and it ends up under the root the native
	// constructor chose. With no offset of its own it sits at the spawn location, 20 up.
	EXPECT_EQ(Extra->GetAttachParent(), Rooted->Chosen);
	EXPECT_EQ(Extra->GetComponentLocation(), FVector(0.f, 0.f, 20.f));
	TInlineComponentArray<USceneComponent*> SceneComponents(Rooted);
	// Native components come first in creation order, followed by the one the content class adds.
	EXPECT_EQ(SceneComponents, (TArray<USceneComponent*>{Rooted->First, Rooted->Chosen, Extra}));
}

TEST_F(FWorldTest, AComponentRegisteredAfterItsOwnerBeganPlayBeginsPlayAtOnce)
{
	AWorldTestActor* Owner = Spawn<AWorldTestActor>(TEXT("Owner"));
	World->BeginPlay();
	Headless::FEventLog::Get().Clear();

	UWorldTestTickingComponent* Late = NewObject<UWorldTestTickingComponent>(Owner, FName(TEXT("Late")));
	// Creating the component with the actor as its outer is enough for the actor to find it.
	// BeginPlay waits for RegisterComponent, and from then on it also ticks.
	EXPECT_EQ(Owner->FindComponentByClass<UWorldTestTickingComponent>(), Late);
	Late->RegisterComponent();
	RunFrames(1);

	EXPECT_EVENT_LOG({"Component BeginPlay Owner.Late", "TickComponent Owner.Late"});
}
