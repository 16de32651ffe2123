// The health bars of the base's buildings as their Blueprints show them: a bar made over a placed building on its
// first blow, filled by every blow after, and taken off the screen when the building falls.
#pragma once

#include "CoreMinimal.h"

class ABuilding_CPP;
class UWorld;

namespace QuillmoorSample
{
	// The bar's content class for this game; the level is being built and no building has been hit yet.
	void MakeSampleHealthBars(UWorld* World);

	// From a building's start of play: a placed building (not a preview) has its health's blows and death shown
	// through the content functions "ShowHealthBar" and "HideHealthBar", which call the two below.
	void BindHealthBar(ABuilding_CPP* Building);
	void ShowHealthBar(ABuilding_CPP* Building);
	void HideHealthBar(ABuilding_CPP* Building);
}
