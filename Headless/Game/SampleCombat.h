// The sample level's training ground: the mace with its combo and skills, and the training dummy.
#pragma once

#include "CoreMinimal.h"

class AMainCharacter;
class UAnimMontage;
class UClass;
class UObject;

namespace QuillmoorSample
{
	// The player's mace as its Blueprint sets it up: three attacks on countdowns, a range area, the slam and the
	// sprint.
	UClass* MakeMaceClass();

	// The dummy of the training ground, with health and armour of its own.
	UClass* MakeDummyClass();

	// What the player's Blueprint adds for the mace: the slam stops when its montage ends.
	void BindMaceMontageEvents(AMainCharacter* Player);
	void OnMaceMontageEnded(AMainCharacter* Player, UAnimMontage* Montage);

	UAnimMontage* MakeMontage(UObject* Outer, const TCHAR* Name, float Length);
}
