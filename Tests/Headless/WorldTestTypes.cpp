/*
 * These test types turn engine callbacks into lines of text: each override appends to the shared
 * event log through one helper, so tests can compare a single ordered list. Whether a line is
 * recorded before or after the Super call decides where it falls among the lines the base class
 * causes, so moving either changes what the tests see. Tests steer the actors by setting fields
 * before play begins, and BeginPlay or the first Tick then acts on them. The tests compare the
 * exact wording, so a changed line has to be changed there too.
 */
#include "WorldTestTypes.h"

#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Headless/EventLog.h"
#include "Headless/Reflection.h"
#include "TimerManager.h"

namespace WorldTest
{
	// Has to be true before a game instance creates its subsystems, because it is read when each
	// one is asked whether it should exist. The fixture's TearDown sets it back to false.
	bool bMakeTestSubsystems = false;

	// The Game kind is what lets a test filter out Blueprint event lines and compare these alone.
	void Record(const std::string& Line)
	{
		Headless::FEventLog::Get().Add(Headless::EEventKind::Game, Line);
	}

	// Gives short text such as "0.25", where std::to_string would give "0.250000".
	std::string Describe(float Value)
	{
		return Headless::DescribeFloat(Value, true);
	}

	// Takes the bare enumerator name from reflection, so EEndPlayReason::Destroyed reads
	// "Destroyed".
	std::string Describe(EEndPlayReason::Type Reason)
	{
		return std::string(*StaticEnum<EEndPlayReason::Type>()->GetNameStringByValue(int64(Reason)));
	}

	FRecordingTickable::FRecordingTickable(const char* InName, bool bInTickableWhenPaused)
		: Name(InName)
		, bTickableWhenPaused(bInTickableWhenPaused)
	{
	}

	void FRecordingTickable::Tick(float /*DeltaTime*/)
	{
		Record("Tickable " + Name);
	}
}

namespace
{
	// The object must not be null; it is dereferenced without a check.
	std::string NameOf(const UObject* Object)
	{
		return std::string(*Object->GetName());
	}

	// Reflected class names lack the C++ prefix, so UWorldTestSubsystemA reads
	// "WorldTestSubsystemA".
	std::string ClassNameOf(const UObject* Object)
	{
		return std::string(*Object->GetClass()->GetName());
	}
}

// ---- Components ----------------------------------------------------------------------------------------------

UWorldTestComponent::UWorldTestComponent()
{
	PrimaryComponentTick.bCanEverTick = false;
}

// Needs an owner, as both names are read unconditionally. A component Late on the actor Owner
// gives "Owner.Late".
std::string UWorldTestComponent::Label() const
{
	return NameOf(GetOwner()) + "." + NameOf(this);
}

void UWorldTestComponent::BeginPlay()
{
	Super::BeginPlay();
	WorldTest::Record("Component BeginPlay " + Label());
}

void UWorldTestComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// Recorded ahead of Super, the reverse of BeginPlay, so the line comes before anything the
	// base does to end play.
	WorldTest::Record("Component EndPlay " + Label() + " " + WorldTest::Describe(EndPlayReason));
	Super::EndPlay(EndPlayReason);
}

void UWorldTestComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	WorldTest::Record("TickComponent " + Label());
}

UWorldTestTickingComponent::UWorldTestTickingComponent()
{
	// Runs after the base constructor, which turned ticking off, so this value is the one that
	// stands.
	PrimaryComponentTick.bCanEverTick = true;
}

// ---- Actors --------------------------------------------------------------------------------------------------

AWorldTestActor::AWorldTestActor()
{
	Recorder = CreateDefaultSubobject<UWorldTestComponent>(TEXT("Recorder"));
	// The class default object runs this constructor too. Without the check its line would turn up
	// in the log although no test had spawned anything.
	if (!IsTemplate())
	{
		WorldTest::Record("Construct " + NameOf(this));
	}
}

void AWorldTestActor::OnConstruction(const FTransform& Transform)
{
	Super::OnConstruction(Transform);
	WorldTest::Record("OnConstruction " + NameOf(this));
}

void AWorldTestActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	WorldTest::Record("PostInitializeComponents " + NameOf(this));
}

void AWorldTestActor::BeginPlay()
{
	// Super begins play on the components and raises the Blueprint event, which is why both of
	// those lines come before this actor's own.
	Super::BeginPlay();
	WorldTest::Record("BeginPlay " + NameOf(this) + " Value=" + std::to_string(Value));
	if (ClassToSpawnOnBeginPlay)
	{
		// With no name given, the spawned actor takes a generated one, such as WorldTestActor_0.
		GetWorld()->SpawnActor<AActor>(ClassToSpawnOnBeginPlay, FActorSpawnParameters());
	}
	if (bDestroySelfOnBeginPlay)
	{
		// Called before recording, so the log shows whether EndPlay ran inside the call or only
		// after BeginPlay returned.
		Destroy();
		WorldTest::Record("Destroy called from BeginPlay " + NameOf(this));
	}
}

void AWorldTestActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	// Appended rather than " " + ...: GCC 12 misreads a short prefix inserted into a temporary as an overlapping copy.
	std::string Line = "Tick " + NameOf(this);
	if (bRecordTickDelta)
	{
		Line += " ";
		Line += WorldTest::Describe(DeltaSeconds);
	}
	WorldTest::Record(Line);
	if (bHasTicked)
	{
		return;
	}
	// Set before the actions below, which therefore happen once per actor; later ticks only record
	// their line.
	bHasTicked = true;
	if (ClassToSpawnOnFirstTick)
	{
		FActorSpawnParameters SpawnParameters;
		// A fixed name the tests can expect. An object's name must be unique within its level, so
		// only one actor per world should be set to spawn here.
		SpawnParameters.Name = FName(TEXT("SpawnedDuringTick"));
		GetWorld()->SpawnActor<AActor>(ClassToSpawnOnFirstTick, SpawnParameters);
	}
	// Runs inside this actor's own tick, so the world's list shrinks while it is being walked.
	// Entries must not be null.
	for (AActor* Actor : ActorsToDestroyOnFirstTick)
	{
		Actor->Destroy();
	}
}

void AWorldTestActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// Recorded before Super, so it precedes the Blueprint event, the OnEndPlay broadcast and the
	// components' own EndPlay lines.
	WorldTest::Record("EndPlay " + NameOf(this) + " " + WorldTest::Describe(EndPlayReason));
	Super::EndPlay(EndPlayReason);
}

AWorldTestTickingActor::AWorldTestTickingActor()
{
	PrimaryActorTick.bCanEverTick = true;
}

AWorldTestTickingWithComponentActor::AWorldTestTickingWithComponentActor()
{
	// The inherited Recorder does not tick, so this component is the only source of TickComponent
	// lines here.
	Ticker = CreateDefaultSubobject<UWorldTestTickingComponent>(TEXT("Ticker"));
}

AWorldTestPausedTickActor::AWorldTestPausedTickActor()
{
	// Adds to the base constructor's bCanEverTick, which is still needed for the actor to tick at
	// all.
	PrimaryActorTick.bTickEvenWhenPaused = true;
}

void AWorldTestTimerActor::BeginPlay()
{
	Super::BeginPlay();
	GetWorldTimerManager().SetTimer(TimerHandle, this, &AWorldTestTimerActor::OnTimer, 2.f, true);
}

void AWorldTestTimerActor::OnTimer()
{
	WorldTest::Record("Timer " + NameOf(this));
}

void AWorldTestSkipsSuperActor::BeginPlay()
{
	// Bypasses AWorldTestActor::BeginPlay as well, so Value is not logged and the spawn and
	// destroy settings for BeginPlay have no effect.
	WorldTest::Record("BeginPlay without Super " + NameOf(this));
}

AWorldTestUnrootedActor::AWorldTestUnrootedActor()
{
	// Created before its parent on purpose of order: a root picked by creation order alone would
	// be this one, so the pick has to look at attachment.
	Child = CreateDefaultSubobject<USceneComponent>(TEXT("Child"));
	Parent = CreateDefaultSubobject<USceneComponent>(TEXT("Parent"));
	Child->SetupAttachment(Parent);
	Child->SetRelativeLocation(FVector(0.f, 10.f, 0.f));
	Parent->SetRelativeLocation(FVector(0.f, 0.f, 50.f));
}

AWorldTestRootedActor::AWorldTestRootedActor()
{
	First = CreateDefaultSubobject<USceneComponent>(TEXT("First"));
	Chosen = CreateDefaultSubobject<USceneComponent>(TEXT("Chosen"));
	// Set explicitly to the second component, so that picking the first one made would give a
	// different root.
	RootComponent = Chosen;
	First->SetupAttachment(Chosen);
}

void AWorldTestGameMode::BeginPlay()
{
	Super::BeginPlay();
	WorldTest::Record("BeginPlay " + NameOf(this));
}

// ---- Delegate handlers ---------------------------------------------------------------------------------------

void UWorldTestRecorder::HandleDestroyed(AActor* DestroyedActor)
{
	// Validity is read inside the handler because the answer changes once Destroy has returned.
	WorldTest::Record("OnDestroyed " + NameOf(DestroyedActor) + (IsValid(DestroyedActor) ? " valid" : " invalid"));
}

void UWorldTestRecorder::HandleEndPlay(AActor* Actor, EEndPlayReason::Type EndPlayReason)
{
	WorldTest::Record("OnEndPlay " + NameOf(Actor) + " " + WorldTest::Describe(EndPlayReason) + (IsValid(Actor) ? " valid" : " invalid"));
}

// ---- Subsystems ----------------------------------------------------------------------------------------------

UWorldTestSubsystem::UWorldTestSubsystem()
{
	if (!IsTemplate())
	{
		// Tells whether a game instance could already be reached while the constructor was
		// running.
		WorldTest::Record("Subsystem " + ClassNameOf(this) + " made" +
						  (GetGameInstance() ? " inside the game instance" : " without a game instance"));
	}
}

bool UWorldTestSubsystem::ShouldCreateSubsystem(UObject* /*Outer*/) const
{
	return WorldTest::bMakeTestSubsystems;
}

void UWorldTestSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
	Super::Initialize(Collection);
	// Comes before the "initialised" line, so a subsystem pulled in as a dependency logs its own
	// start first: C is initialised before B reports that it is.
	InitializeDependencies(Collection);
	WorldTest::Record("Subsystem " + ClassNameOf(this) + " initialised");
}

void UWorldTestSubsystem::Deinitialize()
{
	WorldTest::Record("Subsystem " + ClassNameOf(this) + " deinitialised");
	Super::Deinitialize();
}

void UWorldTestSubsystemA::InitializeDependencies(FSubsystemCollectionBase& /*Collection*/)
{
	// A plain lookup that does not ask for B to be created, so the answer depends on whether B
	// exists by now.
	const bool bFoundB = GetGameInstance()->GetSubsystem<UWorldTestSubsystemB>() != nullptr;
	WorldTest::Record(std::string("Subsystem WorldTestSubsystemA sees B: ") + (bFoundB ? "yes" : "no"));
}

void UWorldTestSubsystemB::InitializeDependencies(FSubsystemCollectionBase& Collection)
{
	// Asks the collection to bring C up now, even if its turn has not come. The next line checks
	// that the game instance hands out that same object, and a null C counts as "no".
	UWorldTestSubsystemC* C = Collection.InitializeDependency<UWorldTestSubsystemC>();
	const bool bFoundC = C && GetGameInstance()->GetSubsystem<UWorldTestSubsystemC>() == C;
	WorldTest::Record(std::string("Subsystem WorldTestSubsystemB sees C: ") + (bFoundC ? "yes" : "no"));
}
