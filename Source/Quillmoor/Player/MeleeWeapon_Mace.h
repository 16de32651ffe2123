// The mace: its attacks, timings and range area come from the content.
#pragma once

#include "CoreMinimal.h"
#include "Player/BaseMeleeWeapon.h"
#include "MeleeWeapon_Mace.generated.h"

UCLASS()
class QUILLMOOR_API AMeleeWeapon_Mace : public ABaseMeleeWeapon
{
	GENERATED_BODY()
};
