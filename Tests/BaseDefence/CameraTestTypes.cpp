/*
 * Each override first logs its own name through Log; FlipFlopBuildingMode then runs the real
 * toggle, SetStartTile copies tileTarget into startTile, and the others stop there.
 */
#include "CameraTestTypes.h"

#include "Headless/EventLog.h"
#include <string>

void ACameraTestBuilder::FlipFlopBuildingMode()
{
	Log("FlipFlopBuildingMode");
	Super::FlipFlopBuildingMode();
}

void ACameraTestBuilder::DestroyBuilding()
{
	Log("DestroyBuilding");
}

void ACameraTestBuilder::UpgradeBuilding()
{
	Log("UpgradeBuilding");
}

void ACameraTestBuilder::SetStartTile()
{
	Log("SetStartTile");
	startTile = tileTarget;
}

void ACameraTestBuilder::PlacePreviewedBuildings()
{
	Log("PlacePreviewedBuildings");
}

void ACameraTestBuilder::CancelBuilding()
{
	Log("CancelBuilding");
}

void ACameraTestBuilder::ChangeWallPlacementMode()
{
	Log("ChangeWallPlacementMode");
}

void ACameraTestBuilder::Log(const char* Function) const
{
	// Logged under the Game kind, because CameraLog filters out BlueprintEvent entries that
	// mention no possession.
	Headless::FEventLog::Get().Add(Headless::EEventKind::Game, std::string("Builder ") + Function);
}
