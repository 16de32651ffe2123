#include "BaseDefence/CameraBuilding_CPP.h"

ACameraBuilding_CPP::ACameraBuilding_CPP()
{
	PrimaryActorTick.bCanEverTick = true;
}
