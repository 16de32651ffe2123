#include "SampleLevel.h"

#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Headless/ContentClass.h"
#include "Interfaces/DamageInterface.h"
#include "Kismet/GameplayStatics.h"
#include "Player/HealthComponent.h"
#include "Player/StatsComponent.h"
#include "TimerManager.h"
#include "UObject/ScriptDelegates.h"

namespace
{
	constexpr float AttackInterval = 1.f;
	constexpr float AttackDamage = 25.f;
	constexpr float TargetArmor = 20.f;
	constexpr float TargetHealth = 150.f;

	UHealthComponent* GetHealth(AActor* Actor)
	{
		return Actor ? Cast<UHealthComponent>(Actor->GetDefaultSubobjectByName(TEXT("HealthComponent"))) : nullptr;
	}

	// A training target: statistics with armour, a health component, and the damageable interface in script.
	UClass* MakeTargetClass()
	{
		Headless::TContentClass<AActor> Target(TEXT("BP_ArmouredTarget"));
		Target.Component<USceneComponent>(TEXT("Root"))
			.Component<UStatsComponent>(TEXT("StatsComponent"), [](UStatsComponent* Stats)
			{
				Stats->SetMaxHealth(TargetHealth);
				Stats->SetArmorAmount(TargetArmor);
			})
			.Component<UHealthComponent>(TEXT("HealthComponent"), [](UHealthComponent* Health) { Health->SetTeam(ETeam::ALLY); })
			.Implements(UDamageable::StaticClass())
			.Defaults([](AActor* Self)
			{
				GetHealth(Self)->cStats = Cast<UStatsComponent>(Self->GetDefaultSubobjectByName(TEXT("StatsComponent")));
			})
			.Override(TEXT("ReceiveBeginPlay"), [](AActor* Self)
			{
				UHealthComponent* Health = GetHealth(Self);
				FScriptDelegate OnHit;
				OnHit.BindUFunction(Self, TEXT("OnHit"));
				Health->OnDamageDelegate.Add(OnHit);
				FScriptDelegate OnDied;
				OnDied.BindUFunction(Self, TEXT("OnDied"));
				Health->OnDeathDelegate.Add(OnDied);
			})
			.Override(TEXT("GetDamageableActor"), [](AActor* Self) { return Self; })
			.Override(TEXT("GetDamageableTeam"), [](AActor* Self) { return GetHealth(Self)->GetTeam(); })
			.Override(TEXT("ApplyDamage"), [](AActor* Self, const TScriptInterface<IDamager>& Damager, float Damage)
			{
				GetHealth(Self)->ApplyDamage(Damager, Damage);
			})
			.Override(TEXT("OnHit"), [](AActor* Self, const TScriptInterface<IDamager>& Attacker, float Damage)
			{
				UHealthComponent* Health = GetHealth(Self);
				GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Yellow, FString::Printf(TEXT("%s takes %.2f damage from %s, %.2f of %.0f left"),
					*Self->GetName(), Damage, Attacker.GetObject() ? *Attacker.GetObject()->GetName() : TEXT("nobody"),
					Health->GetHealth(), Health->GetMaxHealth()));
			})
			.Override(TEXT("OnDied"), [](AActor* Self)
			{
				GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Red, FString::Printf(TEXT("%s is destroyed"), *Self->GetName()));
			});
		return Target;
	}

	// An attacker on the enemy team that hits the target once a second, through the damage interfaces, until the
	// target is dead.
	UClass* MakeAttackerClass(UClass* TargetClass)
	{
		Headless::TContentClass<AActor> Attacker(TEXT("BP_TrainingAttacker"));
		Attacker.Component<USceneComponent>(TEXT("Root"))
			.Implements(UDamager::StaticClass())
			.Override(TEXT("GetDamagerActor"), [](AActor* Self) { return Self; })
			.Override(TEXT("GetDamagerTeam"), [](AActor*) { return ETeam::ENEMY; })
			.Override(TEXT("ApplyDamageTo"), [](AActor* Self, const TScriptInterface<IDamageable>& Damageable, float Damage)
			{
				IDamageable::Execute_ApplyDamage(Damageable.GetObject(), TScriptInterface<IDamager>(Self), Damage);
			})
			.Override(TEXT("ReceiveBeginPlay"), [TargetClass](AActor* Self)
			{
				FTimerHandle Handle;
				Self->GetWorldTimerManager().SetTimer(Handle, FTimerDelegate::CreateWeakLambda(Self, [Self, TargetClass]()
				{
					AActor* Target = UGameplayStatics::GetActorOfClass(Self, TargetClass);
					UHealthComponent* Health = GetHealth(Target);
					if (!Health || Health->GetIsDead())
					{
						return;
					}
					IDamager::Execute_ApplyDamageTo(Self, TScriptInterface<IDamageable>(Target), AttackDamage);
				}), AttackInterval, true);
			});
		return Attacker;
	}
}

namespace QuillmoorSample
{
	void BuildSampleLevel(UWorld* World)
	{
		UClass* TargetClass = MakeTargetClass();
		UClass* AttackerClass = MakeAttackerClass(TargetClass);
		World->SpawnActor<AActor>(TargetClass, FVector(400.0, 0.0, 0.0), FRotator::ZeroRotator);
		World->SpawnActor<AActor>(AttackerClass, FVector(0.0, 0.0, 0.0), FRotator::ZeroRotator);
	}

	TArray<FString> DescribeSampleLevel(UWorld* World)
	{
		TArray<FString> Lines;
		for (AActor* Actor : World->GetActors())
		{
			UHealthComponent* Health = GetHealth(Actor);
			if (!Actor || !Health)
			{
				continue;
			}
			Lines.Add(FString::Printf(TEXT("%s: health %.2f of %.0f%s"), *Actor->GetName(), Health->GetHealth(), Health->GetMaxHealth(),
				Health->GetIsDead() ? TEXT(", dead") : TEXT("")));
		}
		return Lines;
	}
}
