// Buildings for the raid benchmarks' bases.
#pragma once

#include "BaseDefence/Building_CPP.h"
#include "Components/BoxComponent.h"
#include "Engine/CollisionProfile.h"
#include "Headless/ContentClass.h"
#include "NavModifierComponent.h"
#include "Player/StatsComponent.h"

// A placed wall as the builder leaves it: a one-tile footprint that navigation avoids, and the given health.
inline UClass* MakeBenchmarkWallClass(const TCHAR* Name, float MaxHealth)
{
	Headless::TContentClass<ABuilding_CPP> Wall(Name);
	Wall.Component<UBoxComponent>(TEXT("Footprint"), [](UBoxComponent* Box)
		{
			Box->InitBoxExtent(FVector(50.0, 50.0, 100.0));
			Box->SetCollisionProfileName(UCollisionProfile::NoCollision_ProfileName, false);
		})
		.Component<UNavModifierComponent>(TEXT("NavModifier"))
		.Defaults([MaxHealth](ABuilding_CPP* Self)
		{
			Cast<UStatsComponent>(Self->GetDefaultSubobjectByName(TEXT("StatsComponent")))->SetMaxHealth(MaxHealth);
		});
	return Wall;
}
