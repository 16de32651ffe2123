/*
 * Passes the overlaps of the skill's area on to Blueprint events with their arguments unchanged;
 * the native handlers add no damage or filtering, so a hit's result is left to content or an
 * override.
 */
#include "Player/BaseMeleeSkill.h"

#include "Player/BaseSkillCollisionArea.h"

void UBaseMeleeSkill::OnCollisionBegin(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
									   int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult)
{
	OnCollisionBegin_BP(OverlappedComponent, OtherActor, OtherComp, OtherBodyIndex, bFromSweep, SweepResult);
}

void UBaseMeleeSkill::OnCollisionEnd(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
									 int32 OtherBodyIndex)
{
	OnCollisionEnd_BP(OverlappedComponent, OtherActor, OtherComp, OtherBodyIndex);
}
