/*
 * Moves, spawns, reshapes and destroys actors with collision primitives, then compares the overlap
 * events they raise, line by line, with an expected list. ListenTo binds recorders to an actor's
 * component and actor delegates, and each handler appends a line to the log that GameLines reads
 * back. BeginLines, EndLines and Join build the expected lists, so both the events and their order
 * are checked. Handlers have to be bound before the action under test, and the log is cleared
 * after set-up so that events from bringing the scene about do not count.
 */
#include "ComponentTestTypes.h"
#include "CorePrinters.h"
#include "WorldTestFixture.h"
#include "Engine/CollisionProfile.h"
#include <functional>

namespace
{
	using Headless::Testing::FLines;

	std::string NameOf(const UObject* Object)
	{
		return Object ? std::string(*Object->GetName()) : "None";
	}

	// Adds a suffix that BeginLines and EndLines never produce, so a component event handed an
	// actor that is no longer valid fails the comparison without a check of its own.
	std::string Validity(const AActor* Actor)
	{
		return IsValid(Actor) ? "" : " (invalid)";
	}

	// Binds a content-made recorder, so the delegates run a real UFUNCTION binding, as game handlers do.
	template <typename TDelegate, typename TLambda> void Bind(TDelegate& Delegate, const std::string& Label, TLambda&& Body)
	{
		Headless::TContentClass<UObject> RecorderClass(*FString::Printf(TEXT("OverlapRecorder_%s"), Label.c_str()));
		RecorderClass.Override(TEXT("Handle"), std::forward<TLambda>(Body));
		UObject* Recorder = Headless::Testing::MakeRecorder(FString(Label.c_str()), RecorderClass);
		FScriptDelegate Binding;
		Binding.BindUFunction(Recorder, FName(TEXT("Handle")));
		Delegate.Add(Binding);
	}

	// One line per event: "<Event> <this side> <other side>", component events first, then the actors'.
	void ListenTo(AActor* Actor)
	{
		// The name read here serves the labels alone; the handlers ask the actors for their names
		// again when an event arrives.
		const std::string Name = NameOf(Actor);
		// The component delegates are taken from the root, so an actor passed here needs a
		// primitive component as its root; CastChecked stops on anything else. Events of other
		// components on the actor are not recorded on the component side.
		UPrimitiveComponent* Root = CastChecked<UPrimitiveComponent>(Actor->GetRootComponent());
		Bind(Root->OnComponentBeginOverlap, Name + "_CompBegin",
			 [](UObject*, UPrimitiveComponent* Overlapped, AActor* Other, UPrimitiveComponent*, int32, bool, const FHitResult&)
			 { WorldTest::Record("Begin " + NameOf(Overlapped->GetOwner()) + " " + NameOf(Other) + Validity(Other)); });
		Bind(Root->OnComponentEndOverlap, Name + "_CompEnd",
			 [](UObject*, UPrimitiveComponent* Overlapped, AActor* Other, UPrimitiveComponent*, int32)
			 { WorldTest::Record("End " + NameOf(Overlapped->GetOwner()) + " " + NameOf(Other) + Validity(Other)); });
		Bind(Actor->OnActorBeginOverlap, Name + "_ActorBegin", [](UObject*, AActor* Overlapped, AActor* Other)
			 { WorldTest::Record("ActorBegin " + NameOf(Overlapped) + " " + NameOf(Other)); });
		Bind(Actor->OnActorEndOverlap, Name + "_ActorEnd", [](UObject*, AActor* Overlapped, AActor* Other)
			 { WorldTest::Record("ActorEnd " + NameOf(Overlapped) + " " + NameOf(Other)); });
	}

	// A is the side whose move or update brought the pair about, and its line comes first at both
	// levels. BeginLines("Walker", "Volume") gives "Begin Walker Volume", "Begin Volume Walker",
	// "ActorBegin Walker Volume", "ActorBegin Volume Walker". Swapping the arguments therefore
	// states that the other actor found the overlap.
	FLines BeginLines(const std::string& A, const std::string& B)
	{
		return {"Begin " + A + " " + B, "Begin " + B + " " + A, "ActorBegin " + A + " " + B, "ActorBegin " + B + " " + A};
	}

	FLines EndLines(const std::string& A, const std::string& B)
	{
		return {"End " + A + " " + B, "End " + B + " " + A, "ActorEnd " + A + " " + B, "ActorEnd " + B + " " + A};
	}

	FLines Join(std::initializer_list<FLines> Pieces)
	{
		FLines Lines;
		for (const FLines& Piece : Pieces)
		{
			Lines.insert(Lines.end(), Piece.begin(), Piece.end());
		}
		return Lines;
	}

	const FVector Far(1000.f, 0.f, 0.f);
}

class FOverlapTest : public FWorldTest
{
public:
	// A box volume at the origin and a sphere walker, both listened to, play begun.
	void SetUpPair(const FVector& WalkerLocation)
	{
		Volume = Spawn<AComponentTestBoxActor>(TEXT("Volume"));
		Walker = Spawn<AComponentTestSphereActor>(TEXT("Walker"), WalkerLocation);
		// Play begins before the handlers are bound and the log is emptied last. A walker placed
		// at the origin thus starts out already overlapping the volume with nothing logged, which
		// the tests about ending a pair rely on.
		BeginPlay();
		ListenTo(Volume);
		ListenTo(Walker);
		ClearLog();
	}

	AComponentTestBoxActor* Volume = nullptr;
	AComponentTestSphereActor* Walker = nullptr;
};

TEST_F(FOverlapTest, TurningCollisionOnBeginsAtOnceForAnActorAlreadyInside)
{
	Volume = Spawn<AComponentTestBoxActor>(TEXT("Volume"));
	// Switched off before play begins, so the walker standing in the same place forms no pair yet.
	Volume->Box->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	Walker = Spawn<AComponentTestSphereActor>(TEXT("Walker"));
	BeginPlay();
	ListenTo(Volume);
	ListenTo(Walker);
	ClearLog();

	// Neither actor moves here: the change of collision mode itself makes the box look for
	// overlaps. That is why the volume is named first in the expected lines.
	Volume->Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);

	EXPECT_EQ(GameLines(), BeginLines("Volume", "Walker"));
	EXPECT_TRUE(Volume->IsOverlappingActor(Walker));
}

TEST_F(FOverlapTest, MovingInAndOutBeginsAndEndsOnBothSides)
{
	SetUpPair(Far);

	Walker->SetActorLocation(FVector(40.f, 0.f, 0.f));
	// Taken between the two moves, because the pair is gone again once the walker is back at Far.
	TArray<AActor*> Inside;
	Volume->GetOverlappingActors(Inside);
	Walker->SetActorLocation(Far);

	EXPECT_EQ(GameLines(), Join({BeginLines("Walker", "Volume"), EndLines("Walker", "Volume")}));
	EXPECT_EQ(Inside, TArray<AActor*>({Walker}));
	EXPECT_FALSE(Volume->IsOverlappingActor(Walker));
}

TEST_F(FOverlapTest, PairsOverlapOnlyWhenBothGenerateEventsAndTheWeakerResponseIsOverlap)
{
	struct FCase
	{
		const char* Name;
		std::function<void(UPrimitiveComponent* Volume, UPrimitiveComponent* Walker)> Setup;
		bool bOverlaps;
	};
	// Responses rank ignore, overlap, block from weakest to strongest, and the weaker of the two
	// sides decides. Block against overlap gives overlap, while block against block stays block
	// and so makes no overlap. The physics-only case drops out because such a body takes no part
	// in queries.
	const FCase Cases[] = {
		{"both overlap", [](UPrimitiveComponent*, UPrimitiveComponent*) {}, true},
		{"block against overlap", [](UPrimitiveComponent* V, UPrimitiveComponent*) { V->SetCollisionResponseToAllChannels(ECR_Block); }, true},
		{"block against block",
		 [](UPrimitiveComponent* V, UPrimitiveComponent* W)
		 {
			 V->SetCollisionResponseToAllChannels(ECR_Block);
			 W->SetCollisionResponseToAllChannels(ECR_Block);
		 },
		 false},
		{"ignore against overlap", [](UPrimitiveComponent*, UPrimitiveComponent* W) { W->SetCollisionResponseToAllChannels(ECR_Ignore); }, false},
		{"no overlap events", [](UPrimitiveComponent*, UPrimitiveComponent* W) { W->SetGenerateOverlapEvents(false); }, false},
		{"physics only", [](UPrimitiveComponent* V, UPrimitiveComponent*) { V->SetCollisionEnabled(ECollisionEnabled::PhysicsOnly); }, false},
	};
	BeginPlay();
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The volume is spawned at x = 2000 and the walker at x = 1000, well apart, so Setup has
		// changed the components before the walker's move first brings them together.
		AComponentTestBoxActor* CaseVolume = World->SpawnActor<AComponentTestBoxActor>(AComponentTestBoxActor::StaticClass(), Far * 2.f, FRotator::ZeroRotator);
		AComponentTestSphereActor* CaseWalker = World->SpawnActor<AComponentTestSphereActor>(AComponentTestSphereActor::StaticClass(), Far, FRotator::ZeroRotator);
		Case.Setup(CaseVolume->Box, CaseWalker->Sphere);
		CaseWalker->SetActorLocation(Far * 2.f);
		EXPECT_EQ(CaseVolume->IsOverlappingActor(CaseWalker), Case.bOverlaps);
		EXPECT_EQ(CaseWalker->IsOverlappingActor(CaseVolume), Case.bOverlaps);
		// The next case spawns its volume at the same place, so actors left over from this one
		// would be in its way.
		CaseVolume->Destroy();
		CaseWalker->Destroy();
	}
}

TEST_F(FOverlapTest, SkeletalMeshesDoNotGenerateOverlapEventsByDefault)
{
	Volume = Spawn<AComponentTestBoxActor>(TEXT("Volume"));
	AComponentTestSkeletalActor* Skeletal = Spawn<AComponentTestSkeletalActor>(TEXT("Skeletal"), Far);
	// Gives the mesh a box from -20 to 20 on each axis, so that it has an extent to overlap with
	// once it stands at the origin.
	Headless::SetMeshBounds(Skeletal->Mesh, FBox(FVector(-20.f), FVector(20.f)));
	// Blocking against the box's overlap response would make a pair, as in the "block against
	// overlap" case, so the missing overlap below comes down to the event flag.
	Skeletal->Mesh->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
	BeginPlay();

	Skeletal->SetActorLocation(FVector::ZeroVector);
	// Kept in a variable because the flag is changed before the expectations run.
	const bool bDefaultOverlaps = Volume->IsOverlappingActor(Skeletal);
	Skeletal->Mesh->SetGenerateOverlapEvents(true);
	// The mesh does not move again; changing its collision mode makes it look for overlaps where
	// it stands, now with events turned on.
	Skeletal->Mesh->SetCollisionEnabled(ECollisionEnabled::QueryOnly);

	EXPECT_FALSE(bDefaultOverlaps);
	EXPECT_TRUE(Volume->IsOverlappingActor(Skeletal));
}

TEST_F(FOverlapTest, HandlersBoundInBeginPlaySeeTheInitialOverlapsOfASpawn)
{
	SetUpPair(Far);
	Headless::TContentClass<AComponentTestSphereActor> LateClass(TEXT("BP_LateWalker"));
	// Listening starts inside the actor's own begin play, so the handlers can see the initial
	// overlaps only if those are reported after it has run. The walker waits at Far and adds no
	// lines.
	LateClass.Override(TEXT("ReceiveBeginPlay"), [](AComponentTestSphereActor* Self) { ListenTo(Self); });

	FActorSpawnParameters SpawnParameters;
	SpawnParameters.Name = FName(TEXT("Late"));
	World->SpawnActor<AComponentTestSphereActor>(LateClass, FVector::ZeroVector, FRotator::ZeroRotator, SpawnParameters);

	EXPECT_EQ(GameLines(), BeginLines("Late", "Volume"));
}

TEST_F(FOverlapTest, AnActorBeingSpawnedAwayFromTheOriginBeginsItsOverlapsOnlyWhenItsSpawnFinishes)
{
	SetUpPair(Far);
	Headless::TContentClass<AComponentTestSphereActor> LateClass(TEXT("BP_LateWalker"));
	LateClass.Override(TEXT("ReceiveBeginPlay"), [](AComponentTestSphereActor* Self) { ListenTo(Self); });
	const FTransform Inside(FVector(40.f, 0.f, 0.f));

	FActorSpawnParameters SpawnParameters;
	SpawnParameters.Name = FName(TEXT("Late"));
	World->SpawnActor<AComponentTestSphereActor>(LateClass, Inside, SpawnParameters);
	// This one has the plain class, so it does not listen to itself: the test binds it by hand
	// between the deferred spawn and FinishSpawning. It gets no fixed name either, hence NameOf in
	// the expected lines.
	AComponentTestSphereActor* Deferred = World->SpawnActorDeferred<AComponentTestSphereActor>(AComponentTestSphereActor::StaticClass(), Inside);
	// Holds the lines of Late alone, which shows that the deferred actor, though already placed at
	// x = 40 inside the volume, has begun nothing yet. Finishing it then begins the pair with the
	// volume first and the one with Late second.
	const FLines BeforeFinish = GameLines();
	ListenTo(Deferred);
	Deferred->FinishSpawning(Inside);

	EXPECT_EQ(BeforeFinish, BeginLines("Late", "Volume"));
	EXPECT_EQ(GameLines(), Join({BeginLines("Late", "Volume"), BeginLines(NameOf(Deferred), "Volume"), BeginLines(NameOf(Deferred), "Late")}));
}

TEST_F(FOverlapTest, SeveralBeginAtOnceInTheWorldsListOrder)
{
	Volume = Spawn<AComponentTestBoxActor>(TEXT("Volume"));
	Volume->Box->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	AComponentTestSphereActor* First = Spawn<AComponentTestSphereActor>(TEXT("First"), FVector(20.f, 0.f, 0.f));
	AComponentTestSphereActor* Second = Spawn<AComponentTestSphereActor>(TEXT("Second"), FVector(-20.f, 0.f, 0.f));
	BeginPlay();
	ListenTo(Volume);
	// Second is bound ahead of First although it was spawned after it, so the expected order,
	// First and then Second, cannot come from the order of binding.
	ListenTo(Second);
	ListenTo(First);
	ClearLog();

	Volume->Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);

	EXPECT_EQ(GameLines(), Join({BeginLines("Volume", "First"), BeginLines("Volume", "Second")}));
}

TEST_F(FOverlapTest, DestroyEndsOverlapsWhileTheActorIsStillValid)
{
	SetUpPair(FVector::ZeroVector);
	ASSERT_TRUE(Volume->IsOverlappingActor(Walker));

	// The volume's end handler receives the walker as the other actor, so its line would carry the
	// " (invalid)" suffix if the walker were already invalid by then.
	Walker->Destroy();

	EXPECT_EQ(GameLines(), EndLines("Walker", "Volume"));
	EXPECT_FALSE(Volume->IsOverlappingActor(Walker));
}

TEST_F(FOverlapTest, TurningActorCollisionOffEndsItsOverlaps)
{
	SetUpPair(FVector::ZeroVector);

	Volume->SetActorEnableCollision(false);
	// The walker is still inside the box after this move, but the pair has already ended from the
	// volume's side and must neither begin nor end again.
	Walker->SetActorLocation(FVector(10.f, 0.f, 0.f));

	EXPECT_EQ(GameLines(), EndLines("Volume", "Walker"));
}

// A crowd gathered between the volumes leaves, then walkers cross the ground it left: the cells that empty go from
// the broad phase's map while the volumes' cells stay, so every volume on a walker's way must still be found, once,
// in the order it is reached. Each volume lies within one cell, so one whose cell the map lost would go unseen.
TEST_F(FOverlapTest, WalkersCrossingOpenGroundFindEveryVolumeOnTheirWay)
{
	constexpr int32 NumRows = 20;
	constexpr int32 VolumesPerRow = 20;
	constexpr double Spacing = 512.0;
	constexpr double InCell = 128.0;
	// A walker stands on a volume for one step, and is clear of it on the steps either side.
	constexpr int32 StepsPerVolume = 6;
	// One spacing of approach, 20 volumes and one step more: 21 * 6 + 1 = 127 steps. The last
	// volume, column 19, is entered at step 120 and left at step 121.
	constexpr int32 NumSteps = (VolumesPerRow + 1) * StepsPerVolume + 1;
	const auto VolumeName = [](int32 Row, int32 Column) { return "Volume" + std::to_string(Row) + "_" + std::to_string(Column); };
	const auto WalkerName = [](int32 Row) { return "Walker" + std::to_string(Row); };
	const auto Along = [](int32 Row, double X) { return FVector(X + InCell, double(Row) * Spacing + InCell, 0.0); };
	// Step 0 lies one spacing before column 0 and step 6 exactly on it. A step covers 512 / 6,
	// about 85 units, so step 7 has already left that volume.
	const auto WalkerAt = [Along](int32 Row, int32 StepIndex) { return Along(Row, (double(StepIndex) / StepsPerVolume - 1.0) * Spacing); };
	TArray<AActor*> Crowd;
	for (int32 Row = 0; Row < NumRows; ++Row)
	{
		for (int32 Column = 0; Column < VolumesPerRow; ++Column)
		{
			// The half column puts crowd members midway between volumes, 256 units from the
			// nearest one in their row.
			Crowd.Add(Spawn<AComponentTestSphereActor>(*FString::Printf(TEXT("Crowd%d_%d"), Row, Column), Along(Row, (double(Column) + 0.5) * Spacing)));
			Spawn<AComponentTestBoxActor>(*FString(VolumeName(Row, Column).c_str()), Along(Row, double(Column) * Spacing));
		}
	}
	TArray<AComponentTestSphereActor*> Walkers;
	for (int32 Row = 0; Row < NumRows; ++Row)
	{
		Walkers.Add(Spawn<AComponentTestSphereActor>(*FString(WalkerName(Row).c_str()), WalkerAt(Row, 0)));
	}
	BeginPlay();
	for (AActor* Member : Crowd)
	{
		Member->Destroy();
	}
	for (AComponentTestSphereActor* Walker : Walkers)
	{
		// The volumes are not listened to, so a pair logs two lines for its begin and two for its
		// end, all from the walker's side.
		ListenTo(Walker);
	}
	ClearLog();

	FLines Expected;
	// All the walkers take a step before any takes the next, so the expected lines run by step
	// first and by row within it.
	for (int32 StepIndex = 1; StepIndex <= NumSteps; ++StepIndex)
	{
		for (int32 Row = 0; Row < NumRows; ++Row)
		{
			Walkers[Row]->SetActorLocation(WalkerAt(Row, StepIndex));
			// Integer division gives the column last reached: step 12 gives 12 / 6 - 1 = 1 with
			// remainder 0, a begin, and step 13 gives the same column with remainder 1, its end.
			// Steps 1 to 5 give column -1, and steps 126 and 127 give column 20, which does not
			// exist.
			const int32 Column = StepIndex / StepsPerVolume - 1;
			if (Column < 0 || Column >= VolumesPerRow || StepIndex % StepsPerVolume > 1)
			{
				continue;
			}
			const std::string Walker = WalkerName(Row);
			const std::string Volume = VolumeName(Row, Column);
			const FLines Lines = StepIndex % StepsPerVolume == 0 ? FLines{"Begin " + Walker + " " + Volume, "ActorBegin " + Walker + " " + Volume}
																 : FLines{"End " + Walker + " " + Volume, "ActorEnd " + Walker + " " + Volume};
			Expected.insert(Expected.end(), Lines.begin(), Lines.end());
		}
	}

	EXPECT_EQ(GameLines(), Expected);
}

namespace
{
	// A few small steps on the spot: enough for the walker to answer its moves from what it found around it.
	void StandAbout(AActor* Walker, const FVector& Spot)
	{
		// The last step leaves the walker one unit off the spot, so a later move to two units off
		// is a real change of place.
		for (const float Step : {1.f, 2.f, 1.f})
		{
			Walker->SetActorLocation(Spot + FVector(Step, 0.f, 0.f));
		}
	}

	const FVector Beside(100.f, 0.f, 0.f);
}

// A walker standing about answers its moves from what it found around it before: a newcomer that walked in since
// must still count. The newcomer's own move begins the pair; the walker's next move must not end it.
TEST_F(FOverlapTest, AWalkerStandingAboutKeepsTheOverlapOfANewcomerThatWalkedUpToIt)
{
	SetUpPair(Beside);
	// Taken away before the walker stands about, so that what the walker finds around it does not
	// include the volume.
	Volume->SetActorLocation(Far);
	StandAbout(Walker, Beside);
	ClearLog();

	// The volume arrives at x = 140, 39 units from the walker at x = 101. The walker's own move
	// then finds the pair already made and must log nothing.
	Volume->SetActorLocation(Beside + FVector(40.f, 0.f, 0.f));
	Walker->SetActorLocation(Beside + FVector(2.f, 0.f, 0.f));

	EXPECT_EQ(GameLines(), BeginLines("Volume", "Walker"));
	EXPECT_TRUE(Walker->IsOverlappingActor(Volume));
}

// A volume beside a walker standing about grows without an overlap update (and without moving): the walker's next
// move finds it reaching the walker now.
TEST_F(FOverlapTest, AWalkerStandingAboutFindsAVolumeThatGrewUpToIt)
{
	SetUpPair(Beside);
	StandAbout(Walker, Beside);
	ASSERT_EQ(GameLines(), FLines());

	// The box now reaches x = 80, while the walker's sphere of radius 32 will start at x = 70
	// after its move to 102. The walker comes first in the expected lines because its move, not
	// the growth, finds the pair.
	Volume->Box->SetBoxExtent(FVector(80.f, 32.f, 32.f), false);
	Walker->SetActorLocation(Beside + FVector(2.f, 0.f, 0.f));

	EXPECT_EQ(GameLines(), BeginLines("Walker", "Volume"));
}

// A walker's turn that leaves its shape as it was (an upright capsule's yaw) finds what a full look would: whatever
// changed around it since its last move, without a move of its own to tell, still begins or ends its pairs there.
TEST_F(FOverlapTest, ATurnThatKeepsTheWalkersShapeFindsWhatAFullLookFinds)
{
	const FVector Inside(40.f, 0.f, 0.f);
	const FVector Outside(120.f, 0.f, 0.f);
	struct FCase
	{
		const char* Name;
		FVector Start;
		// Makes the change and returns the lines expected from the change and the walker's turn
		// together. Returning them lets a case name an actor that it spawns itself.
		std::function<FLines(UWorld* World, AComponentTestSphereActor* Neighbour, AComponentTestCapsuleActor* Walker)> Change;
		bool bOverlapsAfter;
	};
	const FCase Cases[] = {
		{"nothing changed", Inside, [](UWorld*, AComponentTestSphereActor*, AComponentTestCapsuleActor*) { return FLines(); }, true},
		{"the neighbour walked in", Outside,
		 [](UWorld*, AComponentTestSphereActor* Neighbour, AComponentTestCapsuleActor*)
		 {
			 Neighbour->SetActorLocation(FVector(100.f, 0.f, 0.f));
			 return BeginLines("Neighbour", "Walker");
		 },
		 true},
		{"the neighbour stopped generating overlap events", Inside,
		 [](UWorld*, AComponentTestSphereActor* Neighbour, AComponentTestCapsuleActor*)
		 {
			 Neighbour->Sphere->SetGenerateOverlapEvents(false);
			 // The walker is named first because the pair lasts until its turn finds that the
			 // neighbour no longer counts.
			 return EndLines("Walker", "Neighbour");
		 },
		 false},
		{"the neighbour ignores everything", Inside,
		 [](UWorld*, AComponentTestSphereActor* Neighbour, AComponentTestCapsuleActor*)
		 {
			 Neighbour->Sphere->SetCollisionResponseToAllChannels(ECR_Ignore);
			 return EndLines("Walker", "Neighbour");
		 },
		 false},
		{"the neighbour grew without an update", Outside,
		 [](UWorld*, AComponentTestSphereActor* Neighbour, AComponentTestCapsuleActor*)
		 {
			 // The radius of 150 reaches past the walker at x = 120, but passing false leaves the
			 // overlaps as they were until the walker turns.
			 Neighbour->Sphere->SetSphereRadius(150.f, false);
			 return BeginLines("Walker", "Neighbour");
		 },
		 true},
		{"the neighbour's sphere was destroyed on its own", Inside,
		 [](UWorld*, AComponentTestSphereActor* Neighbour, AComponentTestCapsuleActor*)
		 {
			 // The pair's record points at a destroyed component: it is dropped without events.
			 Neighbour->Sphere->DestroyComponent();
			 return FLines();
		 },
		 false},
		{"the neighbour's end of play turns it", Inside,
		 [](UWorld*, AComponentTestSphereActor* Neighbour, AComponentTestCapsuleActor* Walker)
		 {
			 // Turns the walker while the neighbour is being destroyed, so the pair ends from the
			 // walker's side. The later turn to 90 degrees must then find nothing more to end.
			 Bind(Neighbour->OnEndPlay, "NeighbourEndPlay",
				  [Walker](UObject*, AActor*, EEndPlayReason::Type) { Walker->SetActorRotation(FRotator(0.f, 45.f, 0.f)); });
			 Neighbour->Destroy();
			 return EndLines("Walker", "Neighbour");
		 },
		 false},
		{"an actor still spawning was moved up to it", Outside,
		 [](UWorld* World, AComponentTestSphereActor*, AComponentTestCapsuleActor*)
		 {
			 AComponentTestSphereActor* Late = World->SpawnActorDeferred<AComponentTestSphereActor>(AComponentTestSphereActor::StaticClass(), FTransform(Far * 3.f));
			 Late->SetActorLocation(FVector(120.f, 0.f, 0.f));
			 // Nothing listens to the late actor, so the walker's two lines are all that is
			 // expected.
			 return FLines{"Begin Walker " + NameOf(Late), "ActorBegin Walker " + NameOf(Late)};
		 },
		 true},
		{"a sphere it carries off its axis swings into the neighbour", Outside,
		 [](UWorld*, AComponentTestSphereActor*, AComponentTestCapsuleActor* Walker)
		 {
			 USphereComponent* Carried = NewObject<USphereComponent>(Walker);
			 Carried->InitSphereRadius(10.f);
			 Carried->SetupAttachment(Walker->GetRootComponent());
			 // Before the turn the sphere hangs at about (120, 101, 0), clear of the neighbour at
			 // the origin. A yaw of 90 degrees swings the offset (0, 100, 0) to (-100, 0, 0),
			 // which puts it at about (20, 1, 0), inside the neighbour.
			 Carried->SetRelativeLocation(FVector(0.f, 100.f, 0.f));
			 Carried->RegisterComponent();
			 // The walker has no component line because the carried sphere, not the root that is
			 // listened to, makes the overlap.
			 return FLines{"Begin Neighbour Walker", "ActorBegin Walker Neighbour", "ActorBegin Neighbour Walker"};
		 },
		 true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AComponentTestSphereActor* Neighbour = nullptr;
		AComponentTestCapsuleActor* Walker = nullptr;
		// A level is loaded for each case, so changed radii, responses and extra actors do not
		// reach the next one.
		LoadLevel(
			[this, &Neighbour, &Walker, &Case]
			{
				Neighbour = Spawn<AComponentTestSphereActor>(TEXT("Neighbour"));
				Walker = Spawn<AComponentTestCapsuleActor>(TEXT("Walker"), Case.Start);
			});
		ListenTo(Neighbour);
		ListenTo(Walker);
		// A step on the spot: its overlaps are what this look found.
		Walker->SetActorLocation(Case.Start + FVector(0.f, 1.f, 0.f));
		ClearLog();

		FLines Expected = Case.Change(World, Neighbour, Walker);
		Walker->SetActorRotation(FRotator(0.f, 90.f, 0.f));

		EXPECT_EQ(GameLines(), Expected);
		TArray<AActor*> Touching;
		Walker->GetOverlappingActors(Touching);
		EXPECT_EQ(Touching.Num() > 0, Case.bOverlapsAfter);
	}
}

// A volume that answers only a channel no primitive has as its type finds nothing as it sweeps over others; once
// one takes that type, the volume's next move begins the pair and a later one ends it.
TEST_F(FOverlapTest, AVolumeAnsweringOnlyAnUnusedTypeBeginsOnceAPrimitiveTakesThatType)
{
	SetUpPair(Far);
	Volume->Box->SetCollisionResponseToAllChannels(ECR_Ignore);
	Volume->Box->SetCollisionResponseToChannel(ECC_GameTraceChannel17, ECR_Overlap);

	Volume->SetActorLocation(Far);
	// A marker in the log: any event raised by the move onto the walker would come before it and
	// fail the comparison.
	WorldTest::Record("swept over");
	Walker->Sphere->SetCollisionObjectType(ECC_GameTraceChannel17);
	// One unit is enough to make the volume look again, now that the walker's type is the one it
	// answers.
	Volume->SetActorLocation(Far + FVector(1.f, 0.f, 0.f));
	Volume->SetActorLocation(FVector::ZeroVector);

	EXPECT_EQ(GameLines(), Join({FLines{"swept over"}, BeginLines("Volume", "Walker"), EndLines("Volume", "Walker")}));
}
