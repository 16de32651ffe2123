/*
 * Forwards the overlaps of a collision mesh to the melee weapon that owns the range, keeping no
 * list of targets itself. Nothing is forwarded until Init has supplied the weapon and bound the
 * two handlers.
 */
#include "Player/MeleeWeaponRangeArea.h"

#include "Components/PrimitiveComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Player/BaseMeleeWeapon.h"

AMeleeWeaponRangeArea::AMeleeWeaponRangeArea()
{
	PrimaryActorTick.bCanEverTick = true;

	CollisionMesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Collision Mesh"));
	CollisionMesh->SetupAttachment(RootComponent);
	// Begin and end events are raised only when both overlapping components generate them.
	CollisionMesh->SetGenerateOverlapEvents(true);
	CollisionMesh->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	CollisionMesh->SetCollisionProfileName(TEXT("OverlapAll"));
}

// The weapon is stored before the handlers are bound, so the first reported overlap already finds
// it. Meant to be called once per area, as each call binds the handlers.
void AMeleeWeaponRangeArea::Init(ABaseMeleeWeapon* _weapon)
{
	Weapon = _weapon;
	CollisionMesh->OnComponentBeginOverlap.AddDynamic(this, &AMeleeWeaponRangeArea::OnTriggerBegin);
	CollisionMesh->OnComponentEndOverlap.AddDynamic(this, &AMeleeWeaponRangeArea::OnTriggerEnd);
}

ABaseMeleeWeapon* AMeleeWeaponRangeArea::GetWeapon() const
{
	return Weapon;
}

void AMeleeWeaponRangeArea::OnTriggerBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
										   int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult)
{
	// Init may be given no weapon; overlaps are then ignored.
	if (Weapon)
	{
		Weapon->OnRangeAreaBegin(OverlappedComp, OtherActor, OtherComp, OtherBodyIndex, bFromSweep, SweepResult);
	}
}

void AMeleeWeaponRangeArea::OnTriggerEnd(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
										 int32 OtherBodyIndex)
{
	if (Weapon)
	{
		Weapon->OnRangeAreaEnd(OverlappedComp, OtherActor, OtherComp, OtherBodyIndex);
	}
}
