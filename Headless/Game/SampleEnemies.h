// The sample level's enemies, as their Blueprints and behaviour trees would hold them: the raiders of three raids,
// whose wave spawners stand in an outpost west of the base behind a line of boulders, and wanderers roaming outside
// the base. Their trees are built in code: death, hit reaction, then the chase with its services; the wanderer
// roams when it is not chasing.
#pragma once

#include "CoreMinimal.h"

class UClass;
class UWorld;

namespace QuillmoorSample
{
	// Makes the enemies' content and places them with their scenery and the level's navigation; before play.
	void BuildSampleEnemies(UWorld* World);

	// The raid enemy's Blueprint and its wave controller with the wave tree, made afresh, for a scene that is not
	// the sample level (the heaviest-raid benchmark) but fights the level's own enemies.
	struct FSampleWaveEnemyContent
	{
		UClass* Enemy = nullptr;
		UClass* Controller = nullptr;
	};
	FSampleWaveEnemyContent MakeSampleWaveEnemyContent();

	// The enemies' strike task (the next attack montage, the hit as it ends), made afresh for a scene of its own.
	UClass* MakeSampleAttackTaskClass();
}
