// The Nexus: it registers with the waves game mode, takes damage only from another team and through its armour,
// reports the loss at every death broadcast while it stays standing, and opens the upgrade screen each time the
// player uses it.
#include "DefenceFixture.h"

#include "GameFramework/GameModeBase.h"
#include "Kismet/GameplayStatics.h"

using namespace Headless;
using namespace Headless::Testing;

namespace
{
	class FNexusTest : public FDefenceFixture
	{
	protected:
		// Placed by the level, so it begins play with the other placed actors.
		ABuilding_Nexus* StartWithNexus()
		{
			ABuilding_Nexus* Nexus = PlaceNexus();
			BeginPlay();
			if ((WavesMode = Cast<AGameMode_Waves_CPP>(GameMode)) != nullptr)
			{
				WavesMode->playerCharacter = Player;
			}
			Record(Nexus->GetHealthComponent()->OnDamageDelegate, "OnDamage");
			Record(Nexus->GetHealthComponent()->OnDeathDelegate, "OnDeath");
			Attacker = Spawn<ADefenceTestAttacker>();
			ClearLog();
			return Nexus;
		}

		static std::string Health(ABuilding_Nexus* Nexus)
		{
			return "health " + std::to_string(Nexus->GetHealthComponent()->GetHealth());
		}
	};
}

TEST_F(FNexusTest, RegistersWithTheGameModeAndTakesDamageOnlyFromAnotherTeamThroughItsArmour)
{
	ABuilding_Nexus* Nexus = StartWithNexus();
	EXPECT_EQ(WavesMode->nexus, Nexus);

	Attack(Nexus, ETeam::ALLY, 30.f);
	LogStep("ally attacked, " + Health(Nexus));
	Attack(Nexus, ETeam::ENEMY, 30.f);
	LogStep("enemy attacked, " + Health(Nexus));

	EXPECT_EVENT_LOG({
		"Step ally attacked, health 100.000000",
		"Delegate OnDamage(DefenceTestAttacker_0, 27.131462)",
		"Step enemy attacked, health 72.868538",
	});
}

TEST_F(FNexusTest, EveryDeathBroadcastRaisesTheLossOnceAndTheNexusStays)
{
	ABuilding_Nexus* Nexus = StartWithNexus();

	Attack(Nexus, ETeam::ENEMY, 1000.f);
	LogStep("killed");
	// A dead Nexus takes no more hits; damage without an attacker broadcasts its death again.
	Attack(Nexus, ETeam::ENEMY, 1000.f);
	LogStep("hit when dead");
	Nexus->DamageSelf(10.f);
	Tick(2);

	EXPECT_EVENT_LOG({
		"Delegate OnDamage(DefenceTestAttacker_0, 904.3821)",
		"BP GameMode_Waves_CPP_0.BP_LoseGame()",
		"Delegate OnDeath()",
		"Step killed",
		"Step hit when dead",
		"BP GameMode_Waves_CPP_0.BP_LoseGame()",
		"Delegate OnDeath()",
	});
	EXPECT_TRUE(IsValid(Nexus));
	EXPECT_EQ(UGameplayStatics::GetActorOfClass(World, ABuilding_Nexus::StaticClass()), Nexus);
	EXPECT_EQ(WavesMode->nexus, Nexus);
}

TEST_F(FNexusTest, EachInteractionOpensTheUpgradeScreenBeforeTheFlagIsSet)
{
	ABuilding_Nexus* Nexus = StartWithNexus();

	for (int32 Use = 0; Use < 2; ++Use)
	{
		EXPECT_EQ(IInteractable_CPP::Execute_GetInteractText(Nexus), TEXT("Open"));
		IInteractable_CPP::Execute_Interact(Nexus);
		EXPECT_TRUE(Nexus->isInterfaceOpened);
	}
	EXPECT_EQ(IInteractable_CPP::Execute_GetInteractText(Nexus), TEXT("Open"));

	EXPECT_EVENT_LOG({
		"BP BP_Nexus_C_0.BP_OpenUpgradeMode()",
		"Step upgrade screen, flag clear",
		"BP BP_Nexus_C_0.BP_OpenUpgradeMode()",
		"Step upgrade screen, flag set",
	});
}

namespace
{
	// The level's game mode is the engine's own, or there is none.
	class FNexusOtherGameModeTest : public FNexusTest, public ::testing::WithParamInterface<bool>
	{
	};
}

TEST_P(FNexusOtherGameModeTest, LeavesTheNexusUnregisteredAndItsDeathRaisesNothing)
{
	GameModeClass = GetParam() ? AGameModeBase::StaticClass() : nullptr;
	ABuilding_Nexus* Nexus = StartWithNexus();

	Attack(Nexus, ETeam::ENEMY, 1000.f);

	EXPECT_EVENT_LOG({"Delegate OnDamage(DefenceTestAttacker_0, 904.3821)", "Delegate OnDeath()"});
	EXPECT_TRUE(IsValid(Nexus));
}

INSTANTIATE_TEST_SUITE_P(Nexus, FNexusOtherGameModeTest, ::testing::Values(true, false),
	[](const ::testing::TestParamInfo<bool>& Info) { return Info.param ? "EngineGameMode" : "NoGameMode"; });
