#include "BaseDefence/EnemySpawner_CPP.h"

#include "BaseDefence/Enemy_CPP.h"

AEnemySpawner_CPP::AEnemySpawner_CPP()
{
	PrimaryActorTick.bCanEverTick = true;
}

void AEnemySpawner_CPP::SpawnEnemies()
{
}
