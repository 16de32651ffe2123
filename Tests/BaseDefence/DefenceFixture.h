// The builder's level (grid, builder with its tables and menu, waves game mode, possessed player character) with
// the base's defences: the Nexus as the level places it, and attackers of either team.
#pragma once

#include "BuilderFixture.h"

#include "BaseDefence/Building_Nexus.h"
#include "DefenceTestTypes.h"
#include "Player/StatsComponent.h"

namespace Headless::Testing
{
	class FDefenceFixture : public FBuilderFixture
	{
	protected:
		// Health 100 and armour 10 from the content; its upgrade screen tells whether it was open already.
		ABuilding_Nexus* PlaceNexus(const FVector& Location = FVector::ZeroVector)
		{
			TContentClass<ABuilding_Nexus> NexusClass(TEXT("BP_Nexus"));
			NexusClass.Defaults([](ABuilding_Nexus* Self)
			{
				UStatsComponent* Stats = Cast<UStatsComponent>(Self->GetDefaultSubobjectByName(TEXT("StatsComponent")));
				Stats->SetMaxHealth(100.f);
				Stats->SetArmorAmount(10.f);
			});
			NexusClass.Override(TEXT("BP_OpenUpgradeMode"), [](ABuilding_Nexus* Self)
			{
				LogStep(std::string("upgrade screen, flag ") + (Self->isInterfaceOpened ? "set" : "clear"));
			});
			return Spawn<ABuilding_Nexus>(NexusClass, Location);
		}

		void Attack(AActor* Target, ETeam Team, float Damage)
		{
			if (!Attacker)
			{
				Attacker = Spawn<ADefenceTestAttacker>();
			}
			Attacker->AttackerTeam = Team;
			IDamager::Execute_ApplyDamageTo(Attacker, TScriptInterface<IDamageable>(Target), Damage);
		}

		ADefenceTestAttacker* Attacker = nullptr;
	};
}
