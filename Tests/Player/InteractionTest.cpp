// The interact component: the current interactable with its outline and announcements, and Interact on a
// gatherable, the Nexus and a bag, with and without room in the inventory.
#include "InteractionFixture.h"

#include "Player/CombatComponent.h"
#include "PlayerTestTypes.h"

using namespace Headless::Testing;
using Headless::TContentClass;

namespace
{
	// Adds nothing to the fixture but gives these tests a suite name of their own.
	class FInteractionTest : public FInteractionFixture
	{
	};
}

TEST_F(FInteractionTest, TheCurrentInteractableIsOutlinedAndEveryChangeIsAnnounced)
{
	StartInteracting(10);
	AGatherable_CPP* Rock = SpawnNode(ETool::Pickaxe, {{EResources::Res_Stone, 1}});
	AResourceBag_CPP* Bag = SpawnBag({{EResources::Res_Clay, 1}});
	Record(Interaction->OnCanInteract, "OnCanInteract");
	ClearLog();
	// Custom depth is on from the start for both meshes. The outline is switched through the
	// stencil value alone: 50 for the current interactable, 0 for none.
	EXPECT_TRUE(Rock->mesh->bRenderCustomDepth);
	EXPECT_TRUE(Bag->mesh->bRenderCustomDepth);

	struct FCase
	{
		const char* What;
		std::function<void()> Act;
		int32 RockStencil;
		int32 BagStencil;
		AActor* Latest;
		bool bCanInteract;
	};
	// The rows run on one component and each starts from the state the row before left, so their
	// order matters. That is why both stencils stand at 50 after the rock is set again: the bag's
	// outline was left on when the rock's leaving cleared the current actor.
	const FCase Cases[] = {
		{"set the rock", [&] { Interaction->SetInteract(Rock); }, 50, 0, Rock, true},
		{"set the bag", [&] { Interaction->SetInteract(Bag); }, 0, 50, Bag, true},
		// Another actor leaving forgets the current one, whose outline stays, and keeps the flag.
		{"break the rock", [&] { Interaction->BreakInteract(Rock); }, 0, 50, nullptr, true},
		// Still allowed, but there is nothing to use: no montage, no turn.
		{"interact", [&] { Interaction->Interact(); }, 0, 50, nullptr, true},
		{"set the rock again", [&] { Interaction->SetInteract(Rock); }, 50, 50, Rock, true},
		{"break the rock again", [&] { Interaction->BreakInteract(Rock); }, 0, 50, nullptr, false},
		{"set nothing", [&] { Interaction->SetInteract(nullptr); }, 0, 50, nullptr, false},
	};
	for (const FCase& Case : Cases)
	{
		LogStep(Case.What);
		Case.Act();
		EXPECT_EQ(Rock->mesh->CustomDepthStencilValue, Case.RockStencil) << Case.What;
		EXPECT_EQ(Bag->mesh->CustomDepthStencilValue, Case.BagStencil) << Case.What;
		EXPECT_EQ(Interaction->latestActor, Case.Latest) << Case.What;
		EXPECT_EQ(Interaction->canInteract, Case.bCanInteract) << Case.What;
	}
	// Interacting with nothing current and setting nothing when nothing is current announce
	// nothing, so those two steps have no delegate line after them.
	EXPECT_EVENT_LOG({"Step set the rock", "Delegate OnCanInteract(BP_Rock_C_0)", "Step set the bag", "Delegate OnCanInteract(BP_ResourceBag_C_0)",
		"Step break the rock", "Delegate OnCanInteract(None)", "Step interact", "Step set the rock again", "Delegate OnCanInteract(BP_Rock_C_0)",
		"Step break the rock again", "Delegate OnCanInteract(None)", "Step set nothing"});
}

TEST_F(FInteractionTest, AnInteractableInScriptOnlyIsRefused)
{
	StartInteracting(10);
	TContentClass<AActor> ScriptOnly(TEXT("BP_Lever"));
	// Marks the class as implementing the interface while its C++ type stays AActor, so there is
	// no native IInteractable_CPP to cast to.
	ScriptOnly.Implements(UInteractable_CPP::StaticClass());
	AActor* Lever = Spawn<AActor>(ScriptOnly);
	Record(Interaction->OnCanInteract, "OnCanInteract");
	ClearLog();

	InteractWith(Lever);

	// The refusal happens in SetInteract: the actor does not become current, the flag stays off
	// and nothing is announced, so the press that follows has nothing to act on.
	EXPECT_EQ(Interaction->latestActor, nullptr);
	EXPECT_FALSE(Interaction->canInteract);
	EXPECT_EVENT_LOG({});
}

TEST_F(FInteractionTest, InteractingWithANodeTurnsTheCharacterAndPlaysTheToolsMontageForTheGatheringTime)
{
	struct FCase
	{
		ETool Tool;
		FVector NodeAt;
		double Yaw;
		const char* Montage;
	};
	// The yaw is the horizontal direction from the character to the node: (100, 100) gives 45
	// degrees and (-100, 0) gives 180.
	const FCase Cases[] = {
		{ETool::Axe, FVector(100.f, 100.f, 50.f), 45.0, "AM_GatherAxe"},
		{ETool::Pickaxe, FVector(-100.f, 0.f, 0.f), 180.0, "AM_GatherPickaxe"},
		// Straight above: no horizontal direction to face, so the yaw stays.
		{ETool::Axe, FVector(0.f, 0.f, 200.f), 30.0, "AM_GatherAxe"},
	};
	for (const FCase& Case : Cases)
	{
		// The length differs from the fixture's default of 0.75 s, so finding 1.25 on the node
		// shows that the time was taken from this montage.
		StartInteracting(10, 1.25f);
		// A yaw of 30 matches neither of the first two directions, and it is what the third case
		// must keep.
		Player->SetActorRotation(FRotator(0.f, 30.f, 0.f));
		AGatherable_CPP* Node = SpawnNode(Case.Tool, {{EResources::Res_Acacia, 1}}, Case.NodeAt);
		ClearLog();

		InteractWith(Node);

		EXPECT_NEAR(Player->GetActorRotation().Yaw, Case.Yaw, 1e-4) << Case.Montage;
		// The height difference is left out of the turn: a node 50 units up does not tilt the
		// character.
		EXPECT_EQ(Player->GetActorRotation().Pitch, 0.0);
		EXPECT_EQ(Player->GetCurrentMontage(), Case.Tool == ETool::Axe ? Player->gatherAnimAxe : Player->gatherAnimPickaxe);
		EXPECT_EQ(Node->gatheringTime, 1.25f);
		EXPECT_TRUE(Node->IsGathering());
		EXPECT_EVENT_LOG({std::string("Delegate MontageStarted(") + Case.Montage + ")"});
		Player->StopAnimMontage();
		Node->Destroy();
	}
}

TEST_F(FInteractionTest, InteractingWithTheNexusOpensItThenAnnouncesItThenPlaysTheInteraction)
{
	StartInteracting(10);
	// The weapon logs the calls it gets, which makes the stopping of the character's actions
	// visible in the log.
	Player->GetCombatComponent()->CreateAndEquipWeapon(APlayerTestWeapon::StaticClass());
	TContentClass<ABuilding_Nexus> NexusClass(TEXT("BP_Nexus"));
	ABuilding_Nexus* Nexus = Spawn<ABuilding_Nexus>(NexusClass, FVector(0.f, -300.f, 0.f));
	Record(Interaction->OnNexusInteract, "OnNexusInteract");
	ClearLog();

	InteractWith(Nexus);

	EXPECT_EVENT_LOG({
		"BP BP_Nexus_C_0.BP_OpenUpgradeMode()",
		// The character's actions stop before it turns and announces the Nexus.
		"PlayerTestWeapon_0 AttackReleased",
		"PlayerTestWeapon_0 SkillReleased 0",
		"PlayerTestWeapon_0 SkillReleased 1",
		"PlayerTestWeapon_0 SkillReleased 2",
		"PlayerTestWeapon_0 StopAttack",
		"Delegate OnNexusInteract()",
		"Delegate MontageStarted(AM_Interact)",
	});
	EXPECT_TRUE(Nexus->isInterfaceOpened);
	EXPECT_EQ(IInteractable_CPP::Execute_GetInteractText(Nexus), TEXT("Open"));
	// The Nexus lies at -300 on the Y axis, straight to the side, which is a yaw of -90.
	EXPECT_NEAR(Player->GetActorRotation().Yaw, -90.0, 1e-4);
}

TEST_F(FInteractionTest, AFullInventoryHoldsBackEveryInteractionAndOnlyTheInteractableSaysWhy)
{
	// The values are used as indices into Targets below, so both must keep the same order.
	enum class ETarget
	{
		Node,
		Bag,
		Nexus
	};
	struct FCase
	{
		const char* What;
		ETarget Target;
		FLines Log;
	};
	const FCase Cases[] = {
		{"node", ETarget::Node, {"Message [Purple 5s] Full Weight Remove resource from inventory"}},
		{"bag", ETarget::Bag, {}},
		// The Nexus still answers; only the character's side is held back: no announcement, no turn, no montage.
		{"Nexus", ETarget::Nexus, {"BP BP_Nexus_C_0.BP_OpenUpgradeMode()"}},
	};
	TContentClass<ABuilding_Nexus> NexusClass(TEXT("BP_Nexus"));
	for (const FCase& Case : Cases)
	{
		StartInteracting(10);
		Carry({{EResources::Res_Clay, 10}});
		// Its actions are not stopped: the weapon would log it.
		Player->GetCombatComponent()->CreateAndEquipWeapon(APlayerTestWeapon::StaticClass());
		Player->SetActorRotation(FRotator(0.f, 30.f, 0.f));
		AGatherable_CPP* Node = SpawnNode(ETool::Axe, {{EResources::Res_Acacia, 1}});
		AResourceBag_CPP* Bag = SpawnBag({{EResources::Res_Clay, 1}});
		// Spawned for its own case only. In the others the null slot in Targets is not picked.
		ABuilding_Nexus* Nexus = Case.Target == ETarget::Nexus ? Spawn<ABuilding_Nexus>(NexusClass, FVector(0.f, -300.f, 0.f)) : nullptr;
		Record(Interaction->OnNexusInteract, "OnNexusInteract");
		ClearLog();

		AActor* const Targets[] = {Node, Bag, Nexus};
		InteractWith(Targets[int32(Case.Target)]);

		EXPECT_EQ(LogLines(), WithoutMessagesInShipping(Case.Log)) << Case.What;
		EXPECT_EQ(Player->GetActorRotation().Yaw, 30.0) << Case.What;
		EXPECT_EQ(Player->GetCurrentMontage(), nullptr) << Case.What;
		EXPECT_FALSE(Node->IsGathering());
		// An interaction that went through would have replaced this 3 with the montage's 0.75.
		EXPECT_EQ(Node->gatheringTime, 3.f);
		// The bag is neither taken nor emptied, so its content can still be collected once there
		// is room.
		EXPECT_TRUE(IsValid(Bag));
		EXPECT_EQ(Bag->resources.FindRef(EResources::Res_Clay), 1);
		Node->Destroy();
		Bag->Destroy();
	}
}
