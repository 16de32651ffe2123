// The building menu, its buttons and the buildings' health bar: the slide, the menu's switch, enabling and
// filtering the buttons, a button's click into the builder, and what each does when its layout lacks a widget.
#include "HeadlessTest.h"

#include "BaseDefence/Builder.h"
#include "BaseDefence/BuildingHealthBar_CPP.h"
#include "BaseDefence/BuildingUIButton_CPP.h"
#include "BaseDefence/BuildingUI_CPP.h"
#include "Blueprint/WidgetTree.h"
#include "Components/Button.h"
#include "Components/CanvasPanel.h"
#include "Components/CanvasPanelSlot.h"
#include "Components/Image.h"
#include "Components/ProgressBar.h"
#include "Components/TextBlock.h"
#include "Components/VerticalBox.h"
#include "Components/WrapBox.h"
#include "Engine/Texture2D.h"
#include "Headless/InputSimulation.h"
#include "Kismet/GameplayStatics.h"
#include <cmath>
#include <limits>

using namespace Headless;
using namespace Headless::Testing;

namespace
{
	// The three layouts differ in which widgets the menu can find: a list whose slot has a canvas
	// position, a list whose slot has none, and no list at all.
	enum class EMenuLayout : uint8
	{
		// The list in a canvas, the buttons' panel inside the list.
		Full,
		// The list sits in a vertical box: it has no canvas slot.
		ListOutsideCanvas,
		// Neither the list nor the panel.
		Empty
	};

	// Shared set-up for the three widget classes. The menu and button classes are built here in
	// code, with widgets named after the members they fill, so a test can leave one out by
	// choosing another layout or class.
	class FBuildingWidgetTest : public FWorldTest
	{
	protected:
		void SetUp() override
		{
			// Exact binary steps, so the slide's progress is exact.
			DeltaSeconds = 0.25f;
			FWorldTest::SetUp();
		}

		// The content's menu: the list at (100, 40) sliding to X 500 at 1.5 of progress per second.
		UBuildingUI_CPP* ShowMenu(EMenuLayout Layout = EMenuLayout::Full)
		{
			// The counter gives each menu class its own name, because some tests create several
			// menus in the same world.
			TContentClass<UBuildingUI_CPP> MenuClass(*FString::Printf(TEXT("WBP_BuildingMenu%d"), MenuCount++));
			MenuClass.Layout([Layout](UWidgetTree* Tree)
			{
				UCanvasPanel* Root = Tree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), TEXT("Root"));
				Tree->RootWidget = Root;
				// Returning with just the root leaves the menu's list and panel members null,
				// which is what the tests of the bare menu rely on.
				if (Layout == EMenuLayout::Empty)
				{
					return;
				}
				// The widget's name ties it to the menu's buildingListWidget member, and the same
				// holds for buttonsPanel below. Under another name the member would stay null.
				UVerticalBox* List = Tree->ConstructWidget<UVerticalBox>(UVerticalBox::StaticClass(), TEXT("buildingListWidget"));
				if (Layout == EMenuLayout::Full)
				{
					Root->AddChildToCanvas(List)->SetPosition(FVector2D(100.0, 40.0));
				}
				else
				{
					// The list's slot now belongs to a vertical box, so a cast to a canvas slot
					// gives null and there is no position to slide.
					UVerticalBox* Column = Tree->ConstructWidget<UVerticalBox>(UVerticalBox::StaticClass(), TEXT("Column"));
					Root->AddChildToCanvas(Column);
					Column->AddChild(List);
				}
				List->AddChild(Tree->ConstructWidget<UWrapBox>(UWrapBox::StaticClass(), TEXT("buttonsPanel")));
			});
			// These go into the class defaults, so they have to be set before the widget is
			// created below. One tick of 0.25 s at speed 1.5 adds 0.375 of progress, which is 150
			// of the 400 units between 100 and 500.
			MenuClass.Defaults([](UBuildingUI_CPP* Self)
			{
				SetPropertyValue<float>(Self, TEXT("openingSpeed"), 1.5f);
				SetPropertyValue<float>(Self, TEXT("startX"), 100.f);
				SetPropertyValue<float>(Self, TEXT("endX"), 500.f);
			});
			UBuildingUI_CPP* Menu = CreateWidget<UBuildingUI_CPP>(World, MenuClass.Get());
			Menu->AddToViewport();
			return Menu;
		}

		// As the content starts a slide: the direction, then the flag.
		static void StartSlide(UBuildingUI_CPP* Menu, bool bOpen)
		{
			SetPropertyValue<bool>(Menu, TEXT("isBuildingListOpened"), bOpen);
			SetPropertyValue<bool>(Menu, TEXT("isBuildingListMoving"), true);
		}

		static bool IsMoving(UBuildingUI_CPP* Menu) { return *FindPropertyValue<bool>(Menu, TEXT("isBuildingListMoving")); }

		static std::string DescribeList(UBuildingUI_CPP* Menu)
		{
			// The slot is cast without a check, so this helper is for menus of the full layout. In
			// the other two the cast or the list itself would be null.
			const FVector2D Position = Cast<UCanvasPanelSlot>(Menu->buildingListWidget->Slot)->GetPosition();
			return "x " + std::to_string(FMath::RoundToInt(Position.X)) + " y " + std::to_string(FMath::RoundToInt(Position.Y)) +
				   (IsMoving(Menu) ? " moving" : " stopped");
		}

		void LogSlide(UBuildingUI_CPP* Menu, int32 Frames)
		{
			// One log line per frame, written after the tick, so each line shows the position that
			// frame produced.
			for (int32 Frame = 0; Frame < Frames; ++Frame)
			{
				Tick();
				LogStep(DescribeList(Menu));
			}
		}

		// The content's button: the picture inside the button, and the click event logging the builder's index.
		UClass* ButtonClass()
		{
			// The class is built on the first request and reused, so all buttons of a test share
			// one class and are told apart by the number at the end of their names.
			if (!ButtonClassCache)
			{
				TContentClass<UBuildingUIButton_CPP> Class(TEXT("WBP_BuildingButton"));
				Class.Layout([](UWidgetTree* Tree)
				{
					UButton* Button = Tree->ConstructWidget<UButton>(UButton::StaticClass(), TEXT("BuildingBt"));
					Tree->RootWidget = Button;
					Button->AddChild(Tree->ConstructWidget<UImage>(UImage::StaticClass(), TEXT("BuildingImg")));
				});
				// The event logs the index that the builder holds at that moment. This is how a
				// test sees whether the click wrote the index before or after raising the event.
				Class.Override(TEXT("BT_ActionBtn"), [](UBuildingUIButton_CPP* Self)
				{
					const ABuilder* Builder = Cast<ABuilder>(UGameplayStatics::GetActorOfClass(Self, ABuilder::StaticClass()));
					LogStep(Builder ? "builder index " + std::to_string(Builder->currentBuildingIndex) : "no builder");
				});
				ButtonClassCache = Class;
			}
			return ButtonClassCache;
		}

		// The type is set directly on the member and not through InitButton, so the name, id and
		// picture keep their defaults.
		UBuildingUIButton_CPP* MakeButton(EBuildingCategory Type = EBuildingCategory::Build_Def)
		{
			UBuildingUIButton_CPP* Button = CreateWidget<UBuildingUIButton_CPP>(World, ButtonClass());
			Button->buildingType = Type;
			return Button;
		}

		int32 MenuCount = 0;
		UClass* ButtonClassCache = nullptr;
	};
}

TEST_F(FBuildingWidgetTest, TheSlideOpensPastItsEndStopsThereAndClosesBackFromTheStoredOvershoot)
{
	UBuildingUI_CPP* Menu = ShowMenu();
	LogStep(DescribeList(Menu));
	Tick();
	// Progress runs 0.375, 0.75, 1.125. The first two put the list at 250 and 400. The third would
	// be 550, but the position is held at 500 and the moving flag drops in the same frame.
	StartSlide(Menu, true);
	LogSlide(Menu, 3);
	// Two idle frames follow the end of the slide, to show that a stopped list stays at 500.
	Tick(2);
	LogStep(DescribeList(Menu));
	StartSlide(Menu, false);
	// From the stored 1.125 the closing steps give 0.75, 0.375 and 0, so X is 400, 250 and 100.
	// The slide stops on the frame that reaches 0.
	LogSlide(Menu, 3);

	// Steps of 0.375: open at 1.125, kept; the first closing step leaves 0.75, not 0.625.
	EXPECT_EVENT_LOG_OF({EEventKind::Game}, {
		"Step x 100 y 40 stopped",
		"Step x 250 y 40 moving",
		"Step x 400 y 40 moving",
		"Step x 500 y 40 stopped",
		"Step x 500 y 40 stopped",
		"Step x 400 y 40 moving",
		"Step x 250 y 40 moving",
		"Step x 100 y 40 stopped",
	});
}

TEST_F(FBuildingWidgetTest, AClosingSlideWithSmallerStepsThanTheOpeningOvershootGoesAllTheWayBack)
{
	UBuildingUI_CPP* Menu = ShowMenu();
	StartSlide(Menu, true);
	// Three steps of 0.375 finish the opening and leave 1.125 stored, more than two of the smaller
	// closing steps past the end.
	Tick(3);
	// The content slows the slide down: steps of 0.0625 from the stored 1.125.
	SetPropertyValue<float>(Menu, TEXT("openingSpeed"), 0.25f);
	StartSlide(Menu, false);
	// Progress goes 1.0625, 1.0, 0.9375. The list stands at 500 for two frames while still moving,
	// and the third gives 100 + 400 * 0.9375 = 475.
	LogSlide(Menu, 3);
	// After 17 closing steps the progress is 1.125 - 1.0625 = 0.0625, so X is 125. The next tick
	// reaches 0 and stops the slide.
	Tick(14);
	LogStep(DescribeList(Menu));
	Tick();
	LogStep(DescribeList(Menu));

	EXPECT_EVENT_LOG_OF({EEventKind::Game}, {
		"Step x 500 y 40 moving",
		"Step x 500 y 40 moving",
		"Step x 475 y 40 moving",
		"Step x 125 y 40 moving",
		"Step x 100 y 40 stopped",
	});
}

TEST_F(FBuildingWidgetTest, WithoutAListInACanvasTheSlideNeverEndsByItself)
{
	for (EMenuLayout Layout : {EMenuLayout::ListOutsideCanvas, EMenuLayout::Empty})
	{
		UBuildingUI_CPP* Menu = ShowMenu(Layout);
		StartSlide(Menu, true);
		// Eight steps would add 3.0 of progress, well past the end of a normal opening. The flag
		// is still set, because without a canvas slot the step that would clear it has no effect.
		Tick(8);
		EXPECT_TRUE(IsMoving(Menu)) << int32(Layout);
		StartSlide(Menu, false);
		Tick(16);
		EXPECT_TRUE(IsMoving(Menu)) << int32(Layout);
		// The menu leaves the screen before the next layout is tried, so that it no longer ticks
		// beside the new one.
		Menu->RemoveFromParent();
	}
}

TEST_F(FBuildingWidgetTest, TheSwitchHidesAShownMenuAndShowsAnyOtherLeavingTheSlideAlone)
{
	UBuildingUI_CPP* Menu = ShowMenu();
	StartSlide(Menu, true);

	// The return value tells whether the menu is shown after the switch: false for the call that
	// hides it, true for the call that shows it.
	EXPECT_FALSE(Menu->ToggleBuildingUI());
	EXPECT_EQ(Menu->GetVisibility(), ESlateVisibility::Hidden);
	EXPECT_TRUE(Menu->ToggleBuildingUI());
	EXPECT_EQ(Menu->GetVisibility(), ESlateVisibility::Visible);
	// Both slide fields still hold what StartSlide wrote, so hiding and showing in the middle of a
	// slide does not cancel it.
	EXPECT_TRUE(*FindPropertyValue<bool>(Menu, TEXT("isBuildingListOpened")));
	EXPECT_TRUE(IsMoving(Menu));

	// Off screen a menu is never visible, so the switch shows it.
	Menu->RemoveFromParent();
	EXPECT_TRUE(Menu->ToggleBuildingUI());
	EXPECT_EQ(Menu->GetVisibility(), ESlateVisibility::Visible);
}

TEST_F(FBuildingWidgetTest, TheButtonsSwitchLeavesTheFirstChildAndEverythingThatIsNotAButton)
{
	UBuildingUI_CPP* Menu = ShowMenu();
	// A menu button is a user widget that contains a UButton and is not one itself. Disabling the
	// panel's buttons therefore leaves both it and its inner button enabled.
	UBuildingUIButton_CPP* MenuButton = MakeButton();
	// The order matters: the first child is a plain UButton that would qualify by type, so its
	// staying enabled can come just from its position.
	TArray<UWidget*> Children = {
		Menu->WidgetTree->ConstructWidget<UButton>(UButton::StaticClass(), TEXT("First")),
		Menu->WidgetTree->ConstructWidget<UButton>(UButton::StaticClass(), TEXT("Second")),
		MenuButton,
		Menu->WidgetTree->ConstructWidget<UButton>(UButton::StaticClass(), TEXT("Fourth")),
		Menu->WidgetTree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), TEXT("Label")),
	};
	for (UWidget* Child : Children)
	{
		Menu->buttonsPanel->AddChild(Child);
	}
	auto Describe = [&Children, MenuButton]()
	{
		std::string Text;
		for (const UWidget* Child : Children)
		{
			Text += std::string(*Child->GetName()) + (Child->GetIsEnabled() ? " on, " : " off, ");
		}
		return Text + "inner " + (MenuButton->BuildingBt->GetIsEnabled() ? "on" : "off");
	};

	Menu->ToggleButtons(false);
	EXPECT_EQ(Describe(), "First on, Second off, WBP_BuildingButton_C_0 on, Fourth off, Label on, inner on");
	Menu->ToggleButtons(true);
	EXPECT_EQ(Describe(), "First on, Second on, WBP_BuildingButton_C_0 on, Fourth on, Label on, inner on");

	UBuildingUI_CPP* Bare = ShowMenu(EMenuLayout::Empty);
	EXPECT_EQ(Bare->buttonsPanel, nullptr);
	// There is nothing to check afterwards; the call has to return although the panel is null.
	Bare->ToggleButtons(false);
}

TEST_F(FBuildingWidgetTest, TheFilterShowsOneCategoryUpToTheFirstChildThatIsNoMenuButtonAndTheResetShowsAll)
{
	// A child is a category ("Def", "Util", "Trap") or "Text" for a plain widget, with the visibility it starts in.
	struct FChild
	{
		// The kind picks the widget to build and also labels it in the result text, so Expected
		// reads in the same order as Children.
		const char* Kind;
		ESlateVisibility Visibility;
	};
	struct FCase
	{
		const char* What;
		std::vector<FChild> Children;
		// The call under test is part of the case, so sorting and resetting run through the same
		// loop.
		std::function<void(UBuildingUI_CPP*)> Filter;
		const char* Expected;
	};
	const ESlateVisibility Shown = ESlateVisibility::Visible;
	auto SortDef = [](UBuildingUI_CPP* Menu) { Menu->SortBuildingButtons(EBuildingCategory::Build_Def); };
	const FCase Cases[] = {
		{"the sort stops at the plain widget", {{"Def", Shown}, {"Util", Shown}, {"Def", Shown}, {"Text", Shown}, {"Trap", Shown}}, SortDef,
		 "Def Visible, Util Collapsed, Def Visible, Text Visible, Trap Visible"},
		{"a plain widget first: nothing changes", {{"Text", Shown}, {"Util", Shown}, {"Def", ESlateVisibility::Collapsed}}, SortDef,
		 "Text Visible, Util Visible, Def Collapsed"},
		{"a hidden child of another category stays hidden",
		 {{"Def", ESlateVisibility::Collapsed}, {"Util", ESlateVisibility::Hidden}, {"Trap", ESlateVisibility::HitTestInvisible}}, SortDef,
		 "Def Visible, Util Hidden, Trap Collapsed"},
		{"another category", {{"Def", Shown}, {"Util", ESlateVisibility::Collapsed}}, [](UBuildingUI_CPP* Menu) { Menu->SortBuildingButtons(EBuildingCategory::Build_Util); },
		 "Def Collapsed, Util Visible"},
		{"the reset shows every child, plain ones too",
		 {{"Def", ESlateVisibility::Collapsed}, {"Text", ESlateVisibility::Hidden}, {"Util", ESlateVisibility::HitTestInvisible}, {"Trap", ESlateVisibility::Hidden}},
		 [](UBuildingUI_CPP* Menu) { Menu->ResetFilterBuildingButtons(); }, "Def Visible, Text Visible, Util HitTestInvisible, Trap Visible"},
	};
	const std::map<std::string, EBuildingCategory> Categories = {
		{"Def", EBuildingCategory::Build_Def}, {"Util", EBuildingCategory::Build_Util}, {"Trap", EBuildingCategory::Build_Trap}};
	for (const FCase& Case : Cases)
	{
		UBuildingUI_CPP* Menu = ShowMenu();
		std::vector<std::pair<std::string, UWidget*>> Children;
		for (const FChild& Child : Case.Children)
		{
			// "Text" has no entry in the map, so the lookup ends at end() and a text block is
			// made. The cast is needed because the two branches of the conditional have unrelated
			// pointer types.
			const auto Category = Categories.find(Child.Kind);
			UWidget* Widget = Category != Categories.end() ? static_cast<UWidget*>(MakeButton(Category->second))
														   : Menu->WidgetTree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass());
			// The starting visibility is set before the filter runs. It matters because a hidden
			// widget of another category is left as Hidden, while a HitTestInvisible one, which
			// still counts as shown, is collapsed.
			Widget->SetVisibility(Child.Visibility);
			Menu->buttonsPanel->AddChild(Widget);
			Children.emplace_back(Child.Kind, Widget);
		}

		Case.Filter(Menu);

		std::string Text;
		for (const auto& [Kind, Widget] : Children)
		{
			Text += (Text.empty() ? "" : ", ") + Kind + " " + DescribeValue(Widget->GetVisibility());
		}
		EXPECT_EQ(Text, Case.Expected) << Case.What;
		Menu->RemoveFromParent();
	}

	// Without a panel in the layout the filters have nothing to act on.
	UBuildingUI_CPP* Bare = ShowMenu(EMenuLayout::Empty);
	Bare->SortBuildingButtons(EBuildingCategory::Build_Def);
	Bare->ResetFilterBuildingButtons();
}

TEST_F(FBuildingWidgetTest, AClickWritesTheButtonsIdIntoTheFirstBuilderBeforeItsEvent)
{
	UBuildingUIButton_CPP* Button = MakeButton();
	Button->AddToViewport();
	Spawn<ABuilder>();
	ABuilder* Second = Spawn<ABuilder>();
	// 7 is neither the default id -1 nor the id 2 used below, so a write to the wrong builder
	// would show.
	Second->currentBuildingIndex = 7;
	ClearLog();

	// This button has not been through InitButton, so its default id -1 is what reaches the
	// builder.
	ClickButton(Button->BuildingBt);
	UTexture2D* Icon = NewObject<UTexture2D>(World);
	// The button is already on screen and bound. The second click logs 2, so the id is read at the
	// time of the click and not when the click was bound.
	Button->InitButton(TEXT("Tower"), 2, EBuildingCategory::Build_Util, Icon);
	ClickButton(Button->BuildingBt);

	EXPECT_EVENT_LOG({
		"BP WBP_BuildingButton_C_0.BT_ActionBtn()",
		"Step builder index -1",
		"BP WBP_BuildingButton_C_0.BT_ActionBtn()",
		"Step builder index 2",
	});
	EXPECT_EQ(Second->currentBuildingIndex, 7);
	EXPECT_EQ(std::string(*Button->buildingName), "Tower");
	EXPECT_EQ(Button->buildingType, EBuildingCategory::Build_Util);
	EXPECT_EQ(Button->BuildingImg->GetBrush().GetResourceObject(), Icon);
}

TEST_F(FBuildingWidgetTest, WithoutABuilderAClickOnlyRaisesTheEvent)
{
	UBuildingUIButton_CPP* Button = MakeButton();
	// These are the values of a button that nothing has initialised. The id -1 is the one that the
	// click test sees arriving in the builder.
	EXPECT_EQ(std::string(*Button->buildingName), "default");
	EXPECT_EQ(Button->buildingId, -1);
	EXPECT_EQ(Button->buildingType, EBuildingCategory::Build_Def);
	Button->AddToViewport();
	ClearLog();

	ClickButton(Button->BuildingBt);

	EXPECT_EVENT_LOG({"BP WBP_BuildingButton_C_0.BT_ActionBtn()", "Step no builder"});
}

TEST_F(FBuildingWidgetTest, TheClickIsBoundOnceAndNotOverAContentBinding)
{
	UBuildingUIButton_CPP* Shown = MakeButton();
	Shown->AddToViewport();
	// Taking the widget off and adding it again constructs it a second time. A second binding of
	// the click would raise the event twice in the log.
	Shown->RemoveFromParent();
	Shown->AddToViewport();
	UBuildingUIButton_CPP* ContentBound = MakeButton();
	// The binding is made before the widget is first shown, so the button finds its click taken
	// and adds none of its own: its click logs the delegate and no BT_ActionBtn.
	Record(ContentBound->BuildingBt->OnClicked, "ContentClick");
	ContentBound->AddToViewport();
	ClearLog();

	ClickButton(Shown->BuildingBt);
	ClickButton(ContentBound->BuildingBt);

	EXPECT_EVENT_LOG({"BP WBP_BuildingButton_C_0.BT_ActionBtn()", "Step no builder", "Delegate ContentClick()"});
}

TEST_F(FBuildingWidgetTest, AButtonWithoutItsPictureOrButtonStillTakesItsFields)
{
	// No layout is given, so the tree has neither named widget and both members stay null.
	TContentClass<UBuildingUIButton_CPP> BareClass(TEXT("WBP_BareButton"));
	UBuildingUIButton_CPP* Button = CreateWidget<UBuildingUIButton_CPP>(World, BareClass.Get());
	Button->AddToViewport();
	EXPECT_EQ(Button->BuildingBt, nullptr);
	EXPECT_EQ(Button->BuildingImg, nullptr);

	// The picture has no image to go to, yet the name, id and type are still stored.
	Button->InitButton(TEXT("Wall"), 3, EBuildingCategory::Build_Trap, NewObject<UTexture2D>(World));

	EXPECT_EQ(std::string(*Button->buildingName), "Wall");
	EXPECT_EQ(Button->buildingId, 3);
	EXPECT_EQ(Button->buildingType, EBuildingCategory::Build_Trap);
}

TEST_F(FBuildingWidgetTest, TheHealthBarShowsOnlyWhileNotFull)
{
	TContentClass<UBuildingHealthBar_CPP> BarClass(TEXT("WBP_BuildingHealthBar"));
	BarClass.Layout([](UWidgetTree* Tree)
	{
		UCanvasPanel* Root = Tree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), TEXT("Root"));
		Tree->RootWidget = Root;
		Root->AddChildToCanvas(Tree->ConstructWidget<UProgressBar>(UProgressBar::StaticClass(), TEXT("progressBar")));
	});
	UBuildingHealthBar_CPP* Bar = CreateWidget<UBuildingHealthBar_CPP>(World, BarClass.Get());
	Bar->AddToViewport();
	struct FCase
	{
		float Fill;
		ESlateVisibility Expected;
	};
	// The same bar runs through all the cases in order, so going from 1 to 0 also shows that a
	// hidden bar comes back. Every comparison with NaN is false, and the bar ends up hidden for
	// it.
	const FCase Cases[] = {
		{0.5f, ESlateVisibility::Visible},
		{1.f, ESlateVisibility::Hidden},
		{0.f, ESlateVisibility::Visible},
		{std::numeric_limits<float>::quiet_NaN(), ESlateVisibility::Hidden},
	};
	for (const FCase& Case : Cases)
	{
		Bar->UpdateHealthBar(Case.Fill);
		EXPECT_EQ(Bar->progressBar->GetVisibility(), Case.Expected) << Case.Fill;
		// NaN is not equal to itself, so the percent is not compared in that case.
		EXPECT_TRUE(Bar->progressBar->GetPercent() == Case.Fill || std::isnan(Case.Fill)) << Case.Fill;
	}

	// The native class has no layout at all, so progressBar is null and the update has to return
	// without touching it.
	UBuildingHealthBar_CPP* Bare = CreateWidget<UBuildingHealthBar_CPP>(World, UBuildingHealthBar_CPP::StaticClass());
	EXPECT_EQ(Bare->progressBar, nullptr);
	Bare->UpdateHealthBar(0.5f);
}
