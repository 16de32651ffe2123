/*
 * Checks how attached scene components share transforms and visibility: where each set of
 * attachment rules puts a child, how the child follows a moved parent, and what it keeps when it
 * is detached or its parent is destroyed. The tests spawn actors into the fixture's World and read
 * positions and flags back straight after each call, without running a frame in between. The last
 * test is the strictest: it takes one parent and child through a chain of steps, each starting
 * from the state the step before left, and compares the child's world transform with one
 * recomputed from its parts.
 */
#include "CorePrinters.h"
#include "WorldTestFixture.h"
#include <cstring>
#include <functional>

TEST_F(FWorldTest, AttachmentRulesDecideWhereTheChildEndsUpAndItFollowsItsParentFromThen)
{
	struct FCase
	{
		const char* Name;
		FAttachmentTransformRules Rules;
		// Child's location in the parent's space right after attaching. The parent is neither
		// turned nor scaled, so the world location is just this plus (100, 0, 0): for keep world,
		// -100 + 100 gives X 0, where the child already stood.
		FVector ExpectedRelative;
		FVector ExpectedWorld;
	};
	// The parent stands at (100, 0, 0), the child at (0, 50, 0).
	const FCase Cases[] = {
		{"keep relative", FAttachmentTransformRules::KeepRelativeTransform, FVector(0.f, 50.f, 0.f), FVector(100.f, 50.f, 0.f)},
		{"keep world", FAttachmentTransformRules::KeepWorldTransform, FVector(-100.f, 50.f, 0.f), FVector(0.f, 50.f, 0.f)},
		{"snap to target", FAttachmentTransformRules::SnapToTargetNotIncludingScale, FVector::ZeroVector, FVector(100.f, 0.f, 0.f)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The test framework has already run SetUp once, so each case first drops that world and
		// builds a new one. The last case's world is left for the framework's own TearDown.
		TearDown();
		SetUp();
		AWorldTestRootedActor* Parent = Spawn<AWorldTestRootedActor>(TEXT("Parent"), FVector(100.f, 0.f, 0.f));
		AWorldTestRootedActor* Child = Spawn<AWorldTestRootedActor>(TEXT("Child"), FVector(0.f, 50.f, 0.f));

		ASSERT_TRUE(Child->AttachToActor(Parent, Case.Rules));
		EXPECT_EQ(Child->GetRootComponent()->GetRelativeLocation(), Case.ExpectedRelative);
		EXPECT_EQ(Child->GetActorLocation(), Case.ExpectedWorld);
		EXPECT_EQ(Child->GetAttachParentActor(), Parent);

		// Only the parent is moved, so the child's 10 along X has to come through the attachment:
		// keep relative goes from (100, 50, 0) to (110, 50, 0).
		Parent->SetActorLocation(Parent->GetActorLocation() + FVector(10.f, 0.f, 0.f));
		EXPECT_EQ(Child->GetActorLocation(), Case.ExpectedWorld + FVector(10.f, 0.f, 0.f));

		Child->DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
		EXPECT_EQ(Child->GetAttachParentActor(), nullptr);
		EXPECT_EQ(Child->GetActorLocation(), Case.ExpectedWorld + FVector(10.f, 0.f, 0.f));
		// Without a parent the relative location is the world location, so keeping the world place
		// means rewriting the relative one: after snap to target it goes from zero to (110, 0, 0).
		EXPECT_EQ(Child->GetRootComponent()->GetRelativeLocation(), Child->GetActorLocation());
	}
}

TEST_F(FWorldTest, DestroyingAParentDetachesItsAttachedActorsWhereTheyStand)
{
	AWorldTestRootedActor* Parent = Spawn<AWorldTestRootedActor>(TEXT("Parent"), FVector(100.f, 0.f, 0.f));
	AWorldTestRootedActor* Child = Spawn<AWorldTestRootedActor>(TEXT("Child"));
	// Attaches to one component of the parent, yet the query on the parent actor must still list
	// the child.
	Child->AttachToComponent(Parent->First, FAttachmentTransformRules::SnapToTargetIncludingScale);
	TArray<AActor*> Attached;
	Parent->GetAttachedActors(Attached);
	EXPECT_EQ(Attached, TArray<AActor*>{Child});

	Parent->Destroy();

	EXPECT_EQ(Child->GetAttachParentActor(), nullptr);
	// The child was spawned without a location and reached X 100 only by snapping, so this shows
	// that losing the parent did not send it back.
	EXPECT_EQ(Child->GetActorLocation(), FVector(100.f, 0.f, 0.f));
}

TEST_F(FWorldTest, VisibilityReachesTheWholeAttachmentTreeOnlyWhenPropagated)
{
	AWorldTestUnrootedActor* Actor = Spawn<AWorldTestUnrootedActor>(TEXT("Lamp"));

	Actor->Parent->SetVisibility(false, true);
	EXPECT_FALSE(Actor->Child->IsVisible());
	// Without the second argument only the parent's own flag comes back on; the child stays off
	// from the propagated call before.
	Actor->Parent->SetVisibility(true);
	EXPECT_TRUE(Actor->Parent->IsVisible());
	EXPECT_FALSE(Actor->Child->IsVisible());

	// Turns the child's own flag on again, so that it can then be invisible only through the
	// hidden-in-game state. GetVisibleFlag reads the flag alone and stays true.
	Actor->Child->SetVisibility(true);
	Actor->Parent->SetHiddenInGame(true, true);
	EXPECT_FALSE(Actor->Child->IsVisible());
	EXPECT_TRUE(Actor->Child->GetVisibleFlag());
}

TEST_F(FWorldTest, ASceneComponentWithoutSocketsAnswersEverySocketWithItself)
{
	AWorldTestUnrootedActor* Actor = Spawn<AWorldTestUnrootedActor>(TEXT("Socketless"), FVector(5.f, 0.f, 0.f));

	EXPECT_FALSE(Actor->Parent->DoesSocketExist(FName(TEXT("Hand"))));
	EXPECT_EQ(Actor->Parent->GetSocketLocation(FName(TEXT("Hand"))), Actor->Parent->GetComponentLocation());
	// Attaching under a name that is no socket of the parent still succeeds, and the child keeps
	// that name.
	EXPECT_TRUE(Actor->Child->AttachToComponent(Actor->Parent, FAttachmentTransformRules::SnapToTargetIncludingScale, FName(TEXT("Hand"))));
	EXPECT_EQ(Actor->Child->GetAttachSocketName(), FName(TEXT("Hand")));
	EXPECT_EQ(Actor->Child->GetComponentLocation(), FVector(5.f, 0.f, 50.f));
}

TEST_F(FWorldTest, FinishingADeferredSpawnWithItsOwnTransformKeepsAnAttachmentMadeInBetween)
{
	AWorldTestRootedActor* Parent = Spawn<AWorldTestRootedActor>(TEXT("Parent"), FVector(100.f, 0.f, 0.f));
	// Play begins before the deferred spawn, so finishing the spawn has to begin play for the
	// child too, as the last check expects.
	World->BeginPlay();
	const FTransform SpawnTransform(FVector(0.f, 50.f, 0.f));

	AWorldTestRootedActor* Child = World->SpawnActorDeferred<AWorldTestRootedActor>(AWorldTestRootedActor::StaticClass(), SpawnTransform);
	Child->AttachToActor(Parent, FAttachmentTransformRules::SnapToTargetNotIncludingScale);
	// Gets the same transform the spawn was started with. If it were applied again as a world
	// place, the child would jump back to (0, 50, 0) instead of staying snapped to the parent at
	// (100, 0, 0).
	Child->FinishSpawning(SpawnTransform);

	EXPECT_EQ(Child->GetAttachParentActor(), Parent);
	EXPECT_EQ(Child->GetActorLocation(), FVector(100.f, 0.f, 0.f));
	EXPECT_TRUE(Child->HasActorBegunPlay());
}

// A child's world transform after any sequence of moves is its relative transform times its parent's, bit for bit,
// whatever changed last: the parent's location alone (a character's mesh as its capsule walks), its rotation or
// scale, the child's relative transform (set directly too) or the attachment.
TEST_F(FWorldTest, AChildsWorldTransformIsAlwaysExactlyItsRelativeTimesItsParents)
{
	AWorldTestUnrootedActor* Actor = Spawn<AWorldTestUnrootedActor>(TEXT("Carrier"), FVector(10.f, 20.f, 30.f));
	USceneComponent* Parent = Actor->Parent;
	USceneComponent* Child = Actor->Child;
	ASSERT_EQ(Child->GetAttachParent(), Parent);
	// Fractions such as 0.1 have no exact binary form, so a transform worked out by a different
	// route is likely to show in the last bits.
	Child->SetRelativeLocation(FVector(0.1, -40.3, 7.7));

	struct FStep
	{
		const char* Name;
		std::function<void()> Apply;
		// Detaching and attaching keep the world transform through a rotator, so only up to the move tolerance.
		bool bExact = true;
	};
	// Starts from the parent's current location at each call, so repeated walks add up.
	const auto MoveParent = [Parent] { Parent->SetWorldLocation(Parent->GetComponentLocation() + FVector(0.3, -0.7, 0.1)); };
	const FStep Steps[] = {
		{"parent walks", MoveParent},
		{"parent walks on", MoveParent},
		{"parent turns", [Parent] { Parent->SetWorldRotation(FRotator(0.0, 33.3, 0.0)); }},
		{"parent walks turned", MoveParent},
		{"parent tilts", [Parent] { Parent->SetWorldRotation(FRotator(12.5, -71.0, 3.25)); }},
		{"parent grows", [Parent] { Parent->SetRelativeScale3D(FVector(1.5, 0.7, 2.0)); }},
		{"parent walks grown", MoveParent},
		{"child's location set directly, then the parent walks", [Child, MoveParent]
		 {
			 // Writes the relative location without updating the world transform; the parent's
			 // move right after has to bring the new value in before the step is checked.
			 Child->SetRelativeLocation_Direct(FVector(3.3, 2.2, -1.1));
			 MoveParent();
		 }},
		{"child turns", [Child] { Child->SetRelativeRotation(FRotator(0.0, 17.0, 5.0)); }},
		{"parent walks after the child turned", MoveParent},
		{"child shrinks", [Child] { Child->SetRelativeScale3D(FVector(0.25, 0.5, 0.75)); }},
		{"parent walks after the child shrank", MoveParent},
		{"child moves in the world", [Child] { Child->SetWorldLocation(FVector(-5.5, 6.6, 7.7)); }},
		{"parent walks after the child moved", MoveParent},
		{"child detached", [Child] { Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform); }, false},
		{"parent walks alone", MoveParent, false},
		{"child attached again", [Child, Parent] { Child->AttachToComponent(Parent, FAttachmentTransformRules::KeepWorldTransform); }, false},
		{"parent walks with the child again", MoveParent},
		{"parent walks once more", MoveParent},
	};
	// Compares memory, not values, so a difference in the last bit fails, and so does 0 against
	// -0, which == would accept.
	const auto ExpectSameBits = [](const auto& Actual, const auto& Expected, const char* What)
	{
		EXPECT_EQ(std::memcmp(&Actual, &Expected, sizeof(Actual)), 0) << What << ": " << *Actual.ToString() << " instead of " << *Expected.ToString();
	};
	for (const FStep& Step : Steps)
	{
		SCOPED_TRACE(Step.Name);
		Step.Apply();
		// Recomputed from the parts after each step. While the child is detached its relative
		// transform already is its world transform, so nothing is multiplied.
		const FTransform Expected = Child->GetAttachParent() ? Child->GetRelativeTransform() * Parent->GetComponentTransform() : Child->GetRelativeTransform();
		const FTransform& Actual = Child->GetComponentTransform();
		// Taken by the detachment, the walk while detached and the new attachment; from the
		// parent's next walk on, the bits must match again.
		if (!Step.bExact)
		{
			EXPECT_TRUE(Actual.Equals(Expected, SMALL_NUMBER)) << *Actual.ToString() << " instead of " << *Expected.ToString();
			continue;
		}
		ExpectSameBits(Actual.GetTranslation(), Expected.GetTranslation(), "location");
		ExpectSameBits(Actual.GetRotation(), Expected.GetRotation(), "rotation");
		ExpectSameBits(Actual.GetScale3D(), Expected.GetScale3D(), "scale");
	}
}
