/*
 * Sets up an actor that stays hidden and never ticks.
 */
#include "GameFramework/Info.h"

AInfo::AInfo()
{
	PrimaryActorTick.bCanEverTick = false;
	SetHidden(true);
}
