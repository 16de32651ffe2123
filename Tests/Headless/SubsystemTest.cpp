/*
 * Checks the life of game instance subsystems: the order they are made and initialised in, that
 * they outlast a world, and that they end with their game instance. SetUp leaves a game instance
 * with a first world, and the tests read order from the event log and existence from GetSubsystem.
 */
#include "Engine/GameInstance.h"
#include "WorldTestFixture.h"

using Headless::EEventKind;

class FSubsystemTest : public FWorldTest
{
public:
	void SetUp() override
	{
		// Set before the game instance is created, because its subsystems are made with it.
		WorldTest::bMakeTestSubsystems = true;
		Headless::FEventLog::Get().Clear();
		GameInstance = Headless::CreateGameInstance();
		World = Headless::CreateWorld(GameInstance, FName(TEXT("FirstLevel")));
	}
};

TEST_F(FSubsystemTest, SubsystemsAreMadeInsideTheGameInstanceInRegistrationOrderExceptForDependencies)
{
	// B is made before C but finishes initialising after it, since it needs C ready; A runs first
	// and finds no B yet.
	EXPECT_EVENT_LOG_OF({EEventKind::Game},
						{"Subsystem WorldTestSubsystemA made inside the game instance", "Subsystem WorldTestSubsystemA sees B: no",
						 "Subsystem WorldTestSubsystemA initialised", "Subsystem WorldTestSubsystemB made inside the game instance",
						 "Subsystem WorldTestSubsystemC made inside the game instance", "Subsystem WorldTestSubsystemC initialised",
						 "Subsystem WorldTestSubsystemB sees C: yes", "Subsystem WorldTestSubsystemB initialised"});
	EXPECT_EQ(GameInstance->GetSubsystem<UWorldTestSkippedSubsystem>(), nullptr);
	EXPECT_EQ(GameInstance->GetSubsystem<UWorldTestSubsystem>(), GameInstance->GetSubsystem<UWorldTestSubsystemA>());
	EXPECT_EQ(GameInstance->GetSubsystem<UWorldTestSubsystemA>()->GetGameInstance(), GameInstance);
}

TEST_F(FSubsystemTest, SubsystemsLiveAcrossLevelLoadsAndDeinitialiseWithTheGameInstance)
{
	UWorldTestSubsystemC* Before = UGameInstance::GetSubsystem<UWorldTestSubsystemC>(GameInstance);
	// Only the world is replaced; the same subsystem pointer must be found through the second one.
	Headless::DestroyWorld(World, EEndPlayReason::LevelTransition);
	World = Headless::CreateWorld(GameInstance, FName(TEXT("SecondLevel")));
	Headless::FEventLog::Get().Clear();

	EXPECT_EQ(World->GetGameInstance()->GetSubsystem<UWorldTestSubsystemC>(), Before);
	EXPECT_EQ(GameInstance->GetWorld(), World);

	Headless::ShutdownGameInstance(GameInstance);
	EXPECT_EVENT_LOG_OF({EEventKind::Game}, {"Subsystem WorldTestSubsystemA deinitialised", "Subsystem WorldTestSubsystemB deinitialised",
											 "Subsystem WorldTestSubsystemC deinitialised"});
	EXPECT_EQ(GameInstance->GetSubsystem<UWorldTestSubsystemC>(), nullptr);
	EXPECT_FALSE(IsValid(Before));
}
