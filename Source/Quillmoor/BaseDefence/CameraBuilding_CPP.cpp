#include "BaseDefence/CameraBuilding_CPP.h"

ACameraBuilding_CPP::ACameraBuilding_CPP()
{
	PrimaryActorTick.bCanEverTick = true;
}

void ACameraBuilding_CPP::ChangeMode()
{
	// The flight between the character's view and the build view arrives with the camera's timeline.
}
