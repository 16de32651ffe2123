#include "BaseDefence/IsBuildingOnPath_Service.h"

#include "BaseDefence/Building_CPP.h"
#include "BaseDefence/EnemyAIDistance.h"
#include "BaseDefence/GameMode_Waves_CPP.h"
#include "BaseDefence/WaveEnemyController_CPP.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "NavMesh/RecastNavMesh.h"
#include "NavigationSystem.h"
#include "Player/HealthComponent.h"
#include "Player/MainCharacter.h"

namespace
{
	// Farther than any building of a level: a building at least this far is never chosen.
	constexpr float NoBuildingSquaredDistance = 1e11f;

	// A dead building stays in the world but takes no damage: its attackers would stand there for good.
	bool IsStanding(ABuilding_CPP* Building)
	{
		UHealthComponent* Health = Building->GetHealthComponent();
		return !Health || !Health->GetIsDead();
	}

	// The nearest standing building; of equally near ones the first in the world's actor list.
	AActor* FindNearestBuilding(UWorld* World, const FVector& From)
	{
		TArray<AActor*> Buildings;
		UGameplayStatics::GetAllActorsOfClass(World, ABuilding_CPP::StaticClass(), Buildings);
		float Best = NoBuildingSquaredDistance;
		AActor* Nearest = nullptr;
		for (AActor* Actor : Buildings)
		{
			const float SquaredDistance = EnemyAI::GetSquaredDistance(EnemyAI::GetRootLocation(Actor), From);
			if (SquaredDistance < Best && IsStanding(static_cast<ABuilding_CPP*>(Actor)))
			{
				Best = SquaredDistance;
				Nearest = Actor;
			}
		}
		return Nearest;
	}
}

void UIsBuildingOnPath_Service::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);

	AWaveEnemyController_CPP* Controller = Cast<AWaveEnemyController_CPP>(OwnerComp.GetAIOwner());
	const APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	if (!Pawn)
	{
		return;
	}
	UWorld* World = OwnerComp.GetWorld();
	const UNavigationSystemV1* NavSys = World ? UNavigationSystemV1::GetNavigationSystem(World) : nullptr;
	if (!NavSys || !Cast<ARecastNavMesh>(NavSys->GetMainNavData()))
	{
		return;
	}
	const AGameMode_Waves_CPP* GameMode = Cast<AGameMode_Waves_CPP>(UGameplayStatics::GetGameMode(World));
	UBlackboardComponent* BlackboardComp = OwnerComp.GetBlackboardComponent();
	if (!GameMode || !BlackboardComp)
	{
		return;
	}
	// An enemy that is after the player keeps it.
	const AActor* Player = GameMode->playerCharacter;
	if (Controller->target == Player)
	{
		return;
	}
	AActor* NewTarget = FindNearestBuilding(World, EnemyAI::GetRootLocation(Pawn));
	if (!NewTarget)
	{
		NewTarget = GameMode->nexus;
	}
	BlackboardComp->SetValueAsObject(Controller->targetKey, NewTarget);
	Controller->target = NewTarget;
}
