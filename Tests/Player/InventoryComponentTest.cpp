// The inventory component: kinds and weights, the weight ratio, opening and closing, the weight-limited adds and
// their announcements, the availability test and the removal of costs. The widget is left out here (its class is
// unset), which the inventory must survive; its entries are covered by the widget's own tests.
#include "InventoryFixture.h"

#include "Blueprint/UserWidget.h"
#include "InputCoreTypes.h"

using namespace Headless::Testing;

namespace
{
	// The prefix that the log gives to on-screen messages in purple shown for five seconds.
	const std::string Purple = "Message [Purple 5s] ";

	class FInventoryComponentTest : public FInventoryFixture
	{
	};

	// The inventory's counts, in its own order.
	FLines DescribeCounts(const FResourceMap& Resources)
	{
		// The lines follow the map's own iteration order, so comparing them checks the order of
		// the kinds as well as the counts.
		FLines Lines;
		for (const TPair<EResources, int32>& Entry : Resources)
		{
			Lines.push_back(Headless::DescribeValue(Entry.Key) + " " + std::to_string(Entry.Value));
		}
		return Lines;
	}
}

TEST_F(FInventoryComponentTest, ANewInventoryHoldsTheElevenKindsAtZeroAndStoneWeighsTwo)
{
	// Created without a spawned player or begin play, so the counts and weights read here come
	// from the component's construction.
	UInventoryComponent* Fresh = NewObject<UInventoryComponent>(Spawn<AActor>());

	EXPECT_EQ(DescribeCounts(Fresh->resources), FLines({"Res_Acacia 0", "Res_Driftwood 0", "Res_DryWood 0", "Res_Iron 0",
		"Res_Copper 0", "Res_Gold 0", "Res_Stone 0", "Res_Sandstone 0", "Res_Clay 0", "Res_Bone 0", "Res_Leather 0"}));
	EXPECT_EQ(DescribeCounts(Fresh->resourcesWeigth), FLines({"Res_Acacia 1", "Res_Driftwood 1", "Res_DryWood 1", "Res_Iron 1",
		"Res_Copper 1", "Res_Gold 1", "Res_Stone 2", "Res_Sandstone 1", "Res_Clay 1", "Res_Bone 1", "Res_Leather 1"}));
	EXPECT_EQ(Fresh->GetCurrentWeight(), 0);
	EXPECT_EQ(sizeof(EResources), 1u);
	// The kinds take 0 to 10, so Res_NONE is also their number. A new kind has to go before it,
	// and this check then has to follow.
	EXPECT_EQ(int32(EResources::Res_NONE), 11);

	Fresh->resources[EResources::Res_Stone] = 3;
	Fresh->resources[EResources::Res_Acacia] = 4;
	// Three stones at weight 2 and four acacia at weight 1: 3 * 2 + 4 = 10.
	EXPECT_EQ(Fresh->GetCurrentWeight(), 10);
}

TEST_F(FInventoryComponentTest, TheRatioReadsTheRunningWeightAndAMissingLimitCountsAsFull)
{
	struct FCase
	{
		int32 Total;
		int32 Max;
		float Ratio;
	};
	// 7 of 20 gives 0.35. A limit of 0 or below gives 1 without a division, even when nothing is
	// carried.
	const FCase Cases[] = {{7, 20, 0.35f}, {20, 20, 1.f}, {0, 20, 0.f}, {0, 0, 1.f}, {5, 0, 1.f}, {3, -4, 1.f}};
	UInventoryComponent* Component = NewObject<UInventoryComponent>(Spawn<AActor>());
	for (const FCase& Case : Cases)
	{
		Component->totalWeight = Case.Total;
		Component->maxWeight = Case.Max;
		EXPECT_EQ(Component->GetWeightRatio(), Case.Ratio) << Case.Total << "/" << Case.Max;
		// Content that writes the running weight moves the ratio, never the recomputed weight.
		EXPECT_EQ(Component->GetCurrentWeight(), 0);
	}
}

TEST_F(FInventoryComponentTest, TheKeyOpensAndClosesTheWidgetBroadcastingTheStateBeforeTheToggle)
{
	StartWithPlayer(50, InventoryClass);
	ASSERT_NE(Widget, nullptr);
	EXPECT_EQ(Widget->GetFName(), FName(TEXT("Inventory")));
	EXPECT_TRUE(Widget->IsInViewport());
	EXPECT_EQ(Widget->GetVisibility(), ESlateVisibility::Hidden);
	EXPECT_FALSE(Widget->IsVisible());

	TapKey(EKeys::I);
	Tick(2);
	// The delegate carries the state from before the toggle, so false arrives while the inventory
	// opens. A listener that wants the new state has to invert the value.
	EXPECT_EVENT_LOG({"Delegate OnInventoryOpen(false)"});
	EXPECT_TRUE(Inventory->bInventoryOpen);
	EXPECT_EQ(Widget->GetVisibility(), ESlateVisibility::Visible);
	EXPECT_TRUE(Widget->IsVisible());

	ClearLog();
	TapKey(EKeys::I);
	Tick(2);
	EXPECT_EVENT_LOG({"Delegate OnInventoryOpen(true)"});
	EXPECT_FALSE(Inventory->bInventoryOpen);
	EXPECT_EQ(Widget->GetVisibility(), ESlateVisibility::Hidden);
}

TEST_F(FInventoryComponentTest, WithoutAWidgetClassTheInventoryStillCountsOpensAndRemoves)
{
	Headless::TContentClass<AMainCharacter> PlayerClass(TEXT("BP_Player"));
	PlayerClass.Defaults([](AMainCharacter* Self) { Self->InventoryComponent->maxWeight = 10; });
	// Cleared before the spawn and not after it, because the messages of the spawn itself are
	// compared.
	ClearLog();
	Player = Spawn<AMainCharacter>(PlayerClass);
	EXPECT_EVENT_LOG_OF({Headless::EEventKind::Message}, {Purple + "CombatComponent : Failed to create weapon", Purple + "InventoryComponent : no inventory widget class, the inventory is not shown"});
	Inventory = Player->InventoryComponent;
	EXPECT_EQ(Inventory->inventoryWidget, nullptr);

	// Toggling has to work with inventoryWidget still null: the flag changes although there is
	// nothing to show.
	Inventory->OpenInventory();
	EXPECT_TRUE(Inventory->bInventoryOpen);
	Inventory->AddResources({{EResources::Res_Clay, 4}});
	Inventory->RemoveResources({{EResources::Res_Clay, 1}});
	EXPECT_EQ(Inventory->resources[EResources::Res_Clay], 3);
	EXPECT_EQ(Inventory->totalWeight, 3);
}

TEST_F(FInventoryComponentTest, AWholeAddCountsAtOnceAndIsAnnouncedOnce0Point3SecondsLater)
{
	struct FCase
	{
		FResourceMap Carried;
		EResources Kind;
		int32 Count;
		int32 Total;
		FLines Log;
	};
	// Three stones at weight 2 make 6. Eight clay and two iron make exactly 10, which still counts
	// as fitting whole.
	const FCase Cases[] = {
		{{}, EResources::Res_Stone, 3, 6, {"Step 0.25 s", "Delegate OnAddResource(Res_Stone, 3)", "Delegate OnAddResourceWeight(6, 10)", "Step 0.35 s", "Step 1.00 s"}},
		// Exactly up to the limit still fits whole.
		{{{EResources::Res_Clay, 8}}, EResources::Res_Iron, 2, 10, {"Step 0.25 s", "Delegate OnAddResource(Res_Iron, 2)", "Delegate OnAddResourceWeight(10, 10)", "Step 0.35 s", "Step 1.00 s"}},
	};
	for (const FCase& Case : Cases)
	{
		StartWithPlayer(10, nullptr);
		Carry(Case.Carried);
		const FResourceMap NotAdded = Inventory->AddResources({{Case.Kind, Case.Count}});
		EXPECT_EQ(NotAdded.Num(), 0);
		// Count and weight are there as soon as the call returns. Only the announcement waits.
		EXPECT_EQ(Inventory->resources[Case.Kind], Case.Count);
		EXPECT_EQ(Inventory->totalWeight, Case.Total);
		// The marks at 0.25 and 0.35 s enclose the 0.3 s delay, and the run to 1 s shows that the
		// announcement does not come twice.
		TickTo(0.25);
		TickTo(0.35);
		TickTo(1.0);
		EXPECT_EQ(LogLines({Headless::EEventKind::Delegate, Headless::EEventKind::Game}), Case.Log);
	}
}

TEST_F(FInventoryComponentTest, WhatDoesNotFitGoesInUnitByUnitIsAnnouncedAtOnceAndComesBack)
{
	struct FCase
	{
		int32 CarriedClay;
		int32 Stone;
		int32 Added;
		int32 Returned;
		FLines Log;
	};
	// With 6 clay there is room for 4, which takes two stones of weight 2 and returns the third.
	// With 9 clay there is room for 1, so not one stone fits and the single one comes back. Here
	// the weight is announced before the kind, the reverse of the delayed announcement.
	const FCase Cases[] = {
		{6, 3, 2, 1, {"Delegate OnAddResourceWeight(10, 10)", "Delegate OnAddResource(Res_Stone, 2)", "Step 1.00 s"}},
		// Nothing fits: the weight, then the kind with 0 units, and no stale window announcement later.
		{9, 1, 0, 1, {"Delegate OnAddResourceWeight(9, 10)", "Delegate OnAddResource(Res_Stone, 0)", "Step 1.00 s"}},
	};
	for (const FCase& Case : Cases)
	{
		StartWithPlayer(10, nullptr);
		Carry({{EResources::Res_Clay, Case.CarriedClay}});
		const FResourceMap NotAdded = Inventory->AddResources({{EResources::Res_Stone, Case.Stone}});
		EXPECT_EQ(DescribeCounts(NotAdded), FLines({"Res_Stone " + std::to_string(Case.Returned)}));
		EXPECT_EQ(Inventory->resources[EResources::Res_Stone], Case.Added);
		TickTo(1.0);
		EXPECT_EQ(LogLines({Headless::EEventKind::Delegate, Headless::EEventKind::Game}), Case.Log);
	}
}

TEST_F(FInventoryComponentTest, SeveralKindsIgnoreTheLimitAndAreAnnouncedHalfASecondApart)
{
	StartWithPlayer(10, nullptr);
	Carry({{EResources::Res_Bone, 9}});

	// 9 + 5 + 5 = 19, well above the limit of 10, and still nothing comes back: the limit is
	// applied to adds of a single kind.
	const FResourceMap NotAdded = Inventory->AddResources({{EResources::Res_Iron, 5}, {EResources::Res_Clay, 5}});
	EXPECT_EQ(NotAdded.Num(), 0);
	EXPECT_EQ(Inventory->totalWeight, 19);
	EXPECT_EQ(Inventory->resources[EResources::Res_Clay], 5);
	// The marks enclose 0.3 and 0.8 s, the moments of the first and second kind. Both
	// announcements give the weight of 19, since the two kinds were counted at once and only their
	// announcements are spread out.
	TickTo(0.25);
	TickTo(0.35);
	TickTo(0.75);
	TickTo(0.85);
	TickTo(2.0);

	EXPECT_EVENT_LOG({
		Purple + "value = 5",
		Purple + "value = 5",
		"Step 0.25 s",
		"Delegate OnAddResource(Res_Iron, 5)",
		"Delegate OnAddResourceWeight(19, 10)",
		"Step 0.35 s",
		"Step 0.75 s",
		"Delegate OnAddResource(Res_Clay, 5)",
		"Delegate OnAddResourceWeight(19, 10)",
		"Step 0.85 s",
		"Step 2.00 s",
	});
}

// The announcements of whole adds that the widget sums: each unit once, under its own kind.
TEST_F(FInventoryComponentTest, EveryWholeAddIsAnnouncedOnceUnderItsOwnKind)
{
	using FScript = std::function<void()>;
	struct FCase
	{
		const char* Name;
		int32 CarriedClay;
		FScript Script;
		FLines Log;
	};
	const FCase Cases[] = {
		{"two adds of one kind coalesce", 0, [this]()
		{
			// The second add falls into the 0.3 s window of the first, so the two come out as one
			// announcement of 2 + 3 = 5.
			Inventory->AddResources({{EResources::Res_Gold, 2}});
			TickTo(0.1);
			Inventory->AddResources({{EResources::Res_Gold, 3}});
			TickTo(1.0);
		}, {"Step 0.10 s", "Delegate OnAddResource(Res_Gold, 5)", "Delegate OnAddResourceWeight(5, 10)", "Step 1.00 s"}},
		{"a window opened by a refused add names the kind added later", 9, [this]()
		{
			// With 9 carried no stone fits, so the refusal is announced at once with 0 units. The
			// iron added at 0.1 s must then be announced as iron, not under the stone's name.
			Inventory->AddResources({{EResources::Res_Stone, 6}});
			TickTo(0.1);
			Inventory->AddResources({{EResources::Res_Iron, 1}});
			TickTo(1.0);
		}, {"Delegate OnAddResourceWeight(9, 10)", "Delegate OnAddResource(Res_Stone, 0)", "Step 0.10 s", "Delegate OnAddResource(Res_Iron, 1)", "Delegate OnAddResourceWeight(10, 10)", "Step 1.00 s"}},
		{"another kind in the window keeps its own kind", 9, [this]()
		{
			// An add of 0 opens a window for gold. The iron joins at 0.1 s but gets a separate
			// announcement after it. Both show a weight of 10, because the weight is read when the
			// announcement is made and not when the units were added.
			Inventory->AddResources({{EResources::Res_Gold, 0}});
			TickTo(0.1);
			Inventory->AddResources({{EResources::Res_Iron, 1}});
			TickTo(1.0);
		}, {"Step 0.10 s", "Delegate OnAddResource(Res_Gold, 0)", "Delegate OnAddResourceWeight(10, 10)", "Delegate OnAddResource(Res_Iron, 1)", "Delegate OnAddResourceWeight(10, 10)", "Step 1.00 s"}},
		{"an add late in the window is announced 0.3 s after it", 9, [this]()
		{
			// Gold comes out at 0.3 s with the weight still at 9. The iron added at 0.5 s is due
			// at 0.8 s, between the last two close marks.
			Inventory->AddResources({{EResources::Res_Gold, 0}});
			TickTo(0.5);
			Inventory->AddResources({{EResources::Res_Iron, 1}});
			TickTo(0.75);
			TickTo(0.85);
			TickTo(2.0);
		}, {"Delegate OnAddResource(Res_Gold, 0)", "Delegate OnAddResourceWeight(9, 10)", "Step 0.50 s", "Step 0.75 s", "Delegate OnAddResource(Res_Iron, 1)", "Delegate OnAddResourceWeight(10, 10)", "Step 0.85 s", "Step 2.00 s"}},
		{"an add during a several-kinds call is announced", 9, [this]()
		{
			// Bone is due at 0.3 s and leather at 0.8 s. The iron added at 0.1 s falls between
			// them at 0.4 s and must not be swallowed by the call still being announced.
			Inventory->AddResources({{EResources::Res_Bone, 0}, {EResources::Res_Leather, 0}});
			TickTo(0.1);
			Inventory->AddResources({{EResources::Res_Iron, 1}});
			TickTo(2.0);
		}, {"Message [Purple 5s] value = 0", "Message [Purple 5s] value = 0", "Step 0.10 s", "Delegate OnAddResource(Res_Bone, 0)", "Delegate OnAddResourceWeight(10, 10)", "Delegate OnAddResource(Res_Iron, 1)", "Delegate OnAddResourceWeight(10, 10)", "Delegate OnAddResource(Res_Leather, 0)", "Delegate OnAddResourceWeight(10, 10)", "Step 2.00 s"}},
	};
	for (const FCase& Case : Cases)
	{
		StartWithPlayer(10, nullptr);
		Carry({{EResources::Res_Clay, Case.CarriedClay}});
		// The scripts capture this and not the component, so they work on the inventory that
		// StartWithPlayer has just set for the case.
		Case.Script();
		EXPECT_EQ(LogLines(), WithoutMessagesInShipping(Case.Log)) << Case.Name;
	}
}

// Counts of 0 or below are not filtered: they pass the whole fit test (or make up a several-kinds add) and are
// added and announced as they are; only a load already above the limit turns them away, silently.
TEST_F(FInventoryComponentTest, CountsOfZeroOrBelowAreAddedAndAnnouncedAsTheyAre)
{
	struct FCase
	{
		const char* What;
		int32 CarriedClay;
		int32 MaxWeight;
		FResourceMap Added;
		int32 Total;
		FLines Log;
	};
	// A weight of 0 or less added to a load within the limit stays within it, so it passes as a
	// whole add. In the last row 6 + 0 is above 4, so the zero stones go the unit by unit way,
	// where there is no unit to add, return or announce.
	const FCase Cases[] = {
		{"zero", 0, 10, {{EResources::Res_Gold, 0}}, 0, {"Delegate OnAddResource(Res_Gold, 0)", "Delegate OnAddResourceWeight(0, 10)", "Step 1.00 s"}},
		{"negative", 0, 10, {{EResources::Res_Gold, -2}}, -2, {"Delegate OnAddResource(Res_Gold, -2)", "Delegate OnAddResourceWeight(-2, 10)", "Step 1.00 s"}},
		{"several kinds", 0, 10, {{EResources::Res_Iron, -1}, {EResources::Res_Clay, 0}}, -1, {Purple + "value = -1", Purple + "value = 0",
			"Delegate OnAddResource(Res_Iron, -1)", "Delegate OnAddResourceWeight(-1, 10)", "Delegate OnAddResource(Res_Clay, 0)",
			"Delegate OnAddResourceWeight(-1, 10)", "Step 1.00 s"}},
		{"zero above the limit", 6, 4, {{EResources::Res_Stone, 0}}, 6, {"Step 1.00 s"}},
	};
	for (const FCase& Case : Cases)
	{
		StartWithPlayer(10, nullptr);
		Carry({{EResources::Res_Clay, Case.CarriedClay}});
		// Lowered after the clay is carried: with 6 clay and a limit of 4 the load is already too
		// heavy before the add.
		Inventory->maxWeight = Case.MaxWeight;

		const FResourceMap NotAdded = Inventory->AddResources(Case.Added);
		TickTo(1.0);

		EXPECT_EQ(NotAdded.Num(), 0) << Case.What;
		EXPECT_EQ(Inventory->totalWeight, Case.Total) << Case.What;
		for (const TPair<EResources, int32>& Entry : Case.Added)
		{
			// Clay is the one kind carried beforehand, so the others start from 0.
			const int32 Held = Entry.Key == EResources::Res_Clay ? Case.CarriedClay : 0;
			EXPECT_EQ(Inventory->resources[Entry.Key], Held + Entry.Value) << Case.What;
		}
		EXPECT_EQ(LogLines(), WithoutMessagesInShipping(Case.Log)) << Case.What;
	}
}

// A removal changes no announcement: each add is announced once, at its own moment, with the units it added.
TEST_F(FInventoryComponentTest, ARemovalKeepsTheAnnouncementsStillDueAndEachTimerAnnouncesItsOwnAdd)
{
	using FScript = std::function<void()>;
	struct FCase
	{
		const char* Name;
		FScript Script;
		FLines Log;
	};
	const FCase Cases[] = {
		{"a whole add, then a removal of its kind", [this]()
		{
			// The removal at 0.1 s announces the weight of 3 at once. The add's own announcement
			// still follows at 0.3 s with the 4 units that were added, next to the present weight
			// of 3.
			Inventory->AddResources({{EResources::Res_Gold, 4}});
			TickTo(0.1);
			Inventory->RemoveResources({{EResources::Res_Gold, 1}});
			TickTo(1.0);
		}, {"Step 0.10 s", "Delegate OnAddResourceWeight(3, 50)", "Delegate OnAddResource(Res_Gold, 4)", "Delegate OnAddResourceWeight(3, 50)", "Step 1.00 s"}},
		{"identical several-kinds adds around a removal", [this]()
		{
			// The first clay is due at 0.3 s and the first iron at 0.8 s. The removal at 0.1 s
			// brings the weight from 10 to 9 without shortening the iron's 5 units.
			Inventory->AddResources({{EResources::Res_Clay, 5}, {EResources::Res_Iron, 5}});
			TickTo(0.1);
			Inventory->RemoveResources({{EResources::Res_Iron, 1}});
			TickTo(0.6);
			// Brings the weight to 19 while the first iron is still due. That iron comes out at
			// 0.8 s, before the mark at 0.85 s, and this add's clay and iron follow at 0.9 and 1.4
			// s. Equal kinds and counts must not make one call's timer stand in for the other's.
			Inventory->AddResources({{EResources::Res_Clay, 5}, {EResources::Res_Iron, 5}});
			TickTo(0.85);
			TickTo(2.0);
		}, {Purple + "value = 5", Purple + "value = 5", "Step 0.10 s", "Delegate OnAddResourceWeight(9, 50)",
			"Delegate OnAddResource(Res_Clay, 5)", "Delegate OnAddResourceWeight(9, 50)", "Step 0.60 s", Purple + "value = 5", Purple + "value = 5",
			"Delegate OnAddResource(Res_Iron, 5)", "Delegate OnAddResourceWeight(19, 50)", "Step 0.85 s",
			"Delegate OnAddResource(Res_Clay, 5)", "Delegate OnAddResourceWeight(19, 50)",
			"Delegate OnAddResource(Res_Iron, 5)", "Delegate OnAddResourceWeight(19, 50)", "Step 2.00 s"}},
	};
	for (const FCase& Case : Cases)
	{
		StartWithPlayer(50, nullptr);
		Case.Script();
		EXPECT_EQ(LogLines(), WithoutMessagesInShipping(Case.Log)) << Case.Name;
	}
}

TEST_F(FInventoryComponentTest, HasEnoughResourcesComparesEveryKindAskedFor)
{
	StartWithPlayer(50, nullptr);
	Inventory->AddResources({{EResources::Res_Iron, 5}});
	struct FCase
	{
		FResourceMap Needed;
		bool bEnough;
	};
	// Holding exactly what is asked for is enough, and a single missing kind fails the whole
	// request. An empty request is met. Res_NONE is not held at all, so even 0 of it is refused.
	const FCase Cases[] = {
		{{{EResources::Res_Iron, 5}}, true},
		{{{EResources::Res_Iron, 6}}, false},
		{{{EResources::Res_Iron, 1}, {EResources::Res_Gold, 1}}, false},
		{{}, true},
		{{{EResources::Res_NONE, 0}}, false},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Inventory->HasEnoughResources(Case.Needed), Case.bEnough) << DescribeCounts(Case.Needed).size();
	}
	// Asking takes nothing: the caller has to remove the cost in a separate call.
	EXPECT_EQ(Inventory->resources[EResources::Res_Iron], 5);
}

TEST_F(FInventoryComponentTest, RemovalLowersCountAndWeightAndBroadcastsTheWeightOnce)
{
	struct FCase
	{
		int32 Held;
		int32 Removed;
		FLines Log;
	};
	const FCase Cases[] = {
		{10, 4, {"Delegate OnAddResourceWeight(6, 50)"}},
		{6, 6, {"Delegate OnAddResourceWeight(0, 50)"}},
		// Allowed, only reported: the count stays negative.
		{2, 3, {Purple + "Too many resources removed : quantity went lower than zero.", "Delegate OnAddResourceWeight(-1, 50)"}},
	};
	for (const FCase& Case : Cases)
	{
		StartWithPlayer(50, nullptr);
		Carry({{EResources::Res_Clay, Case.Held}});
		Inventory->RemoveResources({{EResources::Res_Clay, Case.Removed}});
		EXPECT_EQ(Inventory->resources[EResources::Res_Clay], Case.Held - Case.Removed);
		EXPECT_EQ(Inventory->totalWeight, Case.Held - Case.Removed);
		// The weight is broadcast during the removal itself. The extra second shows that no
		// delayed announcement follows.
		TickSeconds(1.0);
		EXPECT_EQ(LogLines(), WithoutMessagesInShipping(Case.Log));
	}
}

TEST_F(FInventoryComponentTest, AKindThatIsNoResourceIsRefusedWithAMessageAndTheRestCounts)
{
	StartWithPlayer(50, nullptr);
	const std::string Refused = Purple + "InventoryComponent : resource kind 11 is not a resource, ignored";

	Inventory->AddResources({{EResources::Res_NONE, 2}});
	// The refused kind is left out before the add is sorted: the iron counts as an add of a single
	// kind, without the "value" messages that several kinds bring.
	Inventory->AddResources({{EResources::Res_Iron, 2}, {EResources::Res_NONE, 1}});
	// A removal made up of a refused kind changes no count, yet it still broadcasts the weight,
	// which is the first delegate line in the log.
	Inventory->RemoveResources({{EResources::Res_NONE, 1}});
	TickSeconds(1.0);

	EXPECT_EVENT_LOG({Refused, Refused, Refused, "Delegate OnAddResourceWeight(2, 50)", "Delegate OnAddResource(Res_Iron, 2)", "Delegate OnAddResourceWeight(2, 50)"});
	// Writing to Res_NONE would have created a twelfth entry in the map.
	EXPECT_EQ(Inventory->resources.Num(), 11);
	EXPECT_FALSE(Inventory->resources.Contains(EResources::Res_NONE));
	EXPECT_EQ(Inventory->totalWeight, 2);
}

TEST_F(FInventoryComponentTest, OverflowWithNoBagToDropItInIsReportedAsLost)
{
	AActor* Source = Spawn<AActor>();
	StartWithPlayer(10, nullptr);
	Carry({{EResources::Res_Clay, 6}});

	// Six clay leave room for two stones of weight 2. The third has no bag to go into, as no bag
	// class is set, so the message reports it as lost.
	Inventory->AddResourcesOrSpawnBag({{EResources::Res_Stone, 3}}, Source);
	// Adding 0 to a load exactly at the limit still fits, so there is no overflow and no second
	// message. Its delayed announcement is not in the log because no frame is run.
	Inventory->AddResourcesOrSpawnBag({{EResources::Res_Leather, 0}}, Source);

	EXPECT_EVENT_LOG({
		"Delegate OnAddResourceWeight(10, 10)",
		"Delegate OnAddResource(Res_Stone, 2)",
		Purple + "InventoryComponent : inventory full and no bag to drop at Actor_0, 1 resources lost",
	});
	EXPECT_EQ(Inventory->resources[EResources::Res_Stone], 2);
}
