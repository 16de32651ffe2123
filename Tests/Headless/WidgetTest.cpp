/*
 * Follows single user widgets without a panel: creation from different owners, the log of showing
 * and removing them, visibility and ticking. Content classes add scripts where a test needs to see
 * the script event beside the native call. The life cycle lines are compared in full, so a missing
 * or repeated event fails the test as much as one out of order.
 */
#include "ComponentTestTypes.h"
#include "WorldTestFixture.h"
#include "Headless/ContentClass.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"

using Headless::EEventKind;

class FWidgetTest : public FWorldTest
{
public:
	UComponentTestWidget* MakeWidget(const TCHAR* Name, UClass* Class = UComponentTestWidget::StaticClass())
	{
		return CreateWidget<UComponentTestWidget>(World, Class, FName(Name));
	}

	// Leaves plain log messages out, so only recorded game lines and blueprint events are
	// compared.
	static Headless::Testing::FLines GameAndScriptLines()
	{
		return Headless::Testing::LogLines({Headless::EEventKind::Game, Headless::EEventKind::BlueprintEvent});
	}
};

TEST_F(FWidgetTest, EveryAddToViewportConstructsTheWidgetAndRemovingItDestructsIt)
{
	Headless::TContentClass<UComponentTestWidget> HudClass(TEXT("WBP_Hud"));
	HudClass.Override(TEXT("Construct"), [](UComponentTestWidget* Self) { WorldTest::Record("Script construct " + std::string(*Self->GetName())); });

	UComponentTestWidget* Hud = MakeWidget(TEXT("Hud"), HudClass);
	ASSERT_NE(Hud, nullptr);
	EXPECT_FALSE(Hud->IsInViewport());
	Headless::Testing::LogStep("Add");
	Hud->AddToViewport();
	Headless::Testing::LogStep("Add again");
	// The widget is already in the viewport, so the second add must not construct it again: no
	// line stands between "Step Add again" and "Step Remove".
	Hud->AddToViewport(5);
	Headless::Testing::LogStep("Remove");
	Hud->RemoveFromParent();
	Headless::Testing::LogStep("Remove again");
	// Removing a widget that is already off screen records no second destruct.
	Hud->RemoveFromParent();
	Headless::Testing::LogStep("Add after removal");
	Hud->AddToViewport();

	// OnInitialized comes once, at creation and before the first step. Construct comes again when
	// the widget returns after its removal.
	EXPECT_EQ(GameAndScriptLines(), (Headless::Testing::FLines{"BP Hud.OnInitialized()", "Step Add", "NativeConstruct Hud", "BP Hud.Construct()",
																"Script construct Hud", "Step Add again", "Step Remove", "NativeDestruct Hud",
																"BP Hud.Destruct()", "Step Remove again", "Step Add after removal",
																"NativeConstruct Hud", "BP Hud.Construct()", "Script construct Hud"}));
	EXPECT_TRUE(Hud->IsInViewport());
	EXPECT_EQ(Hud->GetWorld(), World);
	// No player has logged in here, so there is no local player to fall back on.
	EXPECT_EQ(Hud->GetOwningPlayer(), nullptr);
}

TEST_F(FWidgetTest, CreateWidgetRefusesANullClassOrOwner)
{
	EXPECT_EQ(CreateWidget<UUserWidget>(World, nullptr), nullptr);
	// The cast gives the null pointer the owner type that the CreateWidget template needs.
	EXPECT_EQ(CreateWidget<UUserWidget>(static_cast<UWorld*>(nullptr), UComponentTestWidget::StaticClass()), nullptr);
	UComponentTestWidget* FromGameInstance = CreateWidget<UComponentTestWidget>(GameInstance, UComponentTestWidget::StaticClass());
	ASSERT_NE(FromGameInstance, nullptr);
	EXPECT_EQ(FromGameInstance->GetWorld(), World);
}

TEST_F(FWidgetTest, TheOwningPlayerIsTheControllerOrTheFirstLocalPlayer)
{
	APlayerController* Player = Headless::LoginPlayer(World);
	ASSERT_NE(Player, nullptr);

	UComponentTestWidget* ForPlayer = CreateWidget<UComponentTestWidget>(Player, UComponentTestWidget::StaticClass());
	UComponentTestWidget* ForWorld = MakeWidget(TEXT("ForWorld"));
	// Its owner is another widget, and through that it must end up with the same player and world.
	UComponentTestWidget* ForWidget = CreateWidget<UComponentTestWidget>(ForPlayer, UComponentTestWidget::StaticClass());

	for (UComponentTestWidget* Widget : {ForPlayer, ForWorld, ForWidget})
	{
		ASSERT_NE(Widget, nullptr);
		EXPECT_EQ(Widget->GetOwningPlayer(), Player);
		EXPECT_EQ(Widget->GetWorld(), World);
	}
}

TEST_F(FWidgetTest, OnlyAConstructedWidgetThatIsShownCountsAsVisible)
{
	struct FCase
	{
		ESlateVisibility Visibility;
		bool bVisibleWhenConstructed;
	};
	const FCase Cases[] = {
		{ESlateVisibility::Visible, true},
		{ESlateVisibility::HitTestInvisible, true},
		{ESlateVisibility::SelfHitTestInvisible, true},
		{ESlateVisibility::Hidden, false},
		{ESlateVisibility::Collapsed, false},
	};
	// One widget passes through all the cases, so each round must take it off screen again before
	// the next checks that it isn't visible.
	UComponentTestWidget* Widget = MakeWidget(TEXT("Panel"));
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(int32(Case.Visibility));
		Widget->SetVisibility(Case.Visibility);
		EXPECT_EQ(Widget->GetVisibility(), Case.Visibility);
		// Even a widget set to Visible counts as not visible until it is constructed.
		EXPECT_FALSE(Widget->IsVisible());
		Widget->AddToViewport();
		EXPECT_EQ(Widget->IsVisible(), Case.bVisibleWhenConstructed);
		Widget->RemoveFromParent();
		EXPECT_FALSE(Widget->IsVisible());
	}
	Widget->SetIsEnabled(false);
	EXPECT_FALSE(Widget->GetIsEnabled());
}

TEST_F(FWidgetTest, WidgetsInTheViewportTickWhileShownAlsoWhenPaused)
{
	Headless::TContentClass<UComponentTestWidget> TickerClass(TEXT("WBP_Ticker"));
	TickerClass.Override(TEXT("Tick"), [](UComponentTestWidget* Self, FGeometry /*MyGeometry*/, float InDeltaTime)
						 { WorldTest::Record("Script tick " + std::string(*Self->GetName()) + " " + WorldTest::Describe(InDeltaTime)); });
	UComponentTestWidget* Shown = MakeWidget(TEXT("Shown"), TickerClass);
	UComponentTestWidget* Hidden = MakeWidget(TEXT("Hidden"));
	UComponentTestWidget* Offscreen = MakeWidget(TEXT("Offscreen"));
	Shown->AddToViewport();
	Hidden->AddToViewport();
	// Hidden stays in the viewport but must not tick, so frames 1 and 2 show lines for Shown
	// alone.
	Hidden->SetVisibility(ESlateVisibility::Hidden);
	World->BeginPlay();
	Headless::FEventLog::Get().Clear();

	RunMarkedFrames(1, 1);
	// The pause is never lifted, so frames 2 and 3 both run paused. The widgets still tick, with
	// the same 0.5 seconds as before.
	UGameplayStatics::SetGamePaused(World, true);
	RunMarkedFrames(2, 1);
	// SelfHitTestInvisible counts as shown, so Hidden ticks from frame 3 on. Shown destructs
	// during the removal itself, before "Step Frame 3" is recorded.
	Hidden->SetVisibility(ESlateVisibility::SelfHitTestInvisible);
	Shown->RemoveFromParent();
	RunMarkedFrames(3, 1);

	// Only the content class with a script tick raises it; the native widget ticks natively only.
	EXPECT_EVENT_LOG_OF({EEventKind::Game}, {"Step Frame 1", "NativeTick Shown 0.5", "Script tick Shown 0.5", "Step Frame 2",
											 "NativeTick Shown 0.5", "Script tick Shown 0.5", "NativeDestruct Shown", "Step Frame 3",
											 "NativeTick Hidden 0.5"});
	// This one was never added, which is why it has no tick in any frame.
	EXPECT_FALSE(Offscreen->IsInViewport());
}
