// The inventory widget and its entries: binding to the player's inventory, an entry per kind summing what is
// announced, the weight text and bar, and the entries that removals rebuild.
#include "InventoryFixture.h"

#include "GameFramework/Pawn.h"

using namespace Headless::Testing;
using Headless::TContentClass;

namespace
{
	// The log's prefix for an orange on-screen message of two seconds; the expected log lines
	// append the message's own text to it.
	const std::string Orange = "Message [Orange 2s] ";

	class FInventoryWidgetTest : public FInventoryFixture
	{
	protected:
		// The player's widget bound to the inventory, with an empty log.
		void StartBound(int32 MaxWeight = 50)
		{
			// The order matters: 0.6 s carries the widget past its binding, which comes between
			// 0.45 and 0.55 s after the start, and only then is the log emptied and the clock
			// reset. TickTo in a test that starts here therefore counts from a widget that already
			// listens.
			StartWithPlayer(MaxWeight, InventoryClass);
			TickSeconds(0.6);
			ClearLog();
			MarkTime();
		}
	};
}

TEST_F(FInventoryWidgetTest, TheLayoutsElementsAreBoundAndTheBoxStartsEmpty)
{
	StartWithPlayer(50, InventoryClass);

	// An assertion rather than an expectation, because DescribeBox below reads through this
	// pointer.
	ASSERT_NE(Widget->InventoryBox, nullptr);
	EXPECT_EQ(Widget->InventoryBox, Widget->GetWidgetFromName(TEXT("InventoryBox")));
	EXPECT_EQ(Widget->WeightText, Widget->GetWidgetFromName(TEXT("WeightText")));
	EXPECT_EQ(Widget->WeightBar, Widget->GetWidgetFromName(TEXT("WeightBar")));
	EXPECT_EQ(DescribeBox(), FLines());

	// The box holds no entry yet, so one is created straight from the entry class to look at its
	// own bindings.
	const UResourcePickUpWidget* Entry = CreateWidget<UResourcePickUpWidget>(World, EntryClass.Get());
	EXPECT_EQ(Entry->CurStackTxt, Entry->GetWidgetFromName(TEXT("CurStackTxt")));
	EXPECT_EQ(Entry->ItemIcon, Entry->GetWidgetFromName(TEXT("ItemIcon")));
	EXPECT_NE(Entry->ItemIcon, nullptr);
}

// The inventory's layout must hold its box, weight text and bar; an entry's count text and icon may be left out.
TEST_F(FInventoryWidgetTest, AnInventoryLayoutWithoutItsWeightBarIsRefusedAndAnEntryNeedsNoCountText)
{
	// Everything of the usual layout but the bar, so the one error expected below can only be
	// about WeightBar.
	TContentClass<UInventoryUI_CPP> NoBar(TEXT("WBP_InventoryNoBar"));
	NoBar.Layout([](UWidgetTree* Tree)
	{
		UCanvasPanel* Root = Tree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), TEXT("Root"));
		Tree->RootWidget = Root;
		Root->AddChildToCanvas(Tree->ConstructWidget<UWrapBox>(UWrapBox::StaticClass(), TEXT("InventoryBox")));
		Root->AddChildToCanvas(Tree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), TEXT("WeightText")));
	});
	EXPECT_EQ(CreateWidget<UInventoryUI_CPP>(World, NoBar.Get()), nullptr);
	// The class's name as its FName first spelled it.
	const std::string ProgressBar(*UProgressBar::StaticClass()->GetName());
	EXPECT_EVENT_LOG({"LogUMG Error: WBP_InventoryNoBar_C: a required widget binding \"WeightBar\" of type " + ProgressBar +
		" was not found in its layout; the widget is not created"});
	// The inventory goes on counting without its screen.
	StartWithPlayer(50, NoBar);
	Inventory->AddResources({{EResources::Res_Iron, 2}});
	TickSeconds(1.0);
	// StartWithPlayer copies the component's widget pointer, which stays null when creation is
	// refused. DescribeBox must not be called in this state.
	EXPECT_EQ(Widget, nullptr);
	EXPECT_EQ(Inventory->resources[EResources::Res_Iron], 2);

	TContentClass<UResourcePickUpWidget> BareEntry(TEXT("WBP_BareEntry"));
	BareEntry.Layout([](UWidgetTree* Tree) { Tree->RootWidget = Tree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), TEXT("Root")); });
	UClass* BareEntryClass = BareEntry;
	// This replaces the entry class that SetUp put into the defaults. It has to happen before
	// StartBound, since the widget takes the value when it is created from the class.
	InventoryClass.Defaults([BareEntryClass](UInventoryUI_CPP* Self) { Self->resourcePickUp = BareEntryClass; });
	StartBound();
	Inventory->AddResources({{EResources::Res_Iron, 3}});
	TickSeconds(1.0);
	// The entry is checked by hand because DescribeBox reads the text of CurStackTxt, which is
	// null for this layout. The count itself is still kept in CurStack.
	ASSERT_EQ(Widget->InventoryBox->GetChildrenCount(), 1);
	const UResourcePickUpWidget* Entry = Cast<UResourcePickUpWidget>(Widget->InventoryBox->GetChildAt(0));
	ASSERT_NE(Entry, nullptr);
	EXPECT_EQ(Entry->CurStack, 3);
	EXPECT_EQ(Entry->CurStackTxt, nullptr);
	EXPECT_EQ(Entry->ItemIcon, nullptr);
}

TEST_F(FInventoryWidgetTest, AnnouncementsBeforeTheBindingAreNotShownThoseAfterAre)
{
	// Not StartBound: the clock must start with the player, so that the test can act on both sides
	// of the binding.
	StartWithPlayer(50, InventoryClass);
	Inventory->AddResources({{EResources::Res_Iron, 3}});
	TickTo(0.45);
	EXPECT_EQ(DescribeBox(), FLines());
	EXPECT_EQ(Widget->pCharacter, nullptr);

	TickTo(0.55);
	EXPECT_EQ(Widget->pCharacter, Player);
	// The 3 units from before the binding were announced to nobody in the widget, so the entry
	// starts from these 2. The weight is announced as a total, 3 + 2 = 5 of 50, and so the text
	// and the bar (5 / 50 = 0.1) are right although the entry shows less than is held.
	Inventory->AddResources({{EResources::Res_Iron, 2}});
	TickTo(1.0);

	EXPECT_EQ(DescribeBox(), FLines({"Res_Iron 2 '2'"}));
	EXPECT_EQ(std::string(*Widget->WeightText->GetText().ToString()), "5/50");
	EXPECT_FLOAT_EQ(Widget->WeightBar->GetPercent(), 0.1f);
}

TEST_F(FInventoryWidgetTest, EachKindHasOneEntryThatSumsTheAnnouncedUnits)
{
	// The handler is called directly from here on, without the inventory, so no announcement
	// window delays or merges the units.
	StartBound();

	Widget->OnAddRessourceWidget(EResources::Res_Iron, 3);
	EXPECT_EQ(DescribeBox(), FLines({"Res_Iron 3 '3'"}));
	Widget->OnAddRessourceWidget(EResources::Res_Iron, 2);
	EXPECT_EQ(DescribeBox(), FLines({"Res_Iron 5 '5'"}));
	// A later kind's count is written as well, not left to the content's BP_Init.
	Widget->OnAddRessourceWidget(EResources::Res_Clay, 0);
	EXPECT_EQ(DescribeBox(), FLines({"Res_Iron 5 '5'", "Res_Clay 0 '0'"}));

	// Every announcement makes an entry; only those for a kind without one join the box and start.
	EXPECT_EVENT_LOG({
		"BP WBP_ResourcePickUp_C_0.OnInitialized()",
		"BP WBP_ResourcePickUp_C_0.BP_Init()",
		"BP WBP_ResourcePickUp_C_1.OnInitialized()",
		"BP WBP_ResourcePickUp_C_2.OnInitialized()",
		"BP WBP_ResourcePickUp_C_2.BP_Init()",
	});
	// The numbers show which objects were kept: the second Iron announcement used up number 1 for
	// an entry that never joined the box, so Clay's entry is number 2 while Iron keeps its first.
	EXPECT_EQ(Widget->widgetInInventoryArray.FindRef(EResources::Res_Iron)->GetName(), "WBP_ResourcePickUp_C_0");
	EXPECT_EQ(Widget->widgetInInventoryArray.FindRef(EResources::Res_Clay)->GetName(), "WBP_ResourcePickUp_C_2");
}

TEST_F(FInventoryWidgetTest, TheWeightTextShowsTheAnnouncedNumbersAndTheBarTheInventorysRatio)
{
	StartBound();
	// A unit of Clay weighs 1, so 12 units give 12 / 50 = 0.24.
	Inventory->AddResources({{EResources::Res_Clay, 12}});
	TickSeconds(1.0);
	EXPECT_EQ(std::string(*Widget->WeightText->GetText().ToString()), "12/50");
	EXPECT_FLOAT_EQ(Widget->WeightBar->GetPercent(), 0.24f);

	// The inventory's weight is set apart from the announced numbers to tell the two sources
	// apart: the text repeats -3/7 as given, while the bar shows 25 / 50 = 0.5.
	Inventory->totalWeight = 25;
	Widget->OnUpdateWeight(-3, 7);
	EXPECT_EQ(std::string(*Widget->WeightText->GetText().ToString()), "-3/7");
	EXPECT_FLOAT_EQ(Widget->WeightBar->GetPercent(), 0.5f);

	// Only the text follows these arguments; a bar computed from them would also read 0.5, but the
	// inventory's 25 of 50 is what it stands at.
	Widget->SetWeightTxt(1, 2);
	EXPECT_EQ(std::string(*Widget->WeightText->GetText().ToString()), "1/2");
	EXPECT_FLOAT_EQ(Widget->WeightBar->GetPercent(), 0.5f);
}

TEST_F(FInventoryWidgetTest, RemovingAKindWithoutAnEntrySaysSoAndLeavesTheBox)
{
	StartBound();
	// With Iron present the map is not empty, so the lookup for Clay has to fail on the kind and
	// must not touch the other entry.
	Widget->OnAddRessourceWidget(EResources::Res_Iron, 3);
	ClearLog();

	Widget->RemovePickUpRessource(EResources::Res_Clay);

	EXPECT_EVENT_LOG({Orange + "resource to remove not found"});
	EXPECT_EQ(DescribeBox(), FLines({"Res_Iron 3 '3'"}));
}

TEST_F(FInventoryWidgetTest, RemovalsRebuildAnEntryAtTheEndOrLeaveNone)
{
	StartBound();
	// The two adds are a second apart so that each is announced on its own and the box order is
	// certain: Clay first, then Iron.
	Inventory->AddResources({{EResources::Res_Clay, 10}});
	TickSeconds(1.0);
	Inventory->AddResources({{EResources::Res_Iron, 3}});
	TickSeconds(1.0);
	ASSERT_EQ(DescribeBox(), FLines({"Res_Clay 10 '10'", "Res_Iron 3 '3'"}));

	// A removal takes the entry out and, if units remain, adds a new one for them at the end: 10 -
	// 4 = 6, so Clay moves behind Iron. It shows at once, without a tick.
	Inventory->RemoveResources({{EResources::Res_Clay, 4}});
	EXPECT_EQ(DescribeBox(), FLines({"Res_Iron 3 '3'", "Res_Clay 6 '6'"}));
	Inventory->RemoveResources({{EResources::Res_Clay, 6}});
	EXPECT_EQ(DescribeBox(), FLines({"Res_Iron 3 '3'"}));
	// Five are asked for where three are held. The entry goes, and the weight text follows the
	// amounts asked for: 10 + 3 - 4 - 6 - 5 = -2.
	Inventory->RemoveResources({{EResources::Res_Iron, 5}});
	EXPECT_EQ(DescribeBox(), FLines());
	// The map is checked besides the box, because an entry left in it would be found by the next
	// announcement of that kind and never reach the box again.
	EXPECT_EQ(Widget->widgetInInventoryArray.Num(), 0);
	EXPECT_EQ(std::string(*Widget->WeightText->GetText().ToString()), "-2/50");
}

// What the box shows once every announcement is through: the inventory's own counts.
TEST_F(FInventoryWidgetTest, EntriesSettleToTheCountsHeldWhateverTheOrderOfAddsAndRemovals)
{
	using FScript = std::function<void()>;
	// One script of adds and removals, and the box expected once it has settled. The scripts reach
	// Inventory through the captured fixture only when they run, so they act on the player that
	// StartBound has just made.
	struct FCase
	{
		const char* Name;
		FScript Script;
		FLines Box;
	};
	const FCase Cases[] = {
		{"a removal inside a window", [this]()
		{
			Inventory->AddResources({{EResources::Res_Clay, 10}});
			TickTo(0.1);
			// The removal comes before the add is announced, so the announcement must not bring
			// the 4 units back: 10 - 4 = 6.
			Inventory->RemoveResources({{EResources::Res_Clay, 4}});
		}, {"Res_Clay 6 '6'"}},
		{"a removal of part of an add still to be announced", [this]()
		{
			Inventory->AddResources({{EResources::Res_Gold, 4}});
			TickTo(0.1);
			Inventory->RemoveResources({{EResources::Res_Gold, 1}});
		}, {"Res_Gold 3 '3'"}},
		// The announcement still to come is heard, so the entry it lands in stays, at the count held.
		{"a removal to nothing inside a window", [this]()
		{
			Inventory->AddResources({{EResources::Res_Clay, 10}});
			TickTo(0.1);
			Inventory->RemoveResources({{EResources::Res_Clay, 10}});
		}, {"Res_Clay 0 '0'"}},
		{"a removal between the announcements of several kinds", [this]()
		{
			Inventory->AddResources({{EResources::Res_Clay, 10}, {EResources::Res_Iron, 4}});
			// The kinds of one add are announced one after the other; at this moment Clay has been
			// shown and Iron is still to come.
			TickTo(0.5);
			Inventory->RemoveResources({{EResources::Res_Iron, 1}});
		}, {"Res_Clay 10 '10'", "Res_Iron 3 '3'"}},
		{"identical several-kinds adds around a removal", [this]()
		{
			Inventory->AddResources({{EResources::Res_Clay, 5}, {EResources::Res_Iron, 5}});
			TickTo(0.1);
			// This builds Iron's entry ahead of Clay's first announcement, which is why Iron leads
			// the box. The counts end at 5 - 1 + 5 = 9 Iron and 5 + 5 = 10 Clay.
			Inventory->RemoveResources({{EResources::Res_Iron, 1}});
			TickTo(0.5);
			Inventory->AddResources({{EResources::Res_Clay, 5}, {EResources::Res_Iron, 5}});
		}, {"Res_Iron 9 '9'", "Res_Clay 10 '10'"}},
		{"kinds mixed in one window", [this]()
		{
			Inventory->AddResources({{EResources::Res_Gold, 2}});
			TickTo(0.1);
			Inventory->AddResources({{EResources::Res_Iron, 3}});
			TickTo(0.2);
			// The Iron add in between must neither split nor swallow Gold's units: 2 + 1 = 3 in a
			// single entry.
			Inventory->AddResources({{EResources::Res_Gold, 1}});
		}, {"Res_Gold 3 '3'", "Res_Iron 3 '3'"}},
		{"an add late in the window", [this]()
		{
			Inventory->AddResources({{EResources::Res_Gold, 2}});
			TickTo(0.5);
			Inventory->AddResources({{EResources::Res_Gold, 4}});
		}, {"Res_Gold 6 '6'"}},
		{"an add that only partly fits", [this]()
		{
			// Only 25 of the 40 units go in under the limit of 50, so a unit of Stone weighs 2.
			// The entry must show what was taken, not what was offered.
			Inventory->AddResources({{EResources::Res_Stone, 40}});
		}, {"Res_Stone 25 '25'"}},
	};
	for (const FCase& Case : Cases)
	{
		// Each case gets a new player, inventory and widget; otherwise the counts of the case
		// before would be added to its own.
		StartBound();
		Case.Script();
		// Long enough for the windows opened last, such as those of the adds made at 0.5 s, to
		// close and be announced.
		TickSeconds(2.0);
		EXPECT_EQ(DescribeBox(), Case.Box) << Case.Name;
	}
}

TEST_F(FInventoryWidgetTest, WithoutAnEntryClassTheAnnouncementIsReportedAndNothingBreaks)
{
	StartBound();
	// Cleared on the live widget after it is bound, so the announcements still arrive and only the
	// making of entries fails.
	Widget->resourcePickUp = nullptr;

	Inventory->AddResources({{EResources::Res_Clay, 2}});
	TickSeconds(1.0);
	// The removal tries to take out an entry and then to show the remaining unit, which gives two
	// messages. It reaches the widget without an OnAddResource broadcast, so the log has only the
	// weight's delegate for it.
	Inventory->RemoveResources({{EResources::Res_Clay, 1}});

	EXPECT_EVENT_LOG({
		"Delegate OnAddResource(Res_Clay, 2)",
		Orange + "InventoryUI : no entry widget class, resources not shown",
		"Delegate OnAddResourceWeight(2, 50)",
		Orange + "resource to remove not found",
		Orange + "InventoryUI : no entry widget class, resources not shown",
		"Delegate OnAddResourceWeight(1, 50)",
	});
	EXPECT_EQ(DescribeBox(), FLines());
	EXPECT_EQ(Inventory->resources[EResources::Res_Clay], 1);
}

TEST_F(FInventoryWidgetTest, WhileAnotherPawnIsPossessedTheWidgetKeepsLookingForTheCharacter)
{
	// A plain pawn holds the player's controller, so the widget finds a possessed pawn that is not
	// the character it looks for.
	APawn* BuildCamera = Spawn<APawn>();
	PossessByPlayer(BuildCamera);
	StartWithPlayer(50, InventoryClass, false);

	// Later than the 0.55 s by which a possessed character would have been found, so the first
	// look has failed by now.
	TickTo(0.7);
	EXPECT_EQ(Widget->pCharacter, nullptr);
	PossessByPlayer(Player);
	TickTo(1.1);
	EXPECT_EQ(Widget->pCharacter, Player);

	// The late binding must connect the delegates too, not just set pCharacter; the entry and the
	// weight text prove both.
	Inventory->AddResources({{EResources::Res_Bone, 4}});
	TickSeconds(1.0);
	EXPECT_EQ(DescribeBox(), FLines({"Res_Bone 4 '4'"}));
	EXPECT_EQ(std::string(*Widget->WeightText->GetText().ToString()), "4/50");
}
