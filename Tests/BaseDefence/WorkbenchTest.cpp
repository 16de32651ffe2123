// The workbenches' range check: a character at most buildingRange away is marked as within range and the
// builder's menu enables its buttons; the mark is only ever set. The builder's workbench tests the game mode's
// player character, the damageable one the first player controller's pawn, unless it is invincible.
#include "DefenceFixture.h"

#include "BaseDefence/WorkBench_CPP.h"
#include "Components/Button.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"

using namespace Headless;
using namespace Headless::Testing;

namespace
{
	enum class EBench : uint8
	{
		// ABuilding_Workbench, the one the builder places.
		Placed,
		// AWorkBench_CPP, the damageable one the content starts.
		Damageable
	};

	enum class ELevel : uint8
	{
		Complete,
		MenuMissing,
		BuilderMissing,
		// The first player controller possesses another pawn, as in building mode.
		BuildCameraPossessed,
		EngineGameMode,
		GameModeWithoutCharacter
	};

	struct FWorkbenchCase
	{
		const char* Name;
		EBench Bench;
		ELevel Level;
		// How far past buildingRange the workbench stands from the character.
		double Beyond;
		bool bInvincible;
		bool bMarkedBefore;
		bool bExpectMarked;
		bool bExpectButtonsEnabled;
	};

	const FWorkbenchCase WorkbenchCases[] = {
		{"PlacedExactlyAtRange", EBench::Placed, ELevel::Complete, 0.0, false, false, true, true},
		{"DamageableExactlyAtRange", EBench::Damageable, ELevel::Complete, 0.0, false, false, true, true},
		{"PlacedJustBeyond", EBench::Placed, ELevel::Complete, 0.01, false, false, false, false},
		{"DamageableJustBeyond", EBench::Damageable, ELevel::Complete, 0.01, false, false, false, false},
		{"PlacedJustBeyondKeepsTheEarlierMark", EBench::Placed, ELevel::Complete, 0.01, false, true, true, false},
		{"DamageableJustBeyondKeepsTheEarlierMark", EBench::Damageable, ELevel::Complete, 0.01, false, true, true, false},
		{"InvincibleDamageableNextToTheCharacter", EBench::Damageable, ELevel::Complete, -1000.0, true, false, false, false},
		{"InvinciblePlacedStillMarks", EBench::Placed, ELevel::Complete, 0.0, true, false, true, true},
		{"PlacedWhileTheBuildCameraIsPossessed", EBench::Placed, ELevel::BuildCameraPossessed, -500.0, false, false, true, true},
		{"DamageableWhileTheBuildCameraIsPossessed", EBench::Damageable, ELevel::BuildCameraPossessed, -500.0, false, false, false, false},
		{"PlacedWithoutAMenu", EBench::Placed, ELevel::MenuMissing, 0.0, false, false, true, false},
		{"DamageableWithoutAMenu", EBench::Damageable, ELevel::MenuMissing, 0.0, false, false, true, false},
		{"PlacedWithoutABuilder", EBench::Placed, ELevel::BuilderMissing, 0.0, false, false, true, false},
		{"DamageableWithoutABuilder", EBench::Damageable, ELevel::BuilderMissing, 0.0, false, false, true, false},
		{"PlacedUnderTheEngineGameMode", EBench::Placed, ELevel::EngineGameMode, -500.0, false, false, false, false},
		{"DamageableUnderTheEngineGameMode", EBench::Damageable, ELevel::EngineGameMode, -500.0, false, false, true, true},
		{"PlacedWithoutTheGameModesCharacter", EBench::Placed, ELevel::GameModeWithoutCharacter, -500.0, false, false, false, false},
	};

	class FWorkbenchTest : public FDefenceFixture, public ::testing::WithParamInterface<FWorkbenchCase>
	{
	protected:
		void StartLevelFor(ELevel Level)
		{
			if (Level == ELevel::EngineGameMode)
			{
				GameModeClass = AGameModeBase::StaticClass();
			}
			BeginPlay();
			WavesMode = Cast<AGameMode_Waves_CPP>(GameMode);
			// The game mode links the level's character at play; this level's game mode has since lost it.
			if (WavesMode && Level == ELevel::GameModeWithoutCharacter)
			{
				WavesMode->playerCharacter = nullptr;
			}
			if (Level == ELevel::MenuMissing)
			{
				SetObjectProperty(Builder, TEXT("building_UI"), nullptr);
			}
			if (Level == ELevel::BuilderMissing)
			{
				Builder->Destroy();
			}
			if (Level == ELevel::BuildCameraPossessed)
			{
				PlayerController->Possess(Spawn<APawn>(APawn::StaticClass(), PlayerStart + FVector(0.0, 0.0, 1500.0)));
			}
			Menu->ToggleButtons(false);
		}

		// Along X from the character, so the distance is exact in doubles.
		void SpawnWorkbenchAndCheck(const FWorkbenchCase& Case)
		{
			const FVector Location = PlayerStart + FVector(1000.0 + Case.Beyond, 0.0, 0.0);
			if (Case.Bench == EBench::Placed)
			{
				ABuilding_Workbench* Bench = SpawnBuilding<ABuilding_Workbench>(WorkbenchClass, Case.Level == ELevel::BuilderMissing ? nullptr : Builder, 1, Location);
				Bench->GetHealthComponent()->isInvincible = Case.bInvincible;
				Bench->OnBuildingSpawn();
				return;
			}
			TContentClass<AWorkBench_CPP> BenchClass(TEXT("BP_DamageableWorkbench"));
			AWorkBench_CPP* Bench = Spawn<AWorkBench_CPP>(BenchClass, Location);
			Bench->GetHealthComponent()->isInvincible = Case.bInvincible;
			Bench->OnBuildingSpawn();
		}

		bool ButtonEnabled(int32 Index) const { return Menu->buttonsPanel->GetChildAt(Index)->GetIsEnabled(); }
	};
}

TEST_P(FWorkbenchTest, MarksTheCharacterWithinRangeAndEnablesTheMenu)
{
	const FWorkbenchCase& Case = GetParam();
	StartLevelFor(Case.Level);
	Player->inWorkbenchRange = Case.bMarkedBefore;

	SpawnWorkbenchAndCheck(Case);

	EXPECT_EQ(Player->inWorkbenchRange, Case.bExpectMarked);
	// The first button is usable anywhere; the others follow the mark when the menu is told.
	EXPECT_TRUE(ButtonEnabled(0));
	EXPECT_EQ(ButtonEnabled(1), Case.bExpectButtonsEnabled);
	EXPECT_EQ(ButtonEnabled(2), Case.bExpectButtonsEnabled);
}

INSTANTIATE_TEST_SUITE_P(Workbench, FWorkbenchTest, ::testing::ValuesIn(WorkbenchCases),
	[](const ::testing::TestParamInfo<FWorkbenchCase>& Info) { return std::string(Info.param.Name); });

namespace
{
	class FDamageableWorkbenchTest : public FDefenceFixture
	{
	};
}

TEST_F(FDamageableWorkbenchTest, ShowsItsBarWhileDamagedAndLeavesOnceWhenItDies)
{
	StartLevel();
	UBuildingHealthBar_CPP* Bar = MakeHealthBar();
	Bar->progressBar->SetPercent(0.25f);
	TContentClass<AWorkBench_CPP> BenchClass(TEXT("BP_DamageableWorkbench"));
	BenchClass.Defaults([](AWorkBench_CPP* Self) { Cast<UStatsComponent>(Self->GetDefaultSubobjectByName(TEXT("StatsComponent")))->SetMaxHealth(200.f); });
	AWorkBench_CPP* Bench = SpawnBuilding<AWorkBench_CPP>(BenchClass, nullptr, 1, [Bar](AWorkBench_CPP* Self) { Self->healthBarWidget = Bar; });
	EXPECT_EQ(Bar->progressBar->GetPercent(), 1.f);
	Bar->progressBar->SetVisibility(ESlateVisibility::Hidden);
	Record(Bench->GetHealthComponent()->OnDeathDelegate, "OnDeath");
	Attacker = Spawn<ADefenceTestAttacker>();
	ClearLog();

	// It has no damage interface of its own: its health component takes the hits directly.
	Bench->GetHealthComponent()->ApplyDamage(TScriptInterface<IDamager>(Attacker), 50.f);
	LogStep("bar at " + std::to_string(Bar->progressBar->GetPercent()) + ", " + (Bar->progressBar->GetVisibility() == ESlateVisibility::Visible ? "shown" : "hidden"));
	Bench->GetHealthComponent()->ApplyDamage(TScriptInterface<IDamager>(Attacker), 1000.f);

	EXPECT_EVENT_LOG({
		"Step bar at 0.750000, shown",
		"BP BP_DamageableWorkbench_C_0.BP_Death()",
		"BP BP_DamageableWorkbench_C_0.ReceiveEndPlay(Destroyed)",
		"BP BP_DamageableWorkbench_C_0.ReceiveDestroyed()",
		"Delegate OnDeath()",
	});
	EXPECT_FALSE(IsValid(Bench));
}

TEST_F(FDamageableWorkbenchTest, TheBuildersPlacementOfAWorkbenchNextToThePlayerMarksItWithinRange)
{
	StartLevel();
	Player->SetActorLocation(FVector(Grid->GetTileWorldPos(FVector2D(3.0, 1.0))) + FVector(0.0, 0.0, 100.0));
	Player->InventoryComponent->resources.Add(EResources::Res_Acacia, 2);
	AimAtTile(FVector2D(1.0, 1.0));
	Builder->FlipFlopBuildingMode();
	Call(TEXT("ChangeBuildingType"), EBuildingType::Build_WorkBench);
	Tick(2);
	Player->inWorkbenchRange = false;
	Menu->ToggleButtons(false);

	Call(TEXT("PlacePreviewedBuildings"));

	EXPECT_EQ(Grid->isTileOccupied[11], EBuildingType::Build_WorkBench);
	EXPECT_TRUE(Player->inWorkbenchRange);
	EXPECT_TRUE(Menu->buttonsPanel->GetChildAt(1)->GetIsEnabled());
	EXPECT_TRUE(Menu->buttonsPanel->GetChildAt(2)->GetIsEnabled());
}
