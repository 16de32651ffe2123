#include "BaseDefence/WaveEnemyController_CPP.h"

#include "BaseDefence/Building_CPP.h"
#include "Animation/AnimMontage.h"
#include "BaseDefence/Enemy_CPP.h"
#include "BaseDefence/GameMode_Waves_CPP.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "NavigationPath.h"
#include "NavigationSystem.h"
#include "Player/HealthComponent.h"

namespace
{
	// The single-precision value nearest to 1/32767: a 15-bit draw scaled to [0, 1].
	constexpr float DrawScale1 = 1.f / 32767.f;
	constexpr float PathTetherDistance = 50.f;

	AGameMode_Waves_CPP* GetWavesGameMode(const UObject* WorldContext)
	{
		return Cast<AGameMode_Waves_CPP>(UGameplayStatics::GetGameMode(WorldContext));
	}
}

AWaveEnemyController_CPP::AWaveEnemyController_CPP()
{
	isDeadKey = TEXT("IsDead");
	gotHitKey = TEXT("GotHit");
	nexusKey = TEXT("Nexus");
	targetKey = TEXT("Target");
	hitAnimKey = TEXT("HitAnim");
	deathAnimKey = TEXT("DeathAnim");
	isInAttackRangeKey = TEXT("IsInAttackRange");
}

void AWaveEnemyController_CPP::OnPossess(APawn* InPawn)
{
	Super::OnPossess(InPawn);

	// Each enemy's first re-plan falls somewhere in the first period, so a wave does not re-plan all at once.
	const int32 Draw = FMath::Rand() & 0x7FFF;
	timerRecomputePath = static_cast<float>(Draw) * DrawScale1 * maxTimerRecomputePath;

	RunBehaviorTree(behaviorTreeAsset);

	if (UBlackboardComponent* BlackboardComp = GetBlackboardComponent())
	{
		if (const AEnemy_CPP* Enemy = Cast<AEnemy_CPP>(InPawn))
		{
			BlackboardComp->SetValueAsObject(hitAnimKey, Enemy->hitAnim);
			BlackboardComp->SetValueAsObject(deathAnimKey, Enemy->deathAnim);
		}
		const AGameMode_Waves_CPP* GameMode = GetWavesGameMode(this);
		if (GameMode && GameMode->nexus)
		{
			BlackboardComp->SetValueAsObject(nexusKey, GameMode->nexus);
		}
	}

	UHealthComponent* Health = InPawn ? InPawn->FindComponentByClass<UHealthComponent>() : nullptr;
	if (Health)
	{
		Health->OnDeathDelegate.AddDynamic(this, &AWaveEnemyController_CPP::SetIsDead);
		Health->OnDamageDelegate.AddDynamic(this, &AWaveEnemyController_CPP::SetGotHit);
	}
}

void AWaveEnemyController_CPP::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
	timerRecomputePath -= DeltaTime;
	if (timerRecomputePath <= 0.f)
	{
		// The overshoot is dropped: the next period starts whole.
		timerRecomputePath = maxTimerRecomputePath;
		canRecomputePath = true;
	}
}

TArray<FVector> AWaveEnemyController_CPP::TryRecomputePath(UWorld* world, const UNavigationSystemV1* /*navMesh*/, const AActor* curTarget)
{
	APawn* ControlledPawn = GetPawn();
	// Without a pawn there is no start to plan from: the stored path stays as it is.
	if (!canRecomputePath || !ControlledPawn)
	{
		return pathPoints;
	}
	pathPoints.Empty();
	const USceneComponent* Root = ControlledPawn->GetRootComponent();
	const FVector Start = Root ? Root->GetComponentLocation() : FVector::ZeroVector;
	const UNavigationPath* Path = UNavigationSystemV1::FindPathToActorSynchronously(world, Start, const_cast<AActor*>(curTarget),
		PathTetherDistance, ControlledPawn);

	if (const AGameMode_Waves_CPP* GameMode = GetWavesGameMode(this))
	{
		target = GameMode->nexus;
	}
	// No goal or no navigation data gives no path at all: that counts as an empty, invalid path.
	if (Path)
	{
		pathPoints = Path->PathPoints;
		isPathPartial = Path->IsPartial();
		isPathValid = Path->IsValid();
	}
	else
	{
		isPathPartial = false;
		isPathValid = false;
	}
	canRecomputePath = false;
	return pathPoints;
}

void AWaveEnemyController_CPP::SetGotHit(const TScriptInterface<IDamager>& _attacker, float /*_damage*/)
{
	if (!_attacker.GetObject() || !_attacker.GetInterface())
	{
		if (GEngine)
		{
			GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Red, TEXT("Attacker on Enemy is invalid !"));
		}
		return;
	}
	UBlackboardComponent* BlackboardComp = GetBlackboardComponent();
	if (!BlackboardComp)
	{
		return;
	}
	BlackboardComp->SetValueAsBool(gotHitKey, true);

	AActor* AttackerActor = Cast<AActor>(_attacker.GetObject());
	const UWorld* World = GetWorld();
	const APlayerController* Player = World ? World->GetFirstPlayerController() : nullptr;
	const AActor* PlayerPawn = Player ? Player->GetPawn() : nullptr;
	// An enemy that is after the player keeps the player, whoever hits it.
	if (!target || (AttackerActor && target != PlayerPawn))
	{
		BlackboardComp->SetValueAsObject(targetKey, _attacker.GetObject());
		target = AttackerActor;
	}
}

void AWaveEnemyController_CPP::SetIsDead()
{
	if (UBlackboardComponent* BlackboardComp = GetBlackboardComponent())
	{
		BlackboardComp->SetValueAsBool(isDeadKey, true);
	}
}
