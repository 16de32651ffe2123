// The training dummy: the line it prints for each hit, the knock-back of a push, its outline and its end.
#include "PlayerFixture.h"

#include "GameFramework/CharacterMovementComponent.h"
#include "Player/HealthComponent.h"
#include "Player/Quintain_Dummy.h"
#include "Player/StatsComponent.h"

using namespace Headless::Testing;

namespace
{
	class FQuintainDummyTest : public FPlayerFixture
	{
	protected:
		void SetUp() override
		{
			FPlayerFixture::SetUp();
			Player = SpawnPlayer();
		}

		// The content's dummy: its health in a statistics component of its own, armour 10.
		AQuintain_Dummy* SpawnDummy(const FVector& Location, bool bWithStats = true)
		{
			Headless::TContentClass<AQuintain_Dummy> DummyClass(TEXT("BP_Dummy"));
			if (bWithStats)
			{
				// Twenty health is little enough for two hits to finish the dummy.
				DummyClass.Component<UStatsComponent>(TEXT("StatsComponent"), [](UStatsComponent* Stats)
				{
					Stats->SetMaxHealth(20.f);
					Stats->SetArmorAmount(10.f);
				});
				DummyClass.Defaults([](AQuintain_Dummy* Self)
				{
					// The health component has to be pointed at the statistics component. A dummy
					// spawned without this step takes no counted hits.
					Health(Self)->cStats = Cast<UStatsComponent>(Self->GetDefaultSubobjectByName(TEXT("StatsComponent")));
				});
			}
			return Spawn<AQuintain_Dummy>(DummyClass, Location);
		}

		static UHealthComponent* Health(AQuintain_Dummy* Dummy)
		{
			return Cast<UHealthComponent>(Dummy->GetDefaultSubobjectByName(TEXT("HealthComponent")));
		}

		void HitByPlayer(AQuintain_Dummy* Dummy, float Damage)
		{
			// Takes the player's side of the damage exchange, the way a real attack would, instead
			// of calling the dummy directly.
			IDamager::Execute_ApplyDamageTo(Player, TScriptInterface<IDamageable>(Dummy), Damage);
		}

		AMainCharacter* Player = nullptr;
	};
}

TEST_F(FQuintainDummyTest, EachHitIsPrintedWithTheDamageAfterArmourAndTheDummyGoesWhenItsHealthIsGone)
{
	AQuintain_Dummy* Dummy = SpawnDummy(FVector(300.f, 0.f, 0.f));
	EXPECT_EQ(Health(Dummy)->GetTeam(), ETeam::ENEMY);
	ClearLog();

	// Armour 10 lets about 90.4% through: 10 becomes 9.043820 and leaves 10.956180 of the 20
	// health. The second hit of 20 becomes 18.087641, more than what is left, so the dummy is
	// destroyed after its line is printed.
	HitByPlayer(Dummy, 10.f);
	LogStep("health " + std::to_string(Health(Dummy)->GetHealth()));
	HitByPlayer(Dummy, 20.f);
	LogStep(IsValid(Dummy) ? "standing" : "destroyed");

	EXPECT_EVENT_LOG({
		"Message [Purple 5s] BP_Dummy_C_0 take 9.043820 damage by BP_Player_C_0",
		"Step health 10.956180",
		"Message [Purple 5s] BP_Dummy_C_0 take 18.087641 damage by BP_Player_C_0",
		"BP BP_Dummy_C_0.ReceiveEndPlay(Destroyed)",
		"BP BP_Dummy_C_0.ReceiveDestroyed()",
		"Step destroyed",
	});
}

TEST_F(FQuintainDummyTest, HitsThatDoNotCountPrintNothing)
{
	// Two reasons for a hit not to count: no statistics to take it from, or a target on the
	// player's own team.
	AQuintain_Dummy* WithoutStats = SpawnDummy(FVector(300.f, 0.f, 0.f), false);
	AQuintain_Dummy* Ally = SpawnDummy(FVector(-300.f, 0.f, 0.f));
	Health(Ally)->SetTeam(ETeam::ALLY);
	ClearLog();

	HitByPlayer(WithoutStats, 10.f);
	HitByPlayer(Ally, 10.f);

	EXPECT_EVENT_LOG({});
	EXPECT_EQ(Health(Ally)->GetHealth(), 20.f);
}

TEST_F(FQuintainDummyTest, AHitWithNoDamagerBehindItNamesNobody)
{
	AQuintain_Dummy* Dummy = SpawnDummy(FVector(300.f, 0.f, 0.f));
	ClearLog();

	// No object at all, then an object that is no damager: both count as the environment.
	IDamageable::Execute_ApplyDamage(Dummy, TScriptInterface<IDamager>(), 10.f);
	TScriptInterface<IDamager> Foreign;
	// Sets only the object and no interface, which a movement component does not implement. The
	// message ends after "by " just as it does with no object.
	Foreign.SetObject(Dummy->GetCharacterMovement());
	IDamageable::Execute_ApplyDamage(Dummy, Foreign, 1.f);

	EXPECT_EVENT_LOG({
		"Message [Purple 5s] BP_Dummy_C_0 take 9.043820 damage by ",
		"Message [Purple 5s] BP_Dummy_C_0 take 0.904382 damage by ",
	});
}

TEST_F(FQuintainDummyTest, APushIsAVelocityChangeAwayFromThePusherInThreeDimensions)
{
	struct FCase
	{
		const char* What;
		FVector PusherLocation;
		FVector ExpectedVelocity;
	};
	// The push runs from the pusher to the dummy at a fixed length of 500. From above, the offset
	// is (0, 400, -300), whose length is already 500, so it comes out unchanged. At the same place
	// there is no direction and the velocity stays zero.
	const FCase Cases[] = {
		{"from behind", FVector(0.f, 0.f, 0.f), FVector(500.f, 0.f, 0.f)},
		{"from above: partly downwards", FVector(400.f, -400.f, 300.f), FVector(0.f, 400.f, -300.f)},
		{"from the dummy's own place: no push", FVector(400.f, 0.f, 0.f), FVector::ZeroVector},
	};
	for (const FCase& Case : Cases)
	{
		AQuintain_Dummy* Dummy = SpawnDummy(FVector(400.f, 0.f, 0.f));
		// An ally dummy is out of the player's reach for damage, not for pushes.
		Health(Dummy)->SetTeam(ETeam::ALLY);
		Player->SetActorLocation(Case.PusherLocation);

		IPushable::Execute_Push(Dummy, Player, 500.f);
		// The push becomes velocity when the movement component ticks.
		Tick();

		EXPECT_TRUE(Dummy->GetCharacterMovement()->Velocity.Equals(Case.ExpectedVelocity, 1e-3)) << Case.What;
		// Frees the spot, as each case spawns its dummy at the same place.
		Dummy->Destroy();
	}
}

TEST_F(FQuintainDummyTest, TheOutlineWritesTheMeshStencilThatItsCustomDepthDraws)
{
	AQuintain_Dummy* Dummy = SpawnDummy(FVector(300.f, 0.f, 0.f));
	// The stencil value is drawn only for a mesh that renders custom depth, so this has to be on
	// for the outline to show.
	EXPECT_TRUE(Dummy->GetMesh()->bRenderCustomDepth);

	IOutlinable::Execute_SetOutlineActive(Dummy, true);
	EXPECT_EQ(Dummy->GetMesh()->CustomDepthStencilValue, 50);
	IOutlinable::Execute_SetOutlineActive(Dummy, false);
	EXPECT_EQ(Dummy->GetMesh()->CustomDepthStencilValue, 0);
}
