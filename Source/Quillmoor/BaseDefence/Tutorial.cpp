/*
 * Hands window requests straight to the content's event; start and tick only run the actor's own.
 */
#include "BaseDefence/Tutorial.h"

ATutorial::ATutorial()
{
	PrimaryActorTick.bCanEverTick = true;
}

void ATutorial::BeginPlay()
{
	Super::BeginPlay();
}

void ATutorial::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
}

void ATutorial::OpenWidgetTuto(FName name, const FString& KeyWindowToProc)
{
	BP_OpenWidgetTuto(name, KeyWindowToProc);
}
