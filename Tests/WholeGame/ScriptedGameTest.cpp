// The scripted games of the sample level played to their end: the defended base wins, the undefended one loses.
#include "WholeGameFixture.h"

#include "SampleFlow.h"
#include "SampleScripts.h"

#include "BaseDefence/Building_Nexus.h"
#include "BaseDefence/Raids_Subsystem.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Headless/ContentClass.h"
#include "Headless/EventLog.h"
#include "Interfaces/DamageInterface.h"
#include "Kismet/GameplayStatics.h"
#include "Player/HealthComponent.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using QuillmoorSample::ESampleOutcome;
using QuillmoorSample::GetSampleOutcome;

namespace
{
	using FLines = std::vector<std::string>;

	// Long enough for either game to end; the run stops at the outcome.
	constexpr double GameLimit = 900.0;
	// After the outcome the game goes on a while, to show that it ends only once.
	constexpr double AfterOutcome = 10.0;

	bool StartsWith(const std::string& Text, const char* Prefix)
	{
		return Text.rfind(Prefix, 0) == 0;
	}

	// The lines that tell the game's course: the raids, building mode opened, closed or refused, what the script
	// says of the raids, buildings placed when asked for, and the game mode's victory and defeat.
	FLines CourseOfTheGame(bool bWithPlacements)
	{
		const std::vector<const char*> Prefixes = {"Raids: ",
												   "Builder: onBuildingOpen",
												   "Builder: onBuildingUIHidden",
												   "Script: raid",
												   "Script: building mode is refused",
												   "Script: stay",
												   "BP BP_GameMode_Waves_C_0.BP_WinGame()",
												   "BP BP_GameMode_Waves_C_0.BP_LoseGame()"};
		FLines Lines;
		for (const Headless::FEventLogEntry& Entry : Headless::FEventLog::Get().Entries())
		{
			const bool bPlacement = StartsWith(Entry.Text, "Builder: onBuildingPlace");
			const bool bCourse =
				std::any_of(Prefixes.begin(), Prefixes.end(), [&Entry](const char* Prefix) { return StartsWith(Entry.Text, Prefix); });
			if (bCourse || (bWithPlacements && bPlacement))
			{
				Lines.push_back(Entry.Text);
			}
		}
		return Lines;
	}

	URaids_Subsystem* RaidsOf(UWorld* World)
	{
		return World->GetGameInstance()->GetSubsystem<URaids_Subsystem>();
	}

	ABuilding_Nexus* NexusOf(UWorld* World)
	{
		return Cast<ABuilding_Nexus>(UGameplayStatics::GetActorOfClass(World, ABuilding_Nexus::StaticClass()));
	}

	// The classes of whatever damaged the Nexus, as its health component announces each blow.
	std::set<std::string> NexusAttackers;

	void RecordNexusAttackers(UWorld* World)
	{
		NexusAttackers.clear();
		Headless::TContentClass<UObject> RecorderClass(TEXT("NexusBlowRecorder"));
		RecorderClass.Override(TEXT("Record"),
							   [](UObject*, const TScriptInterface<IDamager>& Attacker, float) {
								   NexusAttackers.insert(Attacker.GetObject() ? std::string(*Attacker.GetObject()->GetClass()->GetName())
																			  : std::string("nobody"));
							   });
		UObject* Recorder = NewObject<UObject>(World, RecorderClass);
		FScriptDelegate Binding;
		Binding.BindUFunction(Recorder, TEXT("Record"));
		NexusOf(World)->GetHealthComponent()->OnDamageDelegate.Add(Binding);
	}
}

class FScriptedGameTest : public FWholeGameTest
{
protected:
	// Plays the script until the game is won or lost, then a little further.
	void PlayToTheEnd(const std::function<void(UWorld*, double, double)>& Script)
	{
		PlayUntil(GameLimit, Script, [] { return GetSampleOutcome().Outcome != ESampleOutcome::None; });
		ASSERT_NE(GetSampleOutcome().Outcome, ESampleOutcome::None) << "no outcome within " << GameLimit << " s";
		PlayUntil(World()->GetTimeSeconds() + AfterOutcome, Script);
	}
};

// Three raids beaten with the base built, rebuilt and upgraded between them: the victory comes once, as the
// last raid ends; building mode is refused during every raid and opens again after it.
TEST_F(FScriptedGameTest, TheScriptedGameIsWonOnceTheLastRaidEnds)
{
	StartGame();
	RecordNexusAttackers(World());
	PlayToTheEnd(&QuillmoorSample::ScriptWinFrame);

	EXPECT_EQ(GetSampleOutcome().Outcome, ESampleOutcome::Won);
	EXPECT_EQ(GetSampleOutcome().Wins, 1);
	EXPECT_EQ(GetSampleOutcome().Losses, 0);
	EXPECT_EQ(NexusAttackers, std::set<std::string>{}) << "the walls and towers kept the raiders off the Nexus";
	EXPECT_EQ(RaidsOf(World())->raidIndex, 3);
	EXPECT_FALSE(RaidsOf(World())->ongoingRaid);
	const FLines Expected = {
		"Raids: raid -1 starts",
		"Raids: raid -1 is over; raid 0 in 60 s once the tutorial is done",
		// The first building session: opened, the wall's upgrade announced the same way, closed.
		"Builder: onBuildingOpen",
		"Builder: onBuildingOpen",
		"Builder: onBuildingUIHidden",
		"Raids: raid 0 starts",
		"Raids: raid 0's first wave",
		"Script: raid 0 is on: press B",
		"Script: building mode is refused: the builder stays in mode None",
		"Raids: raid 0 is over; raid 1 in 60 s once the tutorial is done",
		"Script: raid 0 is beaten",
		// Between raids: opened again, a tower's upgrade, closed.
		"Builder: onBuildingOpen",
		"Builder: onBuildingOpen",
		"Builder: onBuildingUIHidden",
		"Raids: raid 1 starts",
		"Raids: raid 1's first wave",
		"Script: raid 1 is on: press B",
		"Script: building mode is refused: the builder stays in mode None",
		"Raids: raid 1 is over; raid 2 in 60 s once the tutorial is done",
		"Script: raid 1 is beaten",
		"Builder: onBuildingOpen",
		"Builder: onBuildingOpen",
		// Left open: the last raid's start closes it.
		"Script: stay in building mode until raid 2 comes",
		"Builder: onBuildingUIHidden",
		"Raids: raid 2 starts",
		"Raids: raid 2's first wave",
		"Script: raid 2 is on: press B",
		"Script: building mode is refused: the builder stays in mode None",
		// The last raid's end raises the victory before the raid's end reaches the content's log.
		"BP BP_GameMode_Waves_C_0.BP_WinGame()",
		"Raids: raid 2 is over; raid 3 in 60 s once the tutorial is done",
		"Script: raid 2 is beaten",
	};
	EXPECT_EQ(CourseOfTheGame(false), Expected);
}

// Nothing built and the player away: the raid's enemies destroy the Nexus, which stays in the level, dead, and
// the defeat comes once.
TEST_F(FScriptedGameTest, AGameWithNoDefencesIsLostWhenTheEnemiesDestroyTheNexus)
{
	StartGame();
	RecordNexusAttackers(World());
	PlayToTheEnd(&QuillmoorSample::ScriptUndefendedFrame);

	EXPECT_EQ(GetSampleOutcome().Outcome, ESampleOutcome::Lost);
	EXPECT_EQ(GetSampleOutcome().Wins, 0);
	EXPECT_EQ(GetSampleOutcome().Losses, 1);
	EXPECT_EQ(NexusAttackers, std::set<std::string>{"BP_WaveEnemy_C"});
	ABuilding_Nexus* Nexus = NexusOf(World());
	ASSERT_TRUE(IsValid(Nexus)) << "the Nexus stays in the world";
	EXPECT_TRUE(Nexus->GetHealthComponent()->GetIsDead());
	const FLines Expected = {
		"Raids: raid -1 starts",
		"Raids: raid -1 is over; raid 0 in 60 s once the tutorial is done",
		// Opened and closed with nothing built: the tutorial is done.
		"Builder: onBuildingOpen",
		"Builder: onBuildingUIHidden",
		"Raids: raid 0 starts",
		"Raids: raid 0's first wave",
		"BP BP_GameMode_Waves_C_0.BP_LoseGame()",
	};
	EXPECT_EQ(CourseOfTheGame(true), Expected);
}
