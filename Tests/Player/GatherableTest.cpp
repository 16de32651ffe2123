// Resource nodes: the gathering over the montage's length, its completion into the inventory (the overflow into
// a bag at the node), the node hiding until the content brings it back, and the keys that cancel it.
#include "InteractionFixture.h"

#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/Pawn.h"
#include "InputCoreTypes.h"

using namespace Headless::Testing;

namespace
{
	// The fixture's step is 0.25 s and its gathering montages last 0.75 s by default, so a
	// gathering started here is complete in the third frame after it starts.
	class FGatherableTest : public FInteractionFixture
	{
	protected:
		// A tree of one acacia, being gathered for three frames.
		AGatherable_CPP* StartGathering(int32 MaxWeight = 10)
		{
			StartInteracting(MaxWeight);
			AGatherable_CPP* Tree = SpawnNode(ETool::Axe, {{EResources::Res_Acacia, 1}});
			InteractWith(Tree);
			// Drops the start of the montage, so the logs compared later begin with what the
			// frames themselves bring.
			ClearLog();
			return Tree;
		}

		static void SetGatherable(AGatherable_CPP* Node, bool bActivate)
		{
			// The call goes through reflection, with Parms as the block holding the one bool
			// argument. The name is a plain string, so renaming the function would break this at
			// run time and not at compile time.
			Headless::TFunctionTraits<void (AGatherable_CPP::*)(bool)>::FParms Parms{bActivate};
			Node->ProcessEvent(Node->FindFunction(FName(TEXT("SetGatherable"))), &Parms);
		}

		static std::string DescribeNode(const AGatherable_CPP* Node)
		{
			// Lists just the flags that are on, in a fixed order. A bare "hidden" therefore also
			// says that neither component collides or generates overlap events.
			return std::string(Node->mesh->IsVisible() ? "visible" : "hidden") + (Node->mesh->IsCollisionEnabled() ? " mesh collides" : "") +
				(Node->collider->IsCollisionEnabled() ? " collider collides" : "") + (Node->mesh->GetGenerateOverlapEvents() ? " mesh overlaps" : "") +
				(Node->collider->GetGenerateOverlapEvents() ? " collider overlaps" : "");
		}
	};
}

TEST_F(FGatherableTest, ANodeOffersCollectAndStartsVisibleWithItsCollision)
{
	AGatherable_CPP* Node = Spawn<AGatherable_CPP>();
	EXPECT_EQ(Node->mesh->GetAttachParent(), Node->root);
	EXPECT_EQ(Node->collider->GetAttachParent(), Node->root);
	EXPECT_EQ(IInteractable_CPP::Execute_GetInteractText(Node), TEXT("Collect"));
	EXPECT_EQ(DescribeNode(Node), "visible mesh collides collider collides mesh overlaps collider overlaps");
	// Pins the number behind the enumerator, so inserting another one before it fails here.
	EXPECT_EQ(uint8(ETool::Axe), 1);
}

TEST_F(FGatherableTest, TheGatheringCompletesOnTheFrameItsMontageLengthHasPassedAndHidesTheNode)
{
	// The timer passes 0.25 and 0.5 s in the first two frames and reaches 0.75 s in the third,
	// where the montage ends before the node completes. The fourth frame shows that the completion
	// does not repeat. The added acacia is already counted but not announced in the log: that
	// comes 0.3 s after the add, and a single further frame brings 0.25 s.
	AGatherable_CPP* Tree = StartGathering();
	for (int32 Frame = 1; Frame <= 4; ++Frame)
	{
		Tick();
		LogStep("frame " + std::to_string(Frame));
	}

	EXPECT_EVENT_LOG({"Step frame 1", "Step frame 2", "Delegate MontageEnded(AM_GatherAxe, false)", "BP BP_Tree_C_0.BP_PlayFX()", "Step frame 3", "Step frame 4"});
	EXPECT_FALSE(Tree->IsGathering());
	EXPECT_EQ(Tree->GetGatheringTimer(), 0.f);
	EXPECT_EQ(Inventory->resources[EResources::Res_Acacia], 1);
	EXPECT_EQ(DescribeNode(Tree), "hidden");
}

TEST_F(FGatherableTest, RoomForOneUnitStartsTheGatheringAndAnUnsetMontageEndsItOnTheNextFrame)
{
	struct FCase
	{
		const char* What;
		int32 CarriedClay;
		bool bMontageSet;
		FLines Log;
	};
	// With 9 carried, one acacia of weight 1 brings the load exactly to the limit of 10. In the
	// second case the completion falls in frame 1, so its announcement, due 0.3 s later, comes out
	// in frame 3, after 0.5 s.
	const FCase Cases[] = {
		{"9 of 10 carried", 9, true, {"Step frame 1", "Step frame 2", "Delegate MontageEnded(AM_GatherAxe, false)", "BP BP_Tree_C_0.BP_PlayFX()", "Step frame 3"}},
		// The montage's play length, 0, is the gathering time.
		{"no gathering montage", 0, false, {"BP BP_Tree_C_0.BP_PlayFX()", "Step frame 1", "Step frame 2", "Delegate OnAddResource(Res_Acacia, 1)",
			"Delegate OnAddResourceWeight(1, 10)", "Step frame 3"}},
	};
	for (const FCase& Case : Cases)
	{
		StartInteracting(10);
		Carry({{EResources::Res_Clay, Case.CarriedClay}});
		if (!Case.bMontageSet)
		{
			// Has to follow StartInteracting, which sets the montages anew for the case.
			Player->gatherAnimAxe = nullptr;
		}
		AGatherable_CPP* Tree = SpawnNode(ETool::Axe, {{EResources::Res_Acacia, 1}});
		InteractWith(Tree);
		EXPECT_TRUE(Tree->IsGathering()) << Case.What;
		EXPECT_EQ(Tree->gatheringTime, Case.bMontageSet ? 0.75f : 0.f) << Case.What;
		ClearLog();
		for (int32 Frame = 1; Frame <= 3; ++Frame)
		{
			Tick();
			LogStep("frame " + std::to_string(Frame));
		}

		EXPECT_EQ(LogLines({Headless::EEventKind::Delegate, Headless::EEventKind::BlueprintEvent, Headless::EEventKind::Game}), Case.Log) << Case.What;
		EXPECT_EQ(Inventory->resources[EResources::Res_Acacia], 1) << Case.What;
		EXPECT_EQ(Inventory->totalWeight, Case.CarriedClay + 1) << Case.What;
		Tree->Destroy();
	}
}

// Hidden by its own completed gathering or by the content, a node gives nothing: the character still plays the
// gathering as for any node, but no gathering starts, unless the load is full, which the node still says.
TEST_F(FGatherableTest, AHiddenNodeGivesNothingUntilTheContentMakesItGatherableAgain)
{
	struct FCase
	{
		const char* What;
		bool bGatheredFirst;
		int32 CarriedClay;
		FLines Log;
	};
	// The start is logged because the log is cleared before the second interaction, and the end
	// because the second ticked afterwards outlasts the 0.75 s montage.
	const FLines PlaysTheGathering = {"Delegate MontageStarted(AM_GatherAxe)", "Delegate MontageEnded(AM_GatherAxe, false)"};
	const FCase Cases[] = {
		{"gathered", true, 0, PlaysTheGathering},
		{"hidden by the content", false, 0, PlaysTheGathering},
		{"hidden by the content, full load", false, 10, {"Message [Purple 5s] Full Weight Remove resource from inventory"}},
	};
	for (const FCase& Case : Cases)
	{
		StartInteracting(10);
		Carry({{EResources::Res_Clay, Case.CarriedClay}});
		AGatherable_CPP* Tree = SpawnNode(ETool::Axe, {{EResources::Res_Acacia, 1}});
		if (Case.bGatheredFirst)
		{
			InteractWith(Tree);
			// Covers the 0.75 s gathering and the 0.3 s until its announcement, so nothing from
			// this first gathering is left to show up after the log is cleared.
			TickSeconds(2.0);
		}
		else
		{
			SetGatherable(Tree, false);
		}
		ASSERT_EQ(DescribeNode(Tree), "hidden") << Case.What;
		// The baseline differs by case: 1 after a completed gathering, 0 when the content hid the
		// node.
		const int32 Acacia = Inventory->resources[EResources::Res_Acacia];
		ClearLog();

		InteractWith(Tree);
		EXPECT_FALSE(Tree->IsGathering()) << Case.What;
		TickSeconds(1.0);
		EXPECT_EQ(LogLines(), WithoutMessagesInShipping(Case.Log)) << Case.What;
		EXPECT_EQ(Inventory->resources[EResources::Res_Acacia], Acacia) << Case.What;
		// Still the current interactable while hidden, as the content may keep it.
		EXPECT_EQ(Interaction->latestActor, Tree) << Case.What;

		SetGatherable(Tree, true);
		EXPECT_EQ(DescribeNode(Tree), "visible mesh collides collider collides mesh overlaps collider overlaps") << Case.What;
		InteractWith(Tree);
		// Being gatherable again is not enough for the full load: with 10 of 10 carried the
		// interaction still starts no gathering.
		EXPECT_EQ(Tree->IsGathering(), Case.CarriedClay < 10) << Case.What;
		Tree->Destroy();
	}
}

TEST_F(FGatherableTest, AnyOtherKeyCancelsTheGatheringButTheInteractionKeyAndKeysHeldFromBeforeDoNot)
{
	struct FCase
	{
		const char* What;
		TArray<FKey> Held;
		TArray<FKey> Tapped;
		bool bCancels;
	};
	// Tapping E together with the left button does not cancel either: the interaction key
	// outweighs another key pressed in the same frame.
	const FCase Cases[] = {
		{"left click", {}, {EKeys::LeftMouseButton}, true},
		{"right click", {}, {EKeys::RightMouseButton}, true},
		{"a key of no action", {}, {EKeys::Z}, true},
		{"the interaction key", {}, {EKeys::E}, false},
		{"the interaction key with a click", {}, {EKeys::E, EKeys::LeftMouseButton}, false},
		{"a key held from before", {EKeys::Q}, {}, false},
	};
	for (const FCase& Case : Cases)
	{
		StartInteracting(10);
		for (const FKey& Key : Case.Held)
		{
			PressKey(Key);
		}
		// Lets the input see the held keys as down before the gathering starts, so in the later
		// frame they are not newly pressed.
		Tick();
		AGatherable_CPP* Tree = SpawnNode(ETool::Axe, {{EResources::Res_Acacia, 1}});
		InteractWith(Tree);
		ClearLog();
		for (const FKey& Key : Case.Tapped)
		{
			TapKey(Key);
		}
		// A single frame of 0.25 s stays short of the 0.75 s montage, so a gathering that is over
		// by now was cancelled and not completed.
		Tick();

		// The true marks the montage as interrupted. The node's BP_PlayFX is missing, since a
		// cancelled gathering does not complete.
		const FLines Cancelled = {"Delegate MontageEnded(AM_GatherAxe, true)", "BP BP_Player_C_0.BP_HideAxe()"};
		EXPECT_EQ(LogLines({Headless::EEventKind::Delegate, Headless::EEventKind::BlueprintEvent}), Case.bCancels ? Cancelled : FLines()) << Case.What;
		EXPECT_EQ(Tree->IsGathering(), !Case.bCancels) << Case.What;
		// Key state outlasts the case, so the held keys are released and a frame is run before the
		// next one begins.
		for (const FKey& Key : Case.Held)
		{
			ReleaseKey(Key);
		}
		Tick();
		Tree->Destroy();
	}
}

TEST_F(FGatherableTest, WithoutAnInteractionKeyAnyKeyCancels)
{
	AGatherable_CPP* Tree = StartGathering();
	UInputSettings* Settings = UInputSettings::GetInputSettings();
	// Holds copies of the mappings, both to remove them one by one from the settings and to put
	// them back at the end.
	TArray<FInputActionKeyMapping> Mappings;
	Settings->GetActionMappingByName(FName(TEXT("Interaction")), Mappings);
	for (const FInputActionKeyMapping& Mapping : Mappings)
	{
		Settings->RemoveActionMapping(Mapping);
	}

	// A frame without a key leaves the gathering running, so it is the tap of E below that ends
	// it.
	Tick();
	EXPECT_TRUE(Tree->IsGathering());
	TapKey(EKeys::E);
	Tick();

	EXPECT_FALSE(Tree->IsGathering());
	EXPECT_EVENT_LOG_OF({Headless::EEventKind::BlueprintEvent}, {"BP BP_Player_C_0.BP_HideAxe()"});
	// The input settings are shared by the whole process. A check that returned before this loop
	// would leave the interaction key unmapped for later tests.
	for (const FInputActionKeyMapping& Mapping : Mappings)
	{
		Settings->AddActionMapping(Mapping);
	}
}

TEST_F(FGatherableTest, CancellingWithTheBuildCameraPossessedOnlyClearsTheGathering)
{
	AGatherable_CPP* Tree = StartGathering();
	// Moves the gathering timer off zero, so that finding it at 0 after the cancel means it was
	// reset.
	Tick();
	PossessByPlayer(Spawn<APawn>());
	ClearLog();

	Tree->CancelGathering();

	EXPECT_FALSE(Tree->IsGathering());
	EXPECT_EQ(Tree->GetGatheringTimer(), 0.f);
	// The character is no longer the player's pawn, so its montage plays on and BP_HideAxe is not
	// called. The node's own state is cleared all the same.
	EXPECT_EQ(Player->GetCurrentMontage(), Player->gatherAnimAxe);
	EXPECT_EVENT_LOG_OF({Headless::EEventKind::BlueprintEvent}, {});
}

TEST_F(FGatherableTest, WhatDoesNotFitIsDroppedInABagAtTheNode)
{
	StartInteracting(10);
	Inventory->resourceBag = BagClass;
	// Leaves room for 3. A stone weighs 2, so the first brings the load to 9 and a second would
	// make 11: one stone goes into the inventory and two into the bag.
	Carry({{EResources::Res_Clay, 7}});
	AGatherable_CPP* Rock = SpawnNode(ETool::Pickaxe, {{EResources::Res_Stone, 3}}, FVector(300.f, 40.f, 0.f));
	InteractWith(Rock);

	TickSeconds(1.0);

	AResourceBag_CPP* Bag = Cast<AResourceBag_CPP>(UGameplayStatics::GetActorOfClass(World, AResourceBag_CPP::StaticClass()));
	// The bag is dereferenced below, so the test has to stop here if none was dropped.
	ASSERT_NE(Bag, nullptr);
	EXPECT_EQ(Bag->GetClass(), BagClass.Get());
	EXPECT_EQ(Bag->resources.Num(), 1);
	EXPECT_EQ(Bag->resources.FindRef(EResources::Res_Stone), 2);
	// The bag floats around a point 90 units above the node's own location.
	EXPECT_EQ(Bag->floatOrigin, FVector(300.f, 40.f, 90.f));
	EXPECT_EQ(Inventory->resources[EResources::Res_Stone], 1);
	EXPECT_EQ(Inventory->totalWeight, 9);
}
