// A world at 0.1 s frames with the waves game mode, the enemies' blackboard, and helpers that spawn enemies,
// controllers and buildings as the content and the spawners do.
#pragma once

#include "CoreMinimal.h"
#include "Animation/AnimMontage.h"
#include "BaseDefence/Building_CPP.h"
#include "BaseDefence/Enemy_CPP.h"
#include "BaseDefence/GameMode_Waves_CPP.h"
#include "BaseDefence/WanderingEnemyController_CPP.h"
#include "BaseDefence/WaveEnemyController_CPP.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Bool.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Composites/BTComposite_Selector.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"
#include "EnemyTestTypes.h"
#include "HeadlessTest.h"
#include "Kismet/GameplayStatics.h"
#include "Headless/BehaviorTreeBuilder.h"
#include "NavMesh/NavMeshBoundsVolume.h"
#include "Player/HealthComponent.h"
#include <functional>

namespace Headless::Testing
{
	using FBTBuilder = Headless::FBehaviorTreeBuilder;

	class FEnemyFixture : public FWorldTest
	{
	protected:
		void SetUp() override
		{
			DeltaSeconds = 0.1f;
			GameModeClass = AGameMode_Waves_CPP::StaticClass();
			FWorldTest::SetUp();
			Blackboard = NewObject<UBlackboardData>();
			for (const TCHAR* Key : {TEXT("IsDead"), TEXT("GotHit"), TEXT("HasLineOfSight"), TEXT("IsInAttackRange")})
			{
				Blackboard->AddKey<UBlackboardKeyType_Bool>(Key);
			}
			for (const TCHAR* Key : {TEXT("Target"), TEXT("Nexus"), TEXT("HitAnim"), TEXT("DeathAnim")})
			{
				Blackboard->AddKey<UBlackboardKeyType_Object>(Key);
			}
		}

		AGameMode_Waves_CPP* Waves() const { return Cast<AGameMode_Waves_CPP>(GameMode); }

		// A tree that waits for ever under a selector carrying the given service, ticking every Interval exactly.
		UBehaviorTree* MakeServiceTree(UClass* ServiceClass, float Interval = 0.5f)
		{
			UBehaviorTree* Tree = FBTBuilder::MakeTree(Blackboard);
			UBTComposite_Selector* Root = FBTBuilder::SetRoot<UBTComposite_Selector>(Tree);
			UBTTask_Wait* Wait = FBTBuilder::AddChild<UBTTask_Wait>(Root);
			Wait->WaitTime = 1000.f;
			if (ServiceClass)
			{
				FBTBuilder::SetTiming(FBTBuilder::AddService<UBTService>(Root, ServiceClass), Interval, 0.f);
			}
			return Tree;
		}

		UBehaviorTree* MakeWaitTree() { return MakeServiceTree(nullptr); }

		// An enemy on the enemy team with the content's changes.
		AEnemy_CPP* SpawnEnemy(const FVector& Location = FVector::ZeroVector, std::function<void(AEnemy_CPP*)> Content = {})
		{
			TContentClass<AEnemy_CPP> EnemyClass(*FString::Printf(TEXT("BP_Enemy%d"), NextClass++));
			EnemyClass.Defaults([Content](AEnemy_CPP* Self)
			{
				Self->healthComponent->SetTeam(ETeam::ENEMY);
				if (Content)
				{
					Content(Self);
				}
			});
			return Spawn<AEnemy_CPP>(EnemyClass, Location);
		}

		// A controller spawned at the pawn and possessing it, as a spawner does.
		template<typename TController>
		TController* Possess(APawn* Pawn, UBehaviorTree* Tree, std::function<void(TController*)> Content = {})
		{
			TContentClass<TController> ControllerClass(*FString::Printf(TEXT("BP_Controller%d"), NextClass++));
			ControllerClass.Defaults([Tree, Content](TController* Self)
			{
				Self->behaviorTreeAsset = Tree;
				if (Content)
				{
					Content(Self);
				}
			});
			TController* Controller = Spawn<TController>(ControllerClass, Pawn->GetActorLocation());
			Controller->Possess(Pawn);
			return Controller;
		}

		ABuilding_CPP* SpawnBuilding(const FVector& Location, const TCHAR* Name = TEXT("BP_Wall"))
		{
			return Spawn<ABuilding_CPP>(TContentClass<ABuilding_CPP>(Name), Location);
		}

		AEnemyTestAttacker* SpawnAttacker(const FVector& Location = FVector::ZeroVector)
		{
			return Spawn<AEnemyTestAttacker>(AEnemyTestAttacker::StaticClass(), Location);
		}

		// Navigation over a square of the given half size around the origin; placed before play begins.
		void PlaceNavBounds(double HalfSize = 1000.0)
		{
			ANavMeshBoundsVolume* Bounds = Spawn<ANavMeshBoundsVolume>(ANavMeshBoundsVolume::StaticClass());
			Bounds->SetBoxExtent(FVector(HalfSize, HalfSize, 200.0));
		}

		UAnimMontage* MakeMontage(const TCHAR* Name)
		{
			UAnimMontage* Montage = NewObject<UAnimMontage>(GameMode, Name);
			SetPlayLength(Montage, 1.f);
			return Montage;
		}

		static UBlackboardComponent* BlackboardOf(AAIController* Controller) { return Controller->GetBlackboardComponent(); }

		UBlackboardData* Blackboard = nullptr;
		int32 NextClass = 0;
	};
}
