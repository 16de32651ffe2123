// Resource bags: the bobbing above where they began play, the pick-up that keeps what does not fit, and the
// bag's end once empty.
#include "InteractionFixture.h"

#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"

using namespace Headless::Testing;

namespace
{
	class FResourceBagTest : public FInteractionFixture
	{
	};
}

TEST_F(FResourceBagTest, ABagBobsBetween70And110AboveItsStartBeginningAtTheTop)
{
	AResourceBag_CPP* Bag = SpawnBag({}, FVector(10.f, 20.f, 30.f));
	// The origin lies 90 above the spawn height, 30 + 90 = 120, and is the middle of the bobbing
	// rather than its top.
	EXPECT_EQ(Bag->floatOrigin, FVector(10.f, 20.f, 120.f));
	EXPECT_EQ(Bag->mesh->GetAttachParent(), Bag->root);
	EXPECT_EQ(Bag->collider->GetAttachParent(), Bag->root);
	EXPECT_TRUE(Bag->mesh->bRenderCustomDepth);
	EXPECT_EQ(IInteractable_CPP::Execute_GetInteractText(Bag), TEXT("Pick up"));

	const double Start = World->GetTimeSeconds();
	for (int32 Frame = 1; Frame <= 16; ++Frame)
	{
		Tick();
		const float Time = float(World->GetTimeSeconds() - Start);
		// The height is 120 + 20 * cos(seconds since the start): 140 at time 0, which is 110 above
		// the spawn height, and 100 after pi seconds, which is 70 above it. X and Y stay as
		// spawned.
		EXPECT_EQ(Bag->GetActorLocation(), FVector(10.0, 20.0, 120.0 + double(20.f * FMath::Cos(Time)))) << Frame;
		EXPECT_GE(Bag->GetActorLocation().Z, 30.0 + 70.0 - 1e-3);
		EXPECT_LE(Bag->GetActorLocation().Z, 30.0 + 110.0 + 1e-3);
	}
}

TEST_F(FResourceBagTest, APickUpTakesWhatFitsAndTheBagGoesOnceEmpty)
{
	struct FCase
	{
		const char* What;
		FResourceMap Carried;
		FResourceMap InBag;
		FResourceMap Left;
		bool bDestroyed;
		// Full after the pick-up: the character does not play the interaction.
		bool bPlays;
	};
	// With a limit of 10, clay weighing 1 and stone 2, six clay leave room for 4: two stones go
	// and one stays. Nine clay are still below the limit, so even an empty bag plays the
	// interaction and is destroyed.
	const FCase Cases[] = {
		{"room for two of three stones", {{EResources::Res_Clay, 6}}, {{EResources::Res_Stone, 3}}, {{EResources::Res_Stone, 1}}, false, false},
		{"room for all", {}, {{EResources::Res_Stone, 3}}, {}, true, true},
		{"an empty bag", {{EResources::Res_Clay, 9}}, {}, {}, true, true},
	};
	for (const FCase& Case : Cases)
	{
		StartInteracting(10);
		Carry(Case.Carried);
		AResourceBag_CPP* Bag = SpawnBag(Case.InBag);

		InteractWith(Bag);

		EXPECT_EQ(!IsValid(Bag), Case.bDestroyed) << Case.What;
		// A destroyed actor stays in memory until garbage collection, so its resources can still
		// be read here.
		EXPECT_EQ(Bag->resources.Num(), Case.Left.Num()) << Case.What;
		for (const TPair<EResources, int32>& Entry : Case.Left)
		{
			EXPECT_EQ(Bag->resources.FindRef(Entry.Key), Entry.Value) << Case.What;
		}
		EXPECT_EQ(Player->GetCurrentMontage() == Player->interactAnim, Case.bPlays) << Case.What;
		if (!Case.bDestroyed)
		{
			Bag->Destroy();
		}
	}
}

TEST_F(FResourceBagTest, TheRemainderIsPickedUpOnceThereIsRoom)
{
	StartInteracting(10);
	Carry({{EResources::Res_Clay, 6}});
	AResourceBag_CPP* Bag = SpawnBag({{EResources::Res_Stone, 3}});
	InteractWith(Bag);
	ASSERT_TRUE(IsValid(Bag));

	Inventory->RemoveResources({{EResources::Res_Clay, 6}});
	// Interact is called without a new InteractWith, so the bag left over must still be what the
	// character interacts with.
	Interaction->Interact();

	EXPECT_FALSE(IsValid(Bag));
	EXPECT_EQ(Inventory->resources[EResources::Res_Stone], 3);
	// Two stones came with the first press and the third with this one: 3 * 2 = 6, the clay being
	// gone.
	EXPECT_EQ(Inventory->totalWeight, 6);
	// The bag is gone, so a further press does nothing.
	Interaction->Interact();
	EXPECT_EQ(Inventory->totalWeight, 6);
}
