/*
 * Starts play by notifying the world, whose begun-play state then answers whether the match has
 * started.
 */
#include "GameFramework/GameModeBase.h"

#include "Engine/World.h"

AGameModeBase::AGameModeBase() {}

void AGameModeBase::StartPlay()
{
	if (UWorld* World = GetWorld())
	{
		World->NotifyBeginPlay();
	}
}

bool AGameModeBase::HasMatchStarted() const
{
	const UWorld* World = GetWorld();
	return World && World->HasBegunPlay();
}
