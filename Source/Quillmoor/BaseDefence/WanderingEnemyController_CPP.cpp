/*
 * Turns what an enemy senses and suffers into blackboard values for its behaviour tree. Possession
 * starts the tree, then binds the handlers, which from there on write the keys. Sight and hearing
 * share one path, which lets only the first player's pawn through.
 */
#include "BaseDefence/WanderingEnemyController_CPP.h"

#include "Animation/AnimMontage.h"
#include "BaseDefence/Enemy_CPP.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Perception/PawnSensingComponent.h"
#include "Player/HealthComponent.h"

AWanderingEnemyController_CPP::AWanderingEnemyController_CPP()
{
	pawnSensing = CreateDefaultSubobject<UPawnSensingComponent>(TEXT("PawnSensing"));
	isDeadKey = TEXT("IsDead");
	gotHitKey = TEXT("GotHit");
	hasLineOfSightKey = TEXT("HasLineOfSight");
	// UHasRange_Service writes this key and reads "Target" by the same literal names, so a rename
	// has to be made in both places.
	isInAttackRangeKey = TEXT("IsInAttackRange");
	targetKey = TEXT("Target");
	hitAnimKey = TEXT("HitAnim");
	deathAnimKey = TEXT("DeathAnim");
}

void AWanderingEnemyController_CPP::OnPossess(APawn* InPawn)
{
	Super::OnPossess(InPawn);
	// Runs before the blackboard writes below: starting the tree sets up the blackboard component
	// they need.
	RunBehaviorTree(behaviorTreeAsset);

	const USceneComponent* Root = InPawn ? InPawn->GetRootComponent() : nullptr;
	// The place where the pawn was possessed, or the world origin without a root component.
	patrolOrigin = Root ? Root->GetComponentLocation() : FVector::ZeroVector;

	if (UHealthComponent* Health = InPawn ? InPawn->FindComponentByClass<UHealthComponent>() : nullptr)
	{
		Health->OnDeathDelegate.AddDynamic(this, &AWanderingEnemyController_CPP::SetIsDead);
		Health->OnDamageDelegate.AddDynamic(this, &AWanderingEnemyController_CPP::SetGotHit);
	}

	const AEnemy_CPP* Enemy = Cast<AEnemy_CPP>(InPawn);
	UBlackboardComponent* BlackboardComp = GetBlackboardComponent();
	if (BlackboardComp && Enemy)
	{
		BlackboardComp->SetValueAsObject(hitAnimKey, Enemy->hitAnim);
		BlackboardComp->SetValueAsObject(deathAnimKey, Enemy->deathAnim);
	}

	if (!pawnSensing)
	{
		return;
	}
	// An enemy always sees at least as far as it can hit.
	if (Enemy && Enemy->attackRange > pawnSensing->SightRadius)
	{
		// With an attack range of 1500 a sight radius of 1000 becomes 1500; a larger radius stays.
		pawnSensing->SightRadius = Enemy->attackRange;
	}
	pawnSensing->OnSeePawn.AddDynamic(this, &AWanderingEnemyController_CPP::OnPawnDetection);
	pawnSensing->OnHearNoise.AddDynamic(this, &AWanderingEnemyController_CPP::OnPawnHear);
}

void AWanderingEnemyController_CPP::OnPawnDetection(APawn* _pawn)
{
	const UWorld* World = GetWorld();
	const APlayerController* Player = World ? World->GetFirstPlayerController() : nullptr;
	// Without a player there is no player pawn to chase, and a null pawn is nobody.
	if (!_pawn || !Player || _pawn != Player->GetPawn())
	{
		return;
	}
	// Every new sighting or noise of the player refills the timer to its maximum.
	chaseTimer = maxChaseTimer;
	if (UBlackboardComponent* BlackboardComp = GetBlackboardComponent())
	{
		detectedPawn = _pawn;
		BlackboardComp->SetValueAsBool(hasLineOfSightKey, true);
		BlackboardComp->SetValueAsObject(targetKey, detectedPawn);
	}
}

void AWanderingEnemyController_CPP::OnPawnHear(APawn* _pawn, const FVector& /*_location*/, float /*_volume*/)
{
	// The noise's place and volume are ignored: a heard player counts as seen, and the
	// line-of-sight key is set too.
	OnPawnDetection(_pawn);
}

void AWanderingEnemyController_CPP::SetGotHit(const TScriptInterface<IDamager>& /*_attacker*/, float /*_damage*/)
{
	if (UBlackboardComponent* BlackboardComp = GetBlackboardComponent())
	{
		BlackboardComp->SetValueAsBool(gotHitKey, true);
	}
}

void AWanderingEnemyController_CPP::SetIsDead()
{
	if (UBlackboardComponent* BlackboardComp = GetBlackboardComponent())
	{
		BlackboardComp->SetValueAsBool(isDeadKey, true);
	}
}
