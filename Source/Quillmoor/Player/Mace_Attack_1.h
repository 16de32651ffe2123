// The mace's attack 1: its montage, timings and ratios come from the content.
#pragma once

#include "CoreMinimal.h"
#include "Player/BaseMeleeAttack.h"
#include "Mace_Attack_1.generated.h"

UCLASS()
class QUILLMOOR_API AMace_Attack_1 : public ABaseMeleeAttack
{
	GENERATED_BODY()
};
