/*
 * Turns the overlaps of an unseen mesh into calls on a melee skill. The constructor prepares the
 * collider, Init stores the skill and binds the two handlers, and from then on begin and end
 * overlaps are passed on with their arguments unchanged. Nothing is filtered here, so telling
 * enemies from other actors is left to the skill.
 */
#include "Player/BaseSkillCollisionArea.h"

#include "Components/StaticMeshComponent.h"
#include "Player/BaseMeleeSkill.h"

ABaseSkillCollisionArea::ABaseSkillCollisionArea()
{
	PrimaryActorTick.bCanEverTick = true;

	MeshCollider = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("MeshCollider"));
	MeshCollider->SetupAttachment(RootComponent);
	MeshCollider->SetCollisionProfileName(TEXT("OverlapAll"));
	// The area hits through its overlaps alone, so it must never depend on a default to raise them.
	MeshCollider->SetGenerateOverlapEvents(true);
	// Hiding only stops the rendering; the collider still raises its overlaps.
	SetActorHiddenInGame(true);
}

void ABaseSkillCollisionArea::BeginPlay()
{
	Super::BeginPlay();
}

void ABaseSkillCollisionArea::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
}

void ABaseSkillCollisionArea::Init(UBaseMeleeSkill* _skill)
{
	SkillOwner = _skill;
	// Run this once per area: AddDynamic raises an engine ensure when the same handler is already
	// bound.
	MeshCollider->OnComponentBeginOverlap.AddDynamic(this, &ABaseSkillCollisionArea::OnCollisionBegin);
	MeshCollider->OnComponentEndOverlap.AddDynamic(this, &ABaseSkillCollisionArea::OnCollisionEnd);
}

void ABaseSkillCollisionArea::OnCollisionBegin(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
											   int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult)
{
	if (!SkillOwner)
	{
		return;
	}
	SkillOwner->OnCollisionBegin(OverlappedComponent, OtherActor, OtherComp, OtherBodyIndex, bFromSweep, SweepResult);
}

void ABaseSkillCollisionArea::OnCollisionEnd(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
											 int32 OtherBodyIndex)
{
	if (!SkillOwner)
	{
		return;
	}
	SkillOwner->OnCollisionEnd(OverlappedComponent, OtherActor, OtherComp, OtherBodyIndex);
}
