#include "CorePrinters.h"
#include "WorldTestFixture.h"

TEST_F(FWorldTest, AttachmentRulesDecideWhereTheChildEndsUpAndItFollowsItsParentFromThen)
{
	struct FCase
	{
		const char* Name;
		FAttachmentTransformRules Rules;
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
		TearDown();
		SetUp();
		AWorldTestRootedActor* Parent = Spawn<AWorldTestRootedActor>(TEXT("Parent"), FVector(100.f, 0.f, 0.f));
		AWorldTestRootedActor* Child = Spawn<AWorldTestRootedActor>(TEXT("Child"), FVector(0.f, 50.f, 0.f));

		ASSERT_TRUE(Child->AttachToActor(Parent, Case.Rules));
		EXPECT_EQ(Child->GetRootComponent()->GetRelativeLocation(), Case.ExpectedRelative);
		EXPECT_EQ(Child->GetActorLocation(), Case.ExpectedWorld);
		EXPECT_EQ(Child->GetAttachParentActor(), Parent);

		Parent->SetActorLocation(Parent->GetActorLocation() + FVector(10.f, 0.f, 0.f));
		EXPECT_EQ(Child->GetActorLocation(), Case.ExpectedWorld + FVector(10.f, 0.f, 0.f));

		Child->DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
		EXPECT_EQ(Child->GetAttachParentActor(), nullptr);
		EXPECT_EQ(Child->GetActorLocation(), Case.ExpectedWorld + FVector(10.f, 0.f, 0.f));
		EXPECT_EQ(Child->GetRootComponent()->GetRelativeLocation(), Child->GetActorLocation());
	}
}

TEST_F(FWorldTest, DestroyingAParentDetachesItsAttachedActorsWhereTheyStand)
{
	AWorldTestRootedActor* Parent = Spawn<AWorldTestRootedActor>(TEXT("Parent"), FVector(100.f, 0.f, 0.f));
	AWorldTestRootedActor* Child = Spawn<AWorldTestRootedActor>(TEXT("Child"));
	Child->AttachToComponent(Parent->First, FAttachmentTransformRules::SnapToTargetIncludingScale);
	TArray<AActor*> Attached;
	Parent->GetAttachedActors(Attached);
	EXPECT_EQ(Attached, TArray<AActor*>{Child});

	Parent->Destroy();

	EXPECT_EQ(Child->GetAttachParentActor(), nullptr);
	EXPECT_EQ(Child->GetActorLocation(), FVector(100.f, 0.f, 0.f));
}

TEST_F(FWorldTest, VisibilityReachesTheWholeAttachmentTreeOnlyWhenPropagated)
{
	AWorldTestUnrootedActor* Actor = Spawn<AWorldTestUnrootedActor>(TEXT("Lamp"));

	Actor->Parent->SetVisibility(false, true);
	EXPECT_FALSE(Actor->Child->IsVisible());
	Actor->Parent->SetVisibility(true);
	EXPECT_TRUE(Actor->Parent->IsVisible());
	EXPECT_FALSE(Actor->Child->IsVisible());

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
	EXPECT_TRUE(Actor->Child->AttachToComponent(Actor->Parent, FAttachmentTransformRules::SnapToTargetIncludingScale, FName(TEXT("Hand"))));
	EXPECT_EQ(Actor->Child->GetAttachSocketName(), FName(TEXT("Hand")));
	EXPECT_EQ(Actor->Child->GetComponentLocation(), FVector(5.f, 0.f, 50.f));
}

TEST_F(FWorldTest, FinishingADeferredSpawnWithItsOwnTransformKeepsAnAttachmentMadeInBetween)
{
	AWorldTestRootedActor* Parent = Spawn<AWorldTestRootedActor>(TEXT("Parent"), FVector(100.f, 0.f, 0.f));
	World->BeginPlay();
	const FTransform SpawnTransform(FVector(0.f, 50.f, 0.f));

	AWorldTestRootedActor* Child = World->SpawnActorDeferred<AWorldTestRootedActor>(AWorldTestRootedActor::StaticClass(), SpawnTransform);
	Child->AttachToActor(Parent, FAttachmentTransformRules::SnapToTargetNotIncludingScale);
	Child->FinishSpawning(SpawnTransform);

	EXPECT_EQ(Child->GetAttachParentActor(), Parent);
	EXPECT_EQ(Child->GetActorLocation(), FVector(100.f, 0.f, 0.f));
	EXPECT_TRUE(Child->HasActorBegunPlay());
}
