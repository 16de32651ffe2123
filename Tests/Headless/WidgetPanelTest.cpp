/*
 * Exercises user widgets whose tree comes from a content class: property binding, construction
 * through panels, child order, values read back, clicks and canvas placement. The fixture's
 * constructor gives its content class a layout function and a Construct script, and MakeInventory
 * then creates widgets from that class in the fixture's world. Panels and controls that need no
 * such tree are made loose as plain objects. Tests that compare the event log clear it after their
 * setup, so the expected lines start with the first step under test.
 */
#include "WidgetPanelTestTypes.h"
#include "WorldTestFixture.h"
#include "Blueprint/WidgetTree.h"
#include "Components/Button.h"
#include "Components/CanvasPanel.h"
#include "Components/CanvasPanelSlot.h"
#include "Components/Image.h"
#include "Components/ProgressBar.h"
#include "Components/TextBlock.h"
#include "Components/WrapBox.h"
#include "Components/WrapBoxSlot.h"
#include "Engine/Texture2D.h"
#include "Headless/ContentClass.h"
#include "Headless/InputSimulation.h"
#include <functional>
#include <string>
#include <vector>

using Headless::EEventKind;

namespace
{
	// The inventory screen as its content lays it out: a canvas holding a title, a text block named like the
	// widget's progress bar property, the item box, a labelled close button, an icon and a nested user widget.
	void BuildInventoryLayout(UWidgetTree* Tree)
	{
		UCanvasPanel* Root = Tree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), TEXT("Root"));
		Tree->RootWidget = Root;
		Root->AddChildToCanvas(Tree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), TEXT("Title")));
		// A text block where the property of this name is a progress bar. Were that property
		// marked for binding, the types would clash and creation would be refused, as with the
		// mistyped "Icon" further down.
		Root->AddChildToCanvas(Tree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), TEXT("Health")));
		Root->AddChildToCanvas(Tree->ConstructWidget<UWrapBox>(UWrapBox::StaticClass(), TEXT("ItemsBox")));
		UButton* Close = Tree->ConstructWidget<UButton>(UButton::StaticClass(), TEXT("CloseButton"));
		// The label hangs below the button, not the canvas, so a walk of the tree meets it right
		// after CloseButton and before Icon.
		Close->AddChild(Tree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), TEXT("CloseLabel")));
		Root->AddChildToCanvas(Close);
		Root->AddChildToCanvas(Tree->ConstructWidget<UImage>(UImage::StaticClass(), TEXT("Icon")));
		// As a user widget, Badge has a life cycle of its own: its construct and destruct lines
		// show up in the log next to those of the inventory that holds it.
		Root->AddChildToCanvas(Tree->ConstructWidget<UComponentTestWidget>(UComponentTestWidget::StaticClass(), TEXT("Badge")));
	}

	std::vector<std::string> NamesOf(const TArray<UWidget*>& Widgets)
	{
		std::vector<std::string> Names;
		for (const UWidget* Widget : Widgets)
		{
			// A null entry becomes the text "null", so it shows as a mismatch in the comparison
			// instead of being dereferenced.
			Names.push_back(Widget ? std::string(*Widget->GetName()) : "null");
		}
		return Names;
	}
}

class FWidgetPanelTest : public FWorldTest
{
public:
	FWidgetPanelTest()
		: InventoryClass(TEXT("WBP_Inventory"))
	{
		// Layout and script are in place before the first widget is created, since creation is
		// what builds the tree and binds the properties.
		InventoryClass.Layout(&BuildInventoryLayout);
		InventoryClass.Override(TEXT("Construct"),
								[](UPanelTestWidget* Self) { WorldTest::Record("Script construct " + std::string(*Self->GetName())); });
	}

	// The name is what the life cycle lines print, so the expected log "NativeConstruct Inventory"
	// depends on this default.
	UPanelTestWidget* MakeInventory(const TCHAR* Name = TEXT("Inventory"))
	{
		return CreateWidget<UPanelTestWidget>(World, InventoryClass.Get(), FName(Name));
	}

	// The object gets the world as its outer and belongs to no widget tree, which is enough for
	// tests of slots, children and stored values.
	template <typename T> T* MakeLoose(const TCHAR* Name) { return NewObject<T>(World, T::StaticClass(), FName(Name)); }

	Headless::TContentClass<UPanelTestWidget> InventoryClass;
};

TEST_F(FWidgetPanelTest, NamedWidgetsOfTheLayoutBindOnlyToMarkedPropertiesOfTheSameName)
{
	UPanelTestWidget* Inventory = MakeInventory();
	ASSERT_NE(Inventory, nullptr);

	struct FCase
	{
		const TCHAR* Name;
		UWidget* Bound;
		bool bBinds;
	};
	// The property values are copied into the table here, after creation has done its binding. A
	// false bBinds means the property must be null even though the layout has a widget of that
	// name.
	const FCase Cases[] = {
		{TEXT("Root"), Inventory->Root, true},
		{TEXT("Title"), Inventory->Title, true},
		// A plain property of a layout widget's name is left alone.
		{TEXT("Health"), Inventory->Health, false},
		{TEXT("ItemsBox"), Inventory->ItemsBox, true},
		{TEXT("CloseButton"), Inventory->CloseButton, true},
		{TEXT("Icon"), Inventory->Icon, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UWidget* InLayout = Inventory->GetWidgetFromName(FName(Case.Name));
		// Checked for Health as well: its null property proves something only if the layout really
		// holds a widget of that name.
		ASSERT_NE(InLayout, nullptr);
		EXPECT_EQ(Case.Bound, Case.bBinds ? InLayout : nullptr);
	}
	// Optional and absent from the layout.
	EXPECT_EQ(Inventory->Subtitle, nullptr);
	EXPECT_EQ(Inventory->GetWidgetFromName(FName(TEXT("Missing"))), nullptr);
	EXPECT_EQ(Inventory->WidgetTree->FindWidget<UTextBlock>(FName(TEXT("Health"))), Inventory->GetWidgetFromName(FName(TEXT("Health"))));

	// The walk lists a parent before its children and finishes one child's subtree before the next
	// sibling, which puts CloseLabel between CloseButton and Icon.
	TArray<UWidget*> All;
	Inventory->WidgetTree->GetAllWidgets(All);
	EXPECT_EQ(NamesOf(All),
			  (std::vector<std::string>{"Root", "Title", "Health", "ItemsBox", "CloseButton", "CloseLabel", "Icon", "Badge"}));
	UComponentTestWidget* Badge = Inventory->WidgetTree->FindWidget<UComponentTestWidget>(FName(TEXT("Badge")));
	ASSERT_NE(Badge, nullptr);
	// The layout made Badge, with no CreateWidget call naming an owner, yet it must still find its
	// way to the world.
	EXPECT_EQ(Badge->GetWorld(), World);
}

// What the widget compiler refuses never makes a widget: a required widget missing from the layout, or a marked
// property's widget of another type. Without a layout of its own (a native class) the bindings are simply null.
TEST_F(FWidgetPanelTest, ALayoutWithoutARequiredWidgetOrWithAWronglyTypedOneIsRefused)
{
	struct FCase
	{
		const char* What;
		std::function<void(UWidgetTree*)> Layout;
		// The exact log lines creation must leave. An empty list also stands for success: the loop
		// expects a widget only where no error is expected.
		std::vector<std::string> Log;
	};
	// Supplies the required Root in every case, so that a refusal can come only from the flaw the
	// case adds.
	const auto Canvas = [](UWidgetTree* Tree)
	{
		UCanvasPanel* Root = Tree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), TEXT("Root"));
		Tree->RootWidget = Root;
		return Root;
	};
	// A class's name as its FName was first spelled in the process.
	const auto NameOf = [](const UClass* Class) { return std::string(*Class->GetName()); };
	const auto AddRequired = [](UWidgetTree* Tree, UCanvasPanel* Root, bool bWithItemsBox)
	{
		Root->AddChildToCanvas(Tree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), TEXT("Title")));
		if (bWithItemsBox)
		{
			Root->AddChildToCanvas(Tree->ConstructWidget<UWrapBox>(UWrapBox::StaticClass(), TEXT("ItemsBox")));
		}
		Root->AddChildToCanvas(Tree->ConstructWidget<UButton>(UButton::StaticClass(), TEXT("CloseButton")));
	};
	const FCase Cases[] = {
		{"no items box",
		 [&](UWidgetTree* Tree) { AddRequired(Tree, Canvas(Tree), false); },
		 {"LogUMG Error: WBP_Refused_C: a required widget binding \"ItemsBox\" of type " + NameOf(UWrapBox::StaticClass()) +
		  " was not found in its layout; the widget is not created"}},
		{"an icon that is a text",
		 [&](UWidgetTree* Tree)
		 {
			 UCanvasPanel* Root = Canvas(Tree);
			 AddRequired(Tree, Root, true);
			 // Icon's binding is optional, but that excuses only its absence. A widget of that
			 // name with the wrong type is still refused, although every required widget is there.
			 Root->AddChildToCanvas(Tree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), TEXT("Icon")));
		 },
		 {"LogUMG Error: WBP_Refused_C: the widget \"Icon\" of its layout is of type " + NameOf(UTextBlock::StaticClass()) +
		  ", but its binding expects " + NameOf(UImage::StaticClass()) + "; the widget is not created"}},
		{"only the required widgets", [&](UWidgetTree* Tree) { AddRequired(Tree, Canvas(Tree), true); }, {}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// Each case gets its own content class under the same name, so one case's layout can't
		// leak into the next and the messages all speak of WBP_Refused_C.
		Headless::TContentClass<UPanelTestWidget> Refused(TEXT("WBP_Refused"));
		Refused.Layout(Case.Layout);
		// Drops whatever earlier cases and the class setup logged, leaving only the lines that
		// this creation writes.
		Headless::FEventLog::Get().Clear();

		UPanelTestWidget* Widget = CreateWidget<UPanelTestWidget>(World, Refused.Get());

		EXPECT_EQ(Headless::FEventLog::Get().Lines({EEventKind::Log}), Case.Log);
		EXPECT_EQ(Widget != nullptr, Case.Log.empty());
		if (Widget)
		{
			EXPECT_NE(Widget->ItemsBox, nullptr);
			// Only the last case gets here. Its layout has no icon, and the optional binding stays
			// null without an error.
			EXPECT_EQ(Widget->Icon, nullptr);
		}
	}

	UPanelTestWidget* Native = CreateWidget<UPanelTestWidget>(World, UPanelTestWidget::StaticClass());
	ASSERT_NE(Native, nullptr);
	EXPECT_EQ(Native->Root, nullptr);
	EXPECT_EQ(Native->ItemsBox, nullptr);
}

TEST_F(FWidgetPanelTest, AWrapBoxChildIsConstructedWithItsPanelAndNotBefore)
{
	Headless::TContentClass<UQuietTestWidget> QuietClass(TEXT("WBP_Quiet"));
	// This script must never run: the widget's NativeConstruct leaves out the inherited one, which
	// would raise it. The expected log therefore has no "Script construct Quiet".
	QuietClass.Override(TEXT("Construct"), [](UQuietTestWidget*) { WorldTest::Record("Script construct Quiet"); });
	UPanelTestWidget* Inventory = MakeInventory();
	// The inventory given here is the owner, not the parent. The widget has no place in a panel
	// until it is added to the box.
	UComponentTestWidget* Slot1 = CreateWidget<UComponentTestWidget>(Inventory, UComponentTestWidget::StaticClass(), FName(TEXT("Slot1")));
	UComponentTestWidget* Slot2 = CreateWidget<UComponentTestWidget>(Inventory, UComponentTestWidget::StaticClass(), FName(TEXT("Slot2")));
	UQuietTestWidget* Quiet = CreateWidget<UQuietTestWidget>(Inventory, QuietClass.Get(), FName(TEXT("Quiet")));
	ASSERT_NE(Inventory->ItemsBox, nullptr);
	// Creating the widgets already raised their OnInitialized events; clearing here keeps those
	// out of the expected lines.
	Headless::FEventLog::Get().Clear();

	Headless::Testing::LogStep("Add before shown");
	UWrapBoxSlot* Slot1Slot = Inventory->ItemsBox->AddChildToWrapBox(Slot1);
	// The box isn't on screen yet, so the child waits. Its construct lines come only after "Step
	// Show".
	EXPECT_FALSE(Slot1->IsConstructed());
	Headless::Testing::LogStep("Show");
	Inventory->AddToViewport();
	EXPECT_TRUE(Inventory->Title->IsVisible());
	Headless::Testing::LogStep("Add while shown");
	// The box is already constructed now, so each new child constructs during the add call itself,
	// without the inventory being constructed again.
	Inventory->ItemsBox->AddChildToWrapBox(Slot2);
	Inventory->ItemsBox->AddChildToWrapBox(Quiet);
	Headless::Testing::LogStep("Remove");
	// Taking out a single child destructs it at once and leaves the rest alone, which is why Slot1
	// is absent from the lines after "Step Hide".
	Inventory->ItemsBox->RemoveChild(Slot1);
	Headless::Testing::LogStep("Hide");
	// Hiding releases the inventory first and then its user widgets in layout order: the box's
	// children Slot2 and Quiet, then Badge.
	Inventory->RemoveFromParent();

	// Slate builds a tree from its leaves, so the layout's user widgets construct before the one that holds them;
	// releasing goes the other way.
	EXPECT_EQ(Headless::Testing::LogLines({EEventKind::Game, EEventKind::BlueprintEvent}),
			  (Headless::Testing::FLines{"Step Add before shown",
										 "Step Show",
										 "NativeConstruct Slot1",
										 "BP Slot1.Construct()",
										 "NativeConstruct Badge",
										 "BP Badge.Construct()",
										 "NativeConstruct Inventory",
										 "BP Inventory.Construct()",
										 "Script construct Inventory",
										 "Step Add while shown",
										 "NativeConstruct Slot2",
										 "BP Slot2.Construct()",
										 "NativeConstruct Quiet without Super",
										 "Step Remove",
										 "NativeDestruct Slot1",
										 "BP Slot1.Destruct()",
										 "Step Hide",
										 "NativeDestruct Inventory",
										 "BP Inventory.Destruct()",
										 "NativeDestruct Slot2",
										 "BP Slot2.Destruct()",
										 "NativeDestruct Quiet",
										 "BP Quiet.Destruct()",
										 "NativeDestruct Badge",
										 "BP Badge.Destruct()"}));
	ASSERT_NE(Slot1Slot, nullptr);
	// The slot returned by the add call is detached when its child is removed, so neither slot nor
	// child points to the box any more.
	EXPECT_EQ(Slot1Slot->Parent, nullptr);
	EXPECT_EQ(Slot1->GetParent(), nullptr);
	// Hiding the inventory destructs Slot2 but doesn't take it out of the box. Being a child and
	// being constructed are separate states.
	EXPECT_EQ(Slot2->GetParent(), Inventory->ItemsBox);
	EXPECT_FALSE(Slot2->IsConstructed());
	EXPECT_FALSE(Inventory->Title->IsVisible());
}

TEST_F(FWidgetPanelTest, GetAllChildrenKeepsSlotOrderThroughRemovalsAndAdditions)
{
	UWrapBox* Box = MakeLoose<UWrapBox>(TEXT("Box"));
	UWrapBox* Other = MakeLoose<UWrapBox>(TEXT("Other"));
	UTextBlock* A = MakeLoose<UTextBlock>(TEXT("A"));
	UTextBlock* B = MakeLoose<UTextBlock>(TEXT("B"));
	UTextBlock* C = MakeLoose<UTextBlock>(TEXT("C"));
	UTextBlock* D = MakeLoose<UTextBlock>(TEXT("D"));
	for (UWidget* Child : TArray<UWidget*>{A, B, C, D})
	{
		ASSERT_NE(Box->AddChild(Child), nullptr);
	}

	struct FStep
	{
		const char* What;
		std::function<void()> Apply;
		std::vector<std::string> Children;
	};
	// The steps build on each other, so their order matters: each starts from the list the
	// previous one left. Adding a child that is already there moves it to the end, so C, D, A
	// becomes D, A, C. Adding D to the other box takes it out of this one and leaves A, C.
	const FStep Steps[] = {
		{"remove B", [&] { EXPECT_TRUE(Box->RemoveChild(B)); }, {"A", "C", "D"}},
		{"remove at 0", [&] { EXPECT_TRUE(Box->RemoveChildAt(0)); }, {"C", "D"}},
		{"add A back", [&] { Box->AddChildToWrapBox(A); }, {"C", "D", "A"}},
		{"re-add C", [&] { Box->AddChild(C); }, {"D", "A", "C"}},
		{"move D away", [&] { Other->AddChild(D); }, {"A", "C"}},
		{"refuse strays",
		 [&]
		 {
			 // B left in the first step, and index 2 is just past the two remaining children. Both
			 // removals report false, a null child yields no slot, and the list stays as it was.
			 EXPECT_FALSE(Box->RemoveChild(B));
			 EXPECT_FALSE(Box->RemoveChildAt(2));
			 EXPECT_EQ(Box->AddChild(nullptr), nullptr);
		 },
		 {"A", "C"}},
	};
	for (const FStep& Step : Steps)
	{
		SCOPED_TRACE(Step.What);
		Step.Apply();
		EXPECT_EQ(NamesOf(Box->GetAllChildren()), Step.Children);
		EXPECT_EQ(Box->GetChildrenCount(), int32(Step.Children.size()));
	}
	// The steps end with A at 0 and C at 1. A child that is elsewhere gives INDEX_NONE, and an
	// index past the end gives null.
	EXPECT_EQ(Box->GetChildIndex(C), 1);
	EXPECT_EQ(Box->GetChildIndex(D), INDEX_NONE);
	EXPECT_EQ(Box->GetChildAt(1), C);
	EXPECT_EQ(Box->GetChildAt(2), nullptr);
	EXPECT_TRUE(Box->HasChild(A));
	EXPECT_FALSE(Box->HasChild(D));
	EXPECT_EQ(D->GetParent(), Other);
	EXPECT_EQ(B->GetParent(), nullptr);

	// Clearing must also reset the children's side of the link, so that A keeps neither parent nor
	// slot.
	Box->ClearChildren();
	EXPECT_FALSE(Box->HasAnyChildren());
	EXPECT_EQ(A->GetParent(), nullptr);
	EXPECT_EQ(A->Slot, nullptr);
}

TEST_F(FWidgetPanelTest, TextPercentAndImageReadBackWhatWasSet)
{
	// The inventory is never added to the viewport in this test, so the values must be kept by the
	// widgets themselves, shown or not.
	UPanelTestWidget* Inventory = MakeInventory();
	UTexture2D* Texture = NewObject<UTexture2D>(World, UTexture2D::StaticClass(), FName(TEXT("T_Sword")));

	EXPECT_TRUE(Inventory->Title->GetText().IsEmpty());
	Inventory->Title->SetText(FText::FromString(TEXT("Bag 3 / 10")));
	Inventory->Title->SetColorAndOpacity(FSlateColor(FLinearColor(1.f, 0.f, 0.f, 1.f)));
	EXPECT_EQ(Inventory->Title->GetText().ToString(), TEXT("Bag 3 / 10"));
	EXPECT_EQ(Inventory->Title->GetColorAndOpacity().GetSpecifiedColor(), FLinearColor(1.f, 0.f, 0.f, 1.f));

	UProgressBar* Bar = MakeLoose<UProgressBar>(TEXT("Bar"));
	EXPECT_EQ(Bar->GetPercent(), 0.f);
	// The value 1.5 lies beyond a full bar and must come back unchanged: the stored percent isn't
	// clamped to 1.
	for (float Percent : {0.25f, 1.f, 1.5f})
	{
		Bar->SetPercent(Percent);
		EXPECT_EQ(Bar->GetPercent(), Percent);
	}

	EXPECT_EQ(Inventory->Icon->GetBrush().GetResourceObject(), nullptr);
	Inventory->Icon->SetBrushFromTexture(Texture);
	Inventory->Icon->SetColorAndOpacity(FLinearColor(1.f, 1.f, 1.f, 0.5f));
	EXPECT_EQ(Inventory->Icon->GetBrush().GetResourceObject(), Texture);
	EXPECT_EQ(Inventory->Icon->ColorAndOpacity.A, 0.5f);
	// A null texture is accepted and empties the brush's resource, rather than leaving the
	// previous texture in place.
	Inventory->Icon->SetBrushFromTexture(nullptr);
	EXPECT_EQ(Inventory->Icon->GetBrush().GetResourceObject(), nullptr);
}

TEST_F(FWidgetPanelTest, AClickReachesOnClickedOnlyOnAnEnabledVisibleButton)
{
	struct FCase
	{
		const char* What;
		bool bShown;
		ESlateVisibility ButtonVisibility;
		bool bButtonEnabled;
		ESlateVisibility RootVisibility;
		bool bRootEnabled;
		bool bClicks;
	};
	// The button itself must be Visible and enabled. For the panel around it, SelfHitTestInvisible
	// takes only the panel out of hit testing and lets the click through, while HitTestInvisible
	// covers its children too. Disabling the panel disables the button inside it.
	const FCase Cases[] = {
		{"shown", true, ESlateVisibility::Visible, true, ESlateVisibility::Visible, true, true},
		{"not shown", false, ESlateVisibility::Visible, true, ESlateVisibility::Visible, true, false},
		{"disabled", true, ESlateVisibility::Visible, false, ESlateVisibility::Visible, true, false},
		{"hidden", true, ESlateVisibility::Hidden, true, ESlateVisibility::Visible, true, false},
		{"collapsed", true, ESlateVisibility::Collapsed, true, ESlateVisibility::Visible, true, false},
		{"hit-test invisible", true, ESlateVisibility::HitTestInvisible, true, ESlateVisibility::Visible, true, false},
		{"self hit-test invisible", true, ESlateVisibility::SelfHitTestInvisible, true, ESlateVisibility::Visible, true, false},
		{"in a self hit-test invisible panel", true, ESlateVisibility::Visible, true, ESlateVisibility::SelfHitTestInvisible, true, true},
		{"in a hit-test invisible panel", true, ESlateVisibility::Visible, true, ESlateVisibility::HitTestInvisible, true, false},
		{"in a hidden panel", true, ESlateVisibility::Visible, true, ESlateVisibility::Hidden, true, false},
		{"in a disabled panel", true, ESlateVisibility::Visible, true, ESlateVisibility::Visible, false, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// A new inventory for each case starts CloseClicks at 0, so the expected count is exactly
		// 1 or 0.
		UPanelTestWidget* Inventory = MakeInventory();
		Inventory->CloseButton->SetVisibility(Case.ButtonVisibility);
		Inventory->CloseButton->SetIsEnabled(Case.bButtonEnabled);
		Inventory->Root->SetVisibility(Case.RootVisibility);
		Inventory->Root->SetIsEnabled(Case.bRootEnabled);
		if (Case.bShown)
		{
			Inventory->AddToViewport();
		}
		EXPECT_EQ(Headless::ClickButton(Inventory->CloseButton), Case.bClicks);
		// The counter goes up through the handler bound at initialization, so this checks that
		// OnClicked was really raised, beyond what ClickButton reports.
		EXPECT_EQ(Inventory->CloseClicks, Case.bClicks ? 1 : 0);
		// Takes the widget off screen before the next case. In the "not shown" case it was never
		// added, and the call must do no harm.
		Inventory->RemoveFromParent();
	}
	EXPECT_FALSE(Headless::ClickButton(nullptr));
}

TEST_F(FWidgetPanelTest, ACanvasSlotKeepsItsPlacementWhileTheCanvasComesAndGoes)
{
	UPanelTestWidget* Inventory = MakeInventory();
	UTextBlock* Tooltip = MakeLoose<UTextBlock>(TEXT("Tooltip"));
	UCanvasPanelSlot* TooltipSlot = Inventory->Root->AddChildToCanvas(Tooltip);
	ASSERT_NE(TooltipSlot, nullptr);
	// A new slot starts at the canvas origin with a size of 100 by 30, before anything is set.
	EXPECT_EQ(TooltipSlot->GetPosition(), FVector2D(0.0, 0.0));
	EXPECT_EQ(TooltipSlot->GetSize(), FVector2D(100.0, 30.0));

	// Placement is set before the canvas is first shown, so it has to survive both the showing and
	// the hiding that follow.
	TooltipSlot->SetPosition(FVector2D(120.0, 48.0));
	TooltipSlot->SetSize(FVector2D(64.0, 16.0));
	TooltipSlot->SetZOrder(3);
	Inventory->AddToViewport();
	EXPECT_TRUE(Tooltip->IsVisible());
	Inventory->RemoveFromParent();

	const UCanvasPanelSlot* Kept = Cast<UCanvasPanelSlot>(Tooltip->Slot);
	// The very same slot object must remain. A slot rebuilt along with the canvas would fail here
	// even if it carried equal values.
	ASSERT_EQ(Kept, TooltipSlot);
	EXPECT_EQ(Kept->GetPosition(), FVector2D(120.0, 48.0));
	EXPECT_EQ(Kept->GetSize(), FVector2D(64.0, 16.0));
	EXPECT_EQ(Kept->GetZOrder(), 3);
	EXPECT_EQ(Kept->Parent, Inventory->Root);
}
