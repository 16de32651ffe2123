// Melee attacks: riding on the character with their montage, the hit volume switched on and off, and what each
// kind of actor inside it receives.
#include "MeleeFixture.h"

#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequenceBase.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "Player/StatsComponent.h"

using namespace Headless::Testing;

namespace
{
	// Adds one shared position to the melee fixture. Targets are placed there before the attack
	// begins, so a hit comes from the volume being switched on and not from an actor moving into
	// it.
	class FMeleeAttackTest : public FMeleeFixture
	{
	protected:
		// In the hit volume of an attack by the player at the origin facing +X.
		const FVector InReach = FVector(110.f, 0.f, 0.f);
	};
}

TEST_F(FMeleeAttackTest, AnActorAlreadyInsideIsHitAtOnceWithTheScaledDamageThenPushedWhileTheMontagePlays)
{
	UAnimMontage* Montage = nullptr;
	// The montage is captured by reference because it is created only after the class: the
	// defaults read it when an attack is spawned, and a copy taken here would stay null. The
	// variable must therefore outlive the attacks.
	auto Swing = MakeAttackClass(TEXT("BP_Swing"), {false, 0.125f, 0.375f, true, 0.25f}, [&Montage](ABaseMeleeAttack* Self)
	{
		Self->DamageRatio = 1.5f;
		Self->PushForce = 250.f;
		Headless::SetPropertyValue<UAnimMontage*>(Self, TEXT("AttackMontage"), Montage);
	});
	StartWithMace(MakeMaceClass({Swing}));
	// The animation instance has to exist before its montage delegates can be recorded and before
	// the attack can play anything.
	Player->GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
	Montage = NewObject<UAnimMontage>(Player, TEXT("AM_Swing"));
	Headless::SetPlayLength(Montage, 2.f);
	UAnimInstance* Anim = Player->GetMesh()->GetAnimInstance();
	Record(Anim->OnMontageStarted, "MontageStarted");
	Record(Anim->OnMontageEnded, "MontageEnded");
	AActor* Enemy = Spawn<AActor>(MakeTargetClass(TEXT("BP_Enemy"), ETeam::ENEMY), InReach);
	ClearLog();

	Combat->AttackPressed();
	ABaseMeleeAttack* Attack = CurAttack();
	ASSERT_NE(Attack, nullptr);
	EXPECT_EQ(Attack->GetAttachParentActor(), Player);
	EXPECT_EQ(Attack->GetActorLocation(), Player->GetActorLocation());
	for (int32 Frame = 1; Frame <= 3; ++Frame)
	{
		Tick();
		LogStep("frame " + std::to_string(Frame));
	}

	// Damage comes first, 10 * 1.5 = 15, then the push, then the trigger event. Switching the
	// volume off ends the overlap although the enemy never moved. The true in MontageEnded means
	// interrupted: the end of the attack cuts the montage off before its 2 seconds are over.
	EXPECT_EVENT_LOG({
		"Delegate MontageStarted(AM_Swing)",
		"BP BP_Swing_C_0.Start_BP()",
		"BP BP_Swing_C_0.ReceiveBeginPlay()",
		"Step BP_Enemy_C_0 takes 15 from BP_Player_C_0",
		"Step BP_Enemy_C_0 pushed 250 by BP_Player_C_0",
		"BP BP_Swing_C_0.OnTriggerBegin_BP(Collision Mesh, BP_Enemy_C_0, Body, -1, false, {...})",
		"BP BP_Swing_C_0.ApplyEffect_BP()",
		"Step frame 1",
		"BP BP_Swing_C_0.OnTriggerEnd_BP(Collision Mesh, BP_Enemy_C_0, Body, -1)",
		"BP BP_Swing_C_0.StopEffect_BP()",
		"Step frame 2",
		"Delegate MontageEnded(AM_Swing, true)",
		"BP BP_Swing_C_0.End_BP()",
		"BP BP_Swing_C_0.ReceiveEndPlay(Destroyed)",
		"BP BP_Swing_C_0.ReceiveDestroyed()",
		"Step frame 3",
	});
	EXPECT_TRUE(IsValid(Enemy));
}

TEST_F(FMeleeAttackTest, EachActorInsideReceivesWhatItsInterfacesTakeAndAReappliedEffectHitsAgain)
{
	StartWithMace(MakeMaceClass({MakeAttackClass(TEXT("BP_Swing"), {true, 0.f, 0.f, true})}));
	// The crate can be pushed but not damaged, and the rock below implements neither interface, so
	// it appears only in the trigger events.
	Headless::TContentClass<AActor> PushOnly(TEXT("BP_Crate"));
	PushOnly.Component<USphereComponent>(TEXT("Body"))
		.Implements(UPushable::StaticClass())
		.Override(TEXT("Push"), [](AActor* Self, AActor* Pusher, float Force)
		{
			LogStep(Describe(Self) + " pushed " + Headless::DescribeFloat(Force, true) + " by " + Describe(Pusher));
		});
	Headless::TContentClass<AActor> Inert(TEXT("BP_Rock"));
	Inert.Component<USphereComponent>(TEXT("Body"));
	// The attack tests no team: the ally's own health component would discard the hit.
	Spawn<AActor>(MakeTargetClass(TEXT("BP_Ally"), ETeam::ALLY), InReach);
	// Shifted sideways so that the bodies do not share one spot while all stay inside the volume.
	// The expected lines list the actors in the order they are spawned here.
	Spawn<AActor>(PushOnly, InReach + FVector(0.f, 20.f, 0.f));
	Spawn<AActor>(Inert, InReach + FVector(0.f, -20.f, 0.f));
	Combat->AttackPressed();
	// Leaves out the start of the attack; from here the effect is switched by the notify calls
	// alone.
	ClearLog();

	Mace->AttackApplyEffectFromNotify();
	LogStep("stop");
	Mace->AttackStopEffectFromNotify();
	LogStep("again, without statistics");
	// Without statistics no damage line is expected on the next pass, while pushes and trigger
	// events go on as before.
	Player->StatsComponent = nullptr;
	// The stop ended each overlap, so applying the effect again begins them anew and reaches the
	// same three actors a second time.
	Mace->AttackApplyEffectFromNotify();

	const std::string Begin = "BP BP_Swing_C_0.OnTriggerBegin_BP(Collision Mesh, ";
	const std::string End = "BP BP_Swing_C_0.OnTriggerEnd_BP(Collision Mesh, ";
	EXPECT_EVENT_LOG({
		"Step BP_Ally_C_0 takes 10 from BP_Player_C_0",
		"Step BP_Ally_C_0 pushed 0 by BP_Player_C_0",
		Begin + "BP_Ally_C_0, Body, -1, false, {...})",
		"Step BP_Crate_C_0 pushed 0 by BP_Player_C_0",
		Begin + "BP_Crate_C_0, Body, -1, false, {...})",
		Begin + "BP_Rock_C_0, Body, -1, false, {...})",
		"BP BP_Swing_C_0.ApplyEffect_BP()",
		"Step stop",
		End + "BP_Ally_C_0, Body, -1)",
		End + "BP_Crate_C_0, Body, -1)",
		End + "BP_Rock_C_0, Body, -1)",
		"BP BP_Swing_C_0.StopEffect_BP()",
		"Step again, without statistics",
		"Step BP_Ally_C_0 pushed 0 by BP_Player_C_0",
		Begin + "BP_Ally_C_0, Body, -1, false, {...})",
		"Step BP_Crate_C_0 pushed 0 by BP_Player_C_0",
		Begin + "BP_Crate_C_0, Body, -1, false, {...})",
		Begin + "BP_Rock_C_0, Body, -1, false, {...})",
		"BP BP_Swing_C_0.ApplyEffect_BP()",
	});
}

TEST_F(FMeleeAttackTest, AnAttackWithoutAWeaponCharacterStaysWhereItWasSpawnedAndHurtsNobody)
{
	auto Swing = MakeAttackClass(TEXT("BP_Swing"));
	AActor* Enemy = Spawn<AActor>(MakeTargetClass(TEXT("BP_Enemy"), ETeam::ENEMY), InReach);
	AMeleeWeapon_Mace* Loose = Spawn<AMeleeWeapon_Mace>(MakeMaceClass({Swing}));
	ClearLog();

	// Covers both ways to lack a character: no weapon at all, and a weapon that was spawned
	// without a player holding it.
	for (ABaseWeapon* Weapon : {static_cast<ABaseWeapon*>(nullptr), static_cast<ABaseWeapon*>(Loose)})
	{
		const FTransform Spawned(FVector(0.f, 0.f, 0.f));
		// Spawning is deferred so that Start runs before BeginPlay, the order in which the log
		// expects the two events.
		ABaseMeleeAttack* Attack = World->SpawnActorDeferred<ABaseMeleeAttack>(Swing, Spawned);
		Attack->Start(Weapon);
		Attack->FinishSpawning(Spawned);
		Attack->ApplyEffect();
		Attack->End();
		Attack->Destroy();
		EXPECT_EQ(Attack->GetAttachParentActor(), nullptr);
	}

	const std::string Attack0 = "BP BP_Swing_C_0.";
	const std::string Attack1 = "BP BP_Swing_C_1.";
	// The enemy is inside the volume and triggers the events, yet no line says it was hurt or
	// pushed. StopEffect is never called here, so the overlap ends only with the destruction of
	// the attack, after ReceiveDestroyed.
	EXPECT_EVENT_LOG({
		Attack0 + "Start_BP()", Attack0 + "ReceiveBeginPlay()",
		Attack0 + "OnTriggerBegin_BP(Collision Mesh, BP_Enemy_C_0, Body, -1, false, {...})", Attack0 + "ApplyEffect_BP()",
		Attack0 + "End_BP()", Attack0 + "ReceiveEndPlay(Destroyed)", Attack0 + "ReceiveDestroyed()", Attack0 + "OnTriggerEnd_BP(Collision Mesh, BP_Enemy_C_0, Body, -1)",
		Attack1 + "Start_BP()", Attack1 + "ReceiveBeginPlay()",
		Attack1 + "OnTriggerBegin_BP(Collision Mesh, BP_Enemy_C_0, Body, -1, false, {...})", Attack1 + "ApplyEffect_BP()",
		Attack1 + "End_BP()", Attack1 + "ReceiveEndPlay(Destroyed)", Attack1 + "ReceiveDestroyed()", Attack1 + "OnTriggerEnd_BP(Collision Mesh, BP_Enemy_C_0, Body, -1)",
	});
	EXPECT_TRUE(IsValid(Enemy));
}
