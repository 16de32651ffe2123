/*
 * Turns ticking on for tool actors and sets up nothing else.
 */
#include "Player/Tools.h"

ATools::ATools()
{
	PrimaryActorTick.bCanEverTick = true;
}
