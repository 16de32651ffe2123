#include "BaseDefence/Builder.h"

ABuilder::ABuilder()
{
	PrimaryActorTick.bCanEverTick = true;
}

void ABuilder::FlipFlopBuildingMode()
{
	// Switching building mode arrives with the builder's modes.
}
