/*
 * Runs a melee combo as a chain of spawned attack actors and picks the enemy that a swing turns
 * towards. ChainAttack spawns the next list entry; tick countdowns or animation notifies then
 * drive that attack until AttackFinish removes it and opens the combo window. In the window a held
 * button chains again, while a timeout resets the combo through StopAttack. IsAttacking spans the
 * whole combo, CanCombo just the gap between attacks. Meanwhile the range area's overlaps fill
 * InRangeEnemies, from which each tick chooses and outlines Target.
 */
#include "Player/BaseMeleeWeapon.h"

#include "Components/PrimitiveComponent.h"
#include "Components/SceneComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Interfaces/Outlinable.h"
#include "Math/RotationMatrix.h"
#include "Player/BaseMeleeAttack.h"
#include "Player/CombatComponent.h"
#include "Player/HealthComponent.h"
#include "Player/InteractComponent.h"
#include "Player/MainCharacter.h"
#include "Player/MeleeWeaponRangeArea.h"

namespace
{
	// An actor without a root component yields the identity transform, which is the world origin.
	FTransform RootTransformOf(const AActor* Actor)
	{
		const USceneComponent* Root = Actor->GetRootComponent();
		return Root ? Root->GetComponentTransform() : FTransform::Identity;
	}
}

void ABaseMeleeWeapon::BeginPlay()
{
	Super::BeginPlay();
	SpawnRangeArea();
}

void ABaseMeleeWeapon::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	// The attack and the range area are actors of their own and would outlive the weapon if they
	// were not removed here.
	StopAttack();
	DestroyRangeArea();
}

void ABaseMeleeWeapon::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
	// Runs before the finish step, so a window opened in this tick is first tested in the next
	// one. An attack chained here already loses this tick's DeltaTime from its countdowns.
	TickCombo(DeltaTime);
	// Finishing goes before the effect: if both fall due in the same tick, the attack is gone and
	// its effect is not applied.
	TickFinishAttack(DeltaTime);
	TickApplyEffect(DeltaTime);
	TickStopEffect(DeltaTime);
	// Being last, it means that a swing chained in this tick turns to the target chosen in the
	// previous one.
	TickTargetSelection(DeltaTime);
}

// ---- The combo ---------------------------------------------------------------------------------------------

void ABaseMeleeWeapon::AttackPressed()
{
	// Presses during a combo are read by the combo window through the held button.
	if (!CanAttack || IsAttacking || IsSkillBlockingSkill())
	{
		return;
	}
	ChainAttack();
}

void ABaseMeleeWeapon::ChainAttack()
{
	// The index wraps below, so in normal running this catches an empty attack list.
	if (NextAttackID >= AttackList.Num())
	{
		return;
	}
	// An attack is played at and on the character: a weapon nobody holds has nothing to attack with.
	if (!Character)
	{
		return;
	}

	const FTransform SpawnTransform = RootTransformOf(Character);
	UClass* AttackClass = AttackList[NextAttackID].Get();
	if (!AttackClass || !AttackClass->IsChildOf(ABaseMeleeAttack::StaticClass()))
	{
		// The index and the combo flags keep their values on failure, so the next attempt tries
		// the same entry.
		CurAttack = nullptr;
		ShowSpawnFailure();
		return;
	}
	CurAttack = GetWorld()->SpawnActorDeferred<ABaseMeleeAttack>(AttackClass, SpawnTransform);
	if (!CurAttack)
	{
		ShowSpawnFailure();
		return;
	}

	// An attack interrupts gathering.
	if (Character->InteractComponent)
	{
		Character->InteractComponent->CancelLatestGathering();
	}
	// Started before the spawn is finished, so its construction sees it attached to the character.
	CurAttack->Start(this);
	CurAttack->FinishSpawning(SpawnTransform);

	// Three entries run 0, 1, 2 and then 0 again, so a held button loops the combo.
	NextAttackID = NextAttackID + 1 >= AttackList.Num() ? 0 : NextAttackID + 1;
	// Loaded now but counted down only while CanCombo is true, so the window has its full length
	// however long the attack takes.
	TimerToEndAttack = TimeToEndAttack;
	IsAttacking = true;
	// Closes the window; otherwise the next tick with the button held would chain over the running
	// attack.
	CanCombo = false;
	if (Target)
	{
		RotateToTarget();
	}
	else
	{
		RotateToCursor();
	}
}

void ABaseMeleeWeapon::ShowSpawnFailure() const
{
	if (GEngine)
	{
		// NextAttackID has not advanced yet, so the number shown is the entry that failed.
		const FString Reason = FString(TEXT("Failed to spawn attack : ")) + FString::FromInt(NextAttackID);
		GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Purple, FString::Printf(TEXT("BaseMeleeWeapon : %s"), *Reason));
	}
}

void ABaseMeleeWeapon::AttackFinish()
{
	CanCombo = true;
	if (CurAttack)
	{
		// End comes before the destruction because it stops the montage and runs the attack's own
		// Blueprint event.
		CurAttack->End();
		GetWorld()->DestroyActor(CurAttack);
	}
	CurAttack = nullptr;
}

void ABaseMeleeWeapon::StopAttack()
{
	IsAttacking = false;
	if (CurAttack)
	{
		AttackFinish();
	}
	CurAttack = nullptr;
	// Cleared after AttackFinish, which sets it to true; in the reverse order the window would
	// stay open after the stop.
	CanCombo = false;
	NextAttackID = 0;
}

void ABaseMeleeWeapon::TickCombo(float DeltaTime)
{
	if (!CanCombo)
	{
		return;
	}
	// Without a combat component nobody holds the button: the window just runs out.
	if (CombatComponent && CombatComponent->IsAttackButtonPressed)
	{
		ChainAttack();
		return;
	}
	// With a window of 0.5 seconds and ticks of 0.2, the timer goes 0.3, 0.1, -0.1 and the combo
	// ends on the third tick.
	TimerToEndAttack -= DeltaTime;
	if (TimerToEndAttack <= 0.f)
	{
		StopAttack();
	}
}

void ABaseMeleeWeapon::TickFinishAttack(float DeltaTime)
{
	// An attack driven by its animation is finished by AttackFinishFromNotify instead.
	if (!CurAttack || CurAttack->UsedAnimationToUpdate)
	{
		return;
	}
	CurAttack->TimerToFinishAttack -= DeltaTime;
	if (CurAttack->TimerToFinishAttack <= 0.f)
	{
		AttackFinish();
	}
}

void ABaseMeleeWeapon::TickApplyEffect(float DeltaTime)
{
	// Kept locally because applying the effect can reach damage handlers and Blueprint code, which
	// may clear CurAttack before the flag below is set.
	ABaseMeleeAttack* Attack = CurAttack;
	if (!Attack || Attack->UsedAnimationToUpdate || Attack->HaveAlreadyApplyEffect)
	{
		return;
	}
	Attack->TimerToApplyEffect -= DeltaTime;
	if (Attack->TimerToApplyEffect <= 0.f)
	{
		AttackApplyEffect();
		// The timer stays at or below zero from now on; this flag stops the effect from being
		// applied again each tick.
		Attack->HaveAlreadyApplyEffect = true;
	}
}

void ABaseMeleeWeapon::TickStopEffect(float DeltaTime)
{
	ABaseMeleeAttack* Attack = CurAttack;
	if (!Attack || Attack->UsedAnimationToUpdate || !Attack->HaveStopEffect || Attack->HaveAlreadyStopEffect)
	{
		return;
	}
	// Counts from the attack's start, whether or not the effect has been applied yet.
	Attack->TimerToStopEffect -= DeltaTime;
	if (Attack->TimerToStopEffect <= 0.f)
	{
		AttackStopEffect();
		Attack->HaveAlreadyStopEffect = true;
	}
}

// ---- The attack's phases -----------------------------------------------------------------------------------

void ABaseMeleeWeapon::AttackApplyEffect()
{
	if (CurAttack)
	{
		CurAttack->ApplyEffect();
	}
}

void ABaseMeleeWeapon::AttackStopEffect()
{
	if (CurAttack)
	{
		CurAttack->StopEffect();
	}
}

void ABaseMeleeWeapon::AttackSwayForward()
{
	if (CurAttack)
	{
		AddSwayImpulse(CurAttack->SwayForwardForce);
	}
}

void ABaseMeleeWeapon::AttackSwayBackward()
{
	if (CurAttack)
	{
		// The backward force is entered as a positive number and turned around here.
		AddSwayImpulse(-CurAttack->SwayBackwardForce);
	}
}

void ABaseMeleeWeapon::AddSwayImpulse(float Force) const
{
	UCharacterMovementComponent* Movement = Character ? Character->GetCharacterMovement() : nullptr;
	if (!Movement)
	{
		return;
	}
	// True makes the impulse a velocity change that ignores mass: a force of 300 adds 300 units
	// per second along the facing.
	Movement->AddImpulse(Force * Character->GetActorForwardVector(), true);
}

bool ABaseMeleeWeapon::IsRunningAnimationDrivenAttack() const
{
	// Keeps notifies from acting on an attack that runs on countdowns, or when no attack is left.
	return CurAttack && CurAttack->UsedAnimationToUpdate;
}

void ABaseMeleeWeapon::AttackApplyEffectFromNotify()
{
	if (IsRunningAnimationDrivenAttack())
	{
		AttackApplyEffect();
	}
}

void ABaseMeleeWeapon::AttackStopEffectFromNotify()
{
	// The first test also guarantees that CurAttack is set before it is read.
	if (IsRunningAnimationDrivenAttack() && CurAttack->HaveStopEffect)
	{
		AttackStopEffect();
	}
}

void ABaseMeleeWeapon::AttackFinishFromNotify()
{
	if (IsRunningAnimationDrivenAttack())
	{
		AttackFinish();
	}
}

void ABaseMeleeWeapon::AttackSwayForwardFromNotify()
{
	if (IsRunningAnimationDrivenAttack())
	{
		AttackSwayForward();
	}
}

void ABaseMeleeWeapon::AttackSwayBackwardFromNotify()
{
	if (IsRunningAnimationDrivenAttack())
	{
		AttackSwayBackward();
	}
}

// ---- Facing ------------------------------------------------------------------------------------------------

void ABaseMeleeWeapon::RotateToCursor()
{
	if (Character)
	{
		TurnCharacterAlong(Character->CursorDirection);
	}
}

void ABaseMeleeWeapon::RotateToTarget()
{
	if (Character && Target)
	{
		TurnCharacterAlong(Target->GetActorLocation() - Character->GetActorLocation());
	}
}

void ABaseMeleeWeapon::TurnCharacterAlong(const FVector& Direction) const
{
	// A direction straight up, down or nowhere has no bearing; building a rotation from it would face world +X.
	if (FVector(Direction.X, Direction.Y, 0.f).IsNearlyZero())
	{
		return;
	}
	const FRotator Current = Character->GetActorRotation();
	const FRotator Facing = FRotationMatrix::MakeFromX(Direction).Rotator();
	// Only the yaw changes, so a target higher up does not tilt the character: a direction of (0,
	// 100, 50) gives a yaw of 90.
	Character->SetActorRotation(FRotator(Current.Pitch, Facing.Yaw, Current.Roll));
}

// ---- The range area and the target -------------------------------------------------------------------------

void ABaseMeleeWeapon::SpawnRangeArea()
{
	// The area rides on the character's mesh: a weapon nobody holds keeps none.
	if (!CombatComponent || !Character)
	{
		return;
	}
	const FTransform SpawnTransform = RootTransformOf(Character);
	UClass* AreaClass = RangeAreaClass.Get();
	// Tested before spawning, so an unset class simply leaves the weapon without a range area and
	// therefore without targets from it.
	if (!AreaClass || !AreaClass->IsChildOf(AMeleeWeaponRangeArea::StaticClass()))
	{
		RangeArea = nullptr;
		return;
	}
	RangeArea = GetWorld()->SpawnActorDeferred<AMeleeWeaponRangeArea>(AreaClass, SpawnTransform, this);
	if (!RangeArea)
	{
		return;
	}
	// Bound before the spawn is finished, so whoever already stands in reach is counted.
	RangeArea->Init(this);
	RangeArea->AttachToComponent(Character->GetMesh(), FAttachmentTransformRules::SnapToTargetNotIncludingScale);
	RangeArea->FinishSpawning(SpawnTransform);
}

void ABaseMeleeWeapon::DestroyRangeArea()
{
	if (RangeArea)
	{
		RangeArea->Destroy(false, true);
	}
}

bool ABaseMeleeWeapon::IsEnemy(AActor* Actor)
{
	if (!Actor)
	{
		return false;
	}
	// The side comes from the health component; an actor without one does not count as an enemy.
	UHealthComponent* Health = Cast<UHealthComponent>(Actor->GetComponentByClass(UHealthComponent::StaticClass()));
	return Health && Health->GetTeam() == ETeam::ENEMY;
}

void ABaseMeleeWeapon::SetOutline(AActor* Actor, bool bEnable)
{
	if (Actor->GetClass()->ImplementsInterface(UOutlinable::StaticClass()))
	{
		IOutlinable::Execute_SetOutlineActive(Actor, bEnable);
	}
}

void ABaseMeleeWeapon::OnRangeAreaBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor, UPrimitiveComponent* /*OtherComp*/,
										int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
	if (IsEnemy(OtherActor))
	{
		// Several components of one enemy can each begin an overlap; the enemy is still listed
		// once.
		InRangeEnemies.AddUnique(OtherActor);
	}
}

void ABaseMeleeWeapon::OnRangeAreaEnd(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor, UPrimitiveComponent* /*OtherComp*/,
									  int32 /*OtherBodyIndex*/)
{
	if (!IsEnemy(OtherActor))
	{
		return;
	}
	// Switched off here because the selection tick no longer touches an enemy once it is off the
	// list.
	SetOutline(OtherActor, false);
	InRangeEnemies.Remove(OtherActor);
}

void ABaseMeleeWeapon::TickTargetSelection(float /*DeltaTime*/)
{
	if (InRangeEnemies.Num() == 0 || !Character)
	{
		Target = nullptr;
		return;
	}
	AActor* Candidate = nullptr;
	float BestDistance = TNumericLimits<float>::Max();
	const FVector CharacterLocation = Character->GetActorLocation();
	for (AActor* Enemy : InRangeEnemies)
	{
		// A destroyed entry is not an actor to talk to any more.
		if (!IsValid(Enemy))
		{
			continue;
		}
		const FVector EnemyLocation = Enemy->GetActorLocation();
		FVector Direction = EnemyLocation - CharacterLocation;
		// An enemy on the same spot has no direction; skipping the division avoids dividing by
		// zero and leaves a dot product near 0.
		if (Direction.SizeSquared() > 1e-8)
		{
			Direction /= Direction.Size();
		}
		// If CursorDirection has unit length, this is the cosine of the angle to the enemy: a
		// minimum of 0.5 would accept enemies up to 60 degrees off the cursor.
		const float Dot = static_cast<float>(FVector::DotProduct(Character->CursorDirection, Direction));
		// One that changed sides while in reach is no target, though it stays listed until it leaves.
		if (Dot >= MinimumEnemyInAttackDirectionDotProductResult && IsEnemy(Enemy))
		{
			const float Distance = static_cast<float>(FVector::Distance(CharacterLocation, EnemyLocation));
			// The nearest accepted enemy wins: one at 200 replaces one at 300, and on a tie the
			// earlier entry stays.
			if (Distance < BestDistance)
			{
				Candidate = Enemy;
				BestDistance = Distance;
			}
		}
		// Clearing each valid entry first takes the outline off the previous target; the chosen
		// one gets it back after the loop.
		SetOutline(Enemy, false);
	}
	Target = Candidate;
	if (Target)
	{
		SetOutline(Target, true);
	}
}
