#include "BaseDefence/Building_Workbench.h"

void ABuilding_Workbench::OnBuildingSpawn()
{
	// Telling the player that it stands within range arrives with the workbench's own behaviour.
}
