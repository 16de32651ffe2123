#include "SampleEnemies.h"

#include "SampleCombat.h"

#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "BaseDefence/Building_CPP.h"
#include "BaseDefence/ChaseCooldown_Service.h"
#include "BaseDefence/Enemy_CPP.h"
#include "BaseDefence/EnemySpawner_CPP.h"
#include "BaseDefence/WanderSpawner_CPP.h"
#include "BaseDefence/WaveSpawner_CPP.h"
#include "BaseDefence/HasRange_Service.h"
#include "BaseDefence/IsBuildingOnPath_Service.h"
#include "BaseDefence/WanderingEnemyController_CPP.h"
#include "BaseDefence/WaveEnemyController_CPP.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Bool.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Composites/BTComposite_Selector.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "BehaviorTree/Tasks/BTTask_BlueprintBase.h"
#include "BehaviorTree/Tasks/BTTask_MoveTo.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Headless/BehaviorTreeBuilder.h"
#include "Headless/ContentClass.h"
#include "NavMesh/NavMeshBoundsVolume.h"
#include "NavModifierComponent.h"
#include "Perception/PawnSensingComponent.h"
#include "Player/HealthComponent.h"
#include "Player/StatsComponent.h"
#include "TimerManager.h"

namespace
{
	using FBuilder = Headless::FBehaviorTreeBuilder;

	// West of the base, away from the grid: the raids' gates and the boulders beside them.
	const FVector OutpostLocation(-3000.0, 2500.0, 0.0);
	const FVector WaveEnemyStart = OutpostLocation + FVector(0.0, -600.0, 90.0);
	// South-east of the training ground, out of the player's sight.
	const FVector WandererStart(1300.0, -700.0, 90.0);
	constexpr float RoamReach = 150.f;
	constexpr float WandererHealth = 60.f;

	UClass* WaveEnemyClass = nullptr;
	UClass* WandererClass = nullptr;

	// The enemies' blackboard asset.
	UBlackboardData* MakeBlackboard()
	{
		UBlackboardData* Blackboard = NewObject<UBlackboardData>(nullptr, TEXT("BB_Enemy"));
		for (const TCHAR* Key : {TEXT("IsDead"), TEXT("GotHit"), TEXT("HasLineOfSight"), TEXT("IsInAttackRange")})
		{
			Blackboard->AddKey<UBlackboardKeyType_Bool>(Key);
		}
		for (const TCHAR* Key : {TEXT("Target"), TEXT("Nexus"), TEXT("HitAnim"), TEXT("DeathAnim")})
		{
			Blackboard->AddKey<UBlackboardKeyType_Object>(Key);
		}
		Blackboard->AddKey<UBlackboardKeyType_Vector>(TEXT("RoamPoint"));
		Blackboard->AddKey<UBlackboardKeyType_Vector>(TEXT("ApproachPoint"));
		return Blackboard;
	}

	// Plays the montage on the blackboard key, then runs After once it has played.
	void PlayThen(UBTTask_BlueprintBase* Task, AAIController* Controller, ACharacter* Character, const TCHAR* MontageKey, TFunction<void()> After)
	{
		UAnimMontage* Montage = Cast<UAnimMontage>(Controller->GetBlackboardComponent()->GetValueAsObject(MontageKey));
		const float Length = Character->PlayAnimMontage(Montage);
		FTimerHandle Handle;
		Character->GetWorldTimerManager().SetTimer(Handle, FTimerDelegate::CreateWeakLambda(Task, MoveTemp(After)), FMath::Max(Length, 0.1f), false);
	}

	// The death: its montage, the loot to the player, the puff of smoke, and the enemy gone.
	UClass* MakeDieTaskClass()
	{
		Headless::TContentClass<UBTTask_BlueprintBase> Die(TEXT("BTT_EnemyDie"));
		Die.Override(TEXT("ReceiveExecuteAI"), [](UBTTask_BlueprintBase* Self, AAIController* Controller, APawn* Pawn)
		{
			AEnemy_CPP* Enemy = Cast<AEnemy_CPP>(Pawn);
			if (!Enemy)
			{
				Self->FinishExecute(false);
				return;
			}
			PlayThen(Self, Controller, Enemy, TEXT("DeathAnim"), [Self, Enemy]()
			{
				Enemy->GiveLoot();
				Enemy->BP_PlayPoofDeadFx();
				Self->FinishExecute(true);
				Enemy->Destroy();
			});
		});
		return Die;
	}

	// The hit reaction: its montage, then "GotHit" cleared so that the enemy goes back to what it was doing.
	UClass* MakeHitTaskClass()
	{
		Headless::TContentClass<UBTTask_BlueprintBase> Hit(TEXT("BTT_EnemyHitReact"));
		Hit.Override(TEXT("ReceiveExecuteAI"), [](UBTTask_BlueprintBase* Self, AAIController* Controller, APawn* Pawn)
		{
			ACharacter* Character = Cast<ACharacter>(Pawn);
			if (!Character)
			{
				Self->FinishExecute(false);
				return;
			}
			PlayThen(Self, Controller, Character, TEXT("HitAnim"), [Self, Controller]()
			{
				Controller->GetBlackboardComponent()->SetValueAsBool(TEXT("GotHit"), false);
				Self->FinishExecute(true);
			});
		});
		return Hit;
	}

	// One strike: the next attack montage, and the hit as it ends (the montage's notify in the real content).
	UClass* MakeAttackTaskClass()
	{
		Headless::TContentClass<UBTTask_BlueprintBase> Attack(TEXT("BTT_EnemyAttack"));
		Attack.Override(TEXT("ReceiveExecuteAI"), [](UBTTask_BlueprintBase* Self, AAIController* Controller, APawn* Pawn)
		{
			AEnemy_CPP* Enemy = Cast<AEnemy_CPP>(Pawn);
			if (!Enemy)
			{
				Self->FinishExecute(false);
				return;
			}
			Enemy->target = Cast<AActor>(Controller->GetBlackboardComponent()->GetValueAsObject(TEXT("Target")));
			const float Length = Enemy->PlayAnimMontage(Enemy->GetAttackAnimation());
			FTimerHandle Handle;
			Enemy->GetWorldTimerManager().SetTimer(Handle, FTimerDelegate::CreateWeakLambda(Self, [Self, Enemy]()
			{
				// A strike cut short by a hit or by death lands nowhere.
				if (!Enemy->healthComponent->GetIsDead())
				{
					Enemy->AttackHit();
				}
				Self->FinishExecute(true);
			}), FMath::Max(Length, 0.1f), false);
		});
		return Attack;
	}

	// The wanderer's next roaming point: either side of where it was possessed, in turn.
	UClass* MakeRoamTaskClass()
	{
		Headless::TContentClass<UBTTask_BlueprintBase> Roam(TEXT("BTT_PickRoamPoint"));
		Roam.Override(TEXT("ReceiveExecuteAI"), [](UBTTask_BlueprintBase* Self, AAIController* Controller, APawn* Pawn)
		{
			const AWanderingEnemyController_CPP* Wanderer = Cast<AWanderingEnemyController_CPP>(Controller);
			if (!Wanderer || !Pawn)
			{
				Self->FinishExecute(false);
				return;
			}
			const double Side = Pawn->GetActorLocation().X > Wanderer->patrolOrigin.X ? -1.0 : 1.0;
			Controller->GetBlackboardComponent()->SetValueAsVector(TEXT("RoamPoint"), Wanderer->patrolOrigin + FVector(Side * RoamReach, 0.0, 0.0));
			Self->FinishExecute(true);
		});
		return Roam;
	}

	// Where to walk to strike the target: on the enemy's side of it, well inside the reach (which counts from the
	// enemy's middle to the target's foot, and the walk ends a little short), since a building's own ground is off
	// the navigation.
	UClass* MakeApproachTaskClass()
	{
		Headless::TContentClass<UBTTask_BlueprintBase> Approach(TEXT("BTT_PickApproachPoint"));
		Approach.Override(TEXT("ReceiveExecuteAI"), [](UBTTask_BlueprintBase* Self, AAIController* Controller, APawn* Pawn)
		{
			const AEnemy_CPP* Enemy = Cast<AEnemy_CPP>(Pawn);
			const AActor* Target = Cast<AActor>(Controller->GetBlackboardComponent()->GetValueAsObject(TEXT("Target")));
			if (!Enemy || !Target)
			{
				Self->FinishExecute(false);
				return;
			}
			const FVector Away = (Enemy->GetActorLocation() - Target->GetActorLocation()).GetSafeNormal2D();
			const FVector Point = Target->GetActorLocation() + Away * double(Enemy->attackRange * 0.6f);
			Controller->GetBlackboardComponent()->SetValueAsVector(TEXT("ApproachPoint"), FVector(Point.X, Point.Y, Enemy->GetActorLocation().Z));
			Self->FinishExecute(true);
		});
		return Approach;
	}

	struct FEnemyTasks
	{
		UClass* Die = nullptr;
		UClass* Hit = nullptr;
		UClass* Attack = nullptr;
		UClass* Roam = nullptr;
		UClass* Approach = nullptr;
	};

	FEnemyTasks MakeEnemyTasks()
	{
		return FEnemyTasks{MakeDieTaskClass(), MakeHitTaskClass(), MakeAttackTaskClass(), MakeRoamTaskClass(), MakeApproachTaskClass()};
	}

	// Death first, then the hit reaction, each taking over from what runs below it.
	UBTComposite_Selector* AddDeathAndHit(UBehaviorTree* Tree, const FEnemyTasks& Tasks)
	{
		UBTComposite_Selector* Root = FBuilder::SetRoot<UBTComposite_Selector>(Tree);
		FBuilder::AddChild<UBTTask_BlueprintBase>(Root, Tasks.Die);
		FBuilder::AddBlackboardDecorator(Root, TEXT("IsDead"), EBasicKeyOperation::Set, EBTFlowAbortMode::LowerPriority);
		FBuilder::AddChild<UBTTask_BlueprintBase>(Root, Tasks.Hit);
		FBuilder::AddBlackboardDecorator(Root, TEXT("GotHit"), EBasicKeyOperation::Set, EBTFlowAbortMode::LowerPriority);
		return Root;
	}

	// Strike while in range, else walk up to the target.
	void AddStrikeOrMove(UBTComposite_Selector* Chase, const FEnemyTasks& Tasks)
	{
		FBuilder::AddChild<UBTTask_BlueprintBase>(Chase, Tasks.Attack);
		FBuilder::AddBlackboardDecorator(Chase, TEXT("IsInAttackRange"), EBasicKeyOperation::Set, EBTFlowAbortMode::Both);
		UBTComposite_Sequence* Approach = FBuilder::AddChild<UBTComposite_Sequence>(Chase);
		FBuilder::AddBlackboardDecorator(Chase, TEXT("Target"), EBasicKeyOperation::Set, EBTFlowAbortMode::None);
		FBuilder::AddChild<UBTTask_BlueprintBase>(Approach, Tasks.Approach);
		UBTTask_MoveTo* Move = FBuilder::AddChild<UBTTask_MoveTo>(Approach);
		Move->BlackboardKey.SelectedKeyName = TEXT("ApproachPoint");
	}

	UBehaviorTree* MakeWaveTree(UBlackboardData* Blackboard, const FEnemyTasks& Tasks)
	{
		UBehaviorTree* Tree = FBuilder::MakeTree(Blackboard, TEXT("BT_WaveEnemy"));
		UBTComposite_Selector* Chase = FBuilder::AddChild<UBTComposite_Selector>(AddDeathAndHit(Tree, Tasks));
		FBuilder::AddService<UIsBuildingOnPath_Service>(Chase);
		FBuilder::AddService<UHasRange_Service>(Chase);
		AddStrikeOrMove(Chase, Tasks);
		// Until the building service has found a target the enemy stands, the services ticking meanwhile.
		UBTTask_Wait* Look = FBuilder::AddChild<UBTTask_Wait>(Chase);
		Look->WaitTime = 0.5f;
		return Tree;
	}

	UBehaviorTree* MakeWandererTree(UBlackboardData* Blackboard, const FEnemyTasks& Tasks)
	{
		UBehaviorTree* Tree = FBuilder::MakeTree(Blackboard, TEXT("BT_Wanderer"));
		UBTComposite_Selector* Root = AddDeathAndHit(Tree, Tasks);
		UBTComposite_Selector* Chase = FBuilder::AddChild<UBTComposite_Selector>(Root);
		FBuilder::AddBlackboardDecorator(Root, TEXT("HasLineOfSight"), EBasicKeyOperation::Set, EBTFlowAbortMode::Both);
		FBuilder::AddService<UChaseCooldown_Service>(Chase);
		FBuilder::AddService<UHasRange_Service>(Chase);
		AddStrikeOrMove(Chase, Tasks);
		UBTComposite_Sequence* Roam = FBuilder::AddChild<UBTComposite_Sequence>(Root);
		FBuilder::AddChild<UBTTask_BlueprintBase>(Roam, Tasks.Roam);
		UBTTask_MoveTo* Walk = FBuilder::AddChild<UBTTask_MoveTo>(Roam);
		Walk->BlackboardKey.SelectedKeyName = TEXT("RoamPoint");
		UBTTask_Wait* Rest = FBuilder::AddChild<UBTTask_Wait>(Roam);
		Rest->WaitTime = 2.f;
		return Tree;
	}

	template<typename TController>
	UClass* MakeControllerClass(const TCHAR* Name, UBehaviorTree* Tree, TFunction<void(TController*)> Content = nullptr)
	{
		Headless::TContentClass<TController> Controller(Name);
		Controller.Defaults([Tree, Content](TController* Self)
		{
			Self->behaviorTreeAsset = Tree;
			if (Content)
			{
				Content(Self);
			}
		});
		return Controller;
	}

	// An enemy Blueprint: the enemy team, its loot, its montages, a reach past a building's edge, its controller;
	// its strike lands on whatever its attack task aimed it at.
	UClass* MakeEnemyClass(const TCHAR* Name, TMap<EResources, int32> Loot, float WalkSpeed, float Damage)
	{
		Headless::TContentClass<AEnemy_CPP> Enemy(Name);
		Enemy.Defaults([Loot, WalkSpeed, Damage](AEnemy_CPP* Self)
			{
				Self->healthComponent->SetTeam(ETeam::ENEMY);
				Self->availableLoot = Loot;
				Self->attackRange = 220.f;
				Self->attackDamage = Damage;
				Self->GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
				Self->attackAnims = {QuillmoorSample::MakeMontage(Self, TEXT("AM_EnemySwing"), 0.8f), QuillmoorSample::MakeMontage(Self, TEXT("AM_EnemyBite"), 0.6f)};
				Self->hitAnim = QuillmoorSample::MakeMontage(Self, TEXT("AM_EnemyHit"), 0.5f);
				Self->deathAnim = QuillmoorSample::MakeMontage(Self, TEXT("AM_EnemyDeath"), 1.f);
				Self->GetCharacterMovement()->MaxWalkSpeed = WalkSpeed;
				Self->GetCharacterMovement()->bOrientRotationToMovement = true;
				// The spawners give the enemies their controllers.
				Self->AutoPossessAI = EAutoPossessAI::Disabled;
			})
			.Override(TEXT("BP_SetEliteEnemy"), [](AEnemy_CPP* Self)
			{
				GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Purple, FString::Printf(TEXT("%s glows: an elite"), *Self->GetName()));
			})
			.Override(TEXT("AttackHit"), [](AEnemy_CPP* Self)
			{
				// The swing's notify: it lands on the target only while the target is within reach.
				const AActor* Target = Self->target;
				if (Target && FVector::Dist(Target->GetActorLocation(), Self->GetActorLocation()) <= double(Self->attackRange))
				{
					IDamager::Execute_ApplyDamageTo(Self, TScriptInterface<IDamageable>(Self->target.Get()), Self->attackDamage);
				}
			});
		return Enemy;
	}

	// The raiders of the outpost's waves.
	UClass* MakeWaveEnemyClass()
	{
		return MakeEnemyClass(TEXT("BP_WaveEnemy"), {{EResources::Res_Bone, 1}, {EResources::Res_Leather, 2}}, 300.f, 20.f);
	}

	void PlaceBoulder(UWorld* World, const FVector& Location, const FVector& Extent)
	{
		Headless::TContentClass<AActor> Boulder(TEXT("BP_OutpostBoulders"));
		Boulder.Component<UBoxComponent>(TEXT("Box"), [Extent](UBoxComponent* Box)
		{
			Box->InitBoxExtent(Extent);
			Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName, false);
		});
		World->SpawnActor<AActor>(Boulder, Location, FRotator::ZeroRotator);
	}

	FSpawnerData SpawnEntry(UClass* Class, bool bElite = false, float Health = 100.f)
	{
		FSpawnerData Entry;
		Entry.enemy = Class;
		Entry.stats.bIsElite = bElite;
		// An elite is twice as tough.
		Entry.stats.health = bElite ? 2.f * Health : Health;
		Entry.stats.maxHealth = Entry.stats.health;
		return Entry;
	}

	// The raids of the outpost, each bigger than the last: raid r's wave w brings 2 + r + w raiders, and the last
	// wave of the last raid an elite besides.
	constexpr int32 RaidCount = 3;
	constexpr int32 WavesPerRaid = 2;

	void PlaceWaveSpawners(UWorld* World, UClass* Controller)
	{
		Headless::TContentClass<AWaveSpawner_CPP> Spawner(TEXT("BP_OutpostWaveSpawner"));
		Spawner.Component<USceneComponent>(TEXT("Root")).Defaults([Controller](AWaveSpawner_CPP* Self) { Self->controller = Controller; });
		UClass* WaveSpawnerClass = Spawner;
		for (int32 Raid = 0; Raid < RaidCount; ++Raid)
		{
			for (int32 Wave = 0; Wave < WavesPerRaid; ++Wave)
			{
				// Each wave from its own gate of the outpost, side by side.
				const FVector Gate = WaveEnemyStart + FVector(-200.0 * Wave, -150.0 * Raid, 0.0);
				AWaveSpawner_CPP* WaveSpawner = World->SpawnActor<AWaveSpawner_CPP>(WaveSpawnerClass, Gate, FRotator::ZeroRotator);
				WaveSpawner->raidIndex = Raid;
				WaveSpawner->waveIndex = Wave;
				for (int32 Count = 0; Count < 2 + Raid + Wave; ++Count)
				{
					WaveSpawner->specificEnemies.Add(SpawnEntry(WaveEnemyClass));
				}
				if (Raid == RaidCount - 1 && Wave == WavesPerRaid - 1)
				{
					WaveSpawner->specificEnemies.Add(SpawnEntry(WaveEnemyClass, true));
				}
			}
		}
	}

	// Two wanderers always, and one drawn from a pool of three of which one is an elite.
	void PlaceWanderSpawner(UWorld* World, UClass* Controller)
	{
		Headless::TContentClass<AWanderSpawner_CPP> Spawner(TEXT("BP_WanderSpawner"));
		Spawner.Component<USceneComponent>(TEXT("Root")).Defaults([Controller](AWanderSpawner_CPP* Self)
		{
			Self->controller = Controller;
			// Lone roamers, weaker than the raiders, that the player can take on.
			Self->specificEnemies = {SpawnEntry(WandererClass, false, WandererHealth), SpawnEntry(WandererClass, false, WandererHealth)};
			Self->randomEnemies = {SpawnEntry(WandererClass, false, WandererHealth), SpawnEntry(WandererClass, true, WandererHealth),
				SpawnEntry(WandererClass, false, WandererHealth)};
			Self->randomEnemiesAmount = 1;
		});
		World->SpawnActor<AWanderSpawner_CPP>(Spawner, WandererStart, FRotator::ZeroRotator);
	}
}

namespace QuillmoorSample
{
	void BuildSampleEnemies(UWorld* World)
	{
		// Navigation over the training ground, the base and the outpost.
		ANavMeshBoundsVolume* Bounds = World->SpawnActor<ANavMeshBoundsVolume>(FVector(-1000.0, 1000.0, 0.0), FRotator::ZeroRotator);
		Bounds->SetBoxExtent(FVector(2800.0, 2800.0, 300.0));

		UBlackboardData* Blackboard = MakeBlackboard();
		const FEnemyTasks Tasks = MakeEnemyTasks();
		UClass* WaveController = MakeControllerClass<AWaveEnemyController_CPP>(TEXT("BP_WaveEnemyController"), MakeWaveTree(Blackboard, Tasks));
		UClass* WanderingController = MakeControllerClass<AWanderingEnemyController_CPP>(TEXT("BP_WanderingEnemyController"),
			MakeWandererTree(Blackboard, Tasks), [](AWanderingEnemyController_CPP* Self)
			{
				Self->pawnSensing->SightRadius = 400.f;
				Self->pawnSensing->HearingThreshold = 2000.f;
			});
		WaveEnemyClass = MakeWaveEnemyClass();
		WandererClass = MakeEnemyClass(TEXT("BP_Wanderer"), {{EResources::Res_Bone, 2}}, 150.f, 4.f);

		// A line of boulders across the way out of the outpost, which the raiders walk round.
		PlaceBoulder(World, OutpostLocation + FVector(-100.0, -300.0, 50.0), FVector(300.0, 30.0, 50.0));
		PlaceWaveSpawners(World, WaveController);
		PlaceWanderSpawner(World, WanderingController);
	}

	FSampleWaveEnemyContent MakeSampleWaveEnemyContent()
	{
		const FEnemyTasks Tasks = MakeEnemyTasks();
		FSampleWaveEnemyContent Content;
		Content.Controller = MakeControllerClass<AWaveEnemyController_CPP>(TEXT("BP_WaveEnemyController"), MakeWaveTree(MakeBlackboard(), Tasks));
		Content.Enemy = MakeWaveEnemyClass();
		return Content;
	}

	UClass* MakeSampleAttackTaskClass()
	{
		return MakeAttackTaskClass();
	}
}
