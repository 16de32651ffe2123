#include "CorePrinters.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "WorldTestFixture.h"

using Headless::Testing::FLines;

// Two levels on one game instance: each gets the test game mode and a placed pawn, "Hero", for the player.
class FLevelLoadTest : public FWorldTest
{
public:
	void SetUp() override
	{
		WorldTest::bMakeTestSubsystems = true;
		GameModeClass = AWorldTestGameMode::StaticClass();
		FWorldTest::SetUp();
	}

	APawn* MakePlayerPawn() override { return Spawn<APawn>(TEXT("Hero")); }
};

TEST_F(FLevelLoadTest, ALevelChangeEndsTheOldLevelThenBeginsTheNextOnTheSameGameInstance)
{
	AWorldTestActor* Gate = Spawn<AWorldTestActor>(TEXT("Gate"));
	Spawn<AWorldTestTickingActor>(TEXT("Mill"));
	Spawn<AWorldTestTimerActor>(TEXT("Bell"));
	const WorldTest::FRecordingTickable Clock("Clock", false);
	BeginPlay();
	RunFrames(1);
	UWorld* OldWorld = World;
	AGameModeBase* OldGameMode = GameMode;
	APlayerController* OldController = PlayerController;
	UWorldTestSubsystemC* Subsystem = GameInstance->GetSubsystem<UWorldTestSubsystemC>();
	ClearLog();

	LoadLevel([this] { Spawn<AWorldTestTickingActor>(TEXT("Quay")); }, TEXT("SecondLevel"));
	// The old level's two-second timer would be due by the third second, were it carried over.
	RunMarkedFrames(1, 3, 1.f);

	// The old level ends in list order; the new one is placed, the player logs in, and play begins as on a first
	// level. Only the tickable and the new level's actor tick afterwards.
	EXPECT_EVENT_LOG({
		"EndPlay Gate LevelTransition", "BP Gate.ReceiveEndPlay(LevelTransition)", "Component EndPlay Gate.Recorder LevelTransition",
		"EndPlay Mill LevelTransition", "BP Mill.ReceiveEndPlay(LevelTransition)", "Component EndPlay Mill.Recorder LevelTransition",
		"EndPlay Bell LevelTransition", "BP Bell.ReceiveEndPlay(LevelTransition)", "Component EndPlay Bell.Recorder LevelTransition",
		"BP Hero.ReceiveEndPlay(LevelTransition)", "BP WorldTestGameMode_0.ReceiveEndPlay(LevelTransition)",
		"BP PlayerController_0.ReceiveEndPlay(LevelTransition)",
		"Construct Quay", "OnConstruction Quay", "PostInitializeComponents Quay",
		"BP Hero.ReceivePossessed(PlayerController_1)", "BP PlayerController_1.ReceivePossess(Hero)",
		"Component BeginPlay Quay.Recorder", "BP Quay.ReceiveBeginPlay()", "BeginPlay Quay Value=0",
		"BP WorldTestGameMode_1.ReceiveBeginPlay()", "BeginPlay WorldTestGameMode_1",
		"BP PlayerController_1.ReceiveBeginPlay()", "BP Hero.ReceiveBeginPlay()",
		"Step Frame 1", "Tick Quay", "Tickable Clock",
		"Step Frame 2", "Tick Quay", "Tickable Clock",
		"Step Frame 3", "Tick Quay", "Tickable Clock",
	});
	EXPECT_NE(World, OldWorld);
	EXPECT_EQ(World->GetGameInstance(), GameInstance);
	EXPECT_EQ(GameInstance->GetWorld(), World);
	EXPECT_EQ(GameInstance->GetSubsystem<UWorldTestSubsystemC>(), Subsystem);
	EXPECT_TRUE(IsValid(Subsystem));
	// The old level's actors are gone, though their memory can still be read.
	for (const AActor* Old : {static_cast<AActor*>(Gate), static_cast<AActor*>(OldGameMode), static_cast<AActor*>(OldController)})
	{
		EXPECT_FALSE(IsValid(Old)) << *Old->GetName();
	}
	EXPECT_EQ(Gate->GetName(), TEXT("Gate"));
	EXPECT_EQ(UGameplayStatics::GetGameMode(World), GameMode);
	EXPECT_NE(GameMode, OldGameMode);
	ASSERT_EQ(UGameplayStatics::GetPlayerController(World, 0), PlayerController);
	ASSERT_NE(PlayerController->GetPawn(), nullptr);
	EXPECT_EQ(PlayerController->GetPawn()->GetWorld(), World);
	TArray<AActor*> Placed;
	UGameplayStatics::GetAllActorsOfClass(World, AWorldTestActor::StaticClass(), Placed);
	ASSERT_EQ(Placed.Num(), 1);
	EXPECT_EQ(Placed[0]->GetName(), TEXT("Quay"));
}
