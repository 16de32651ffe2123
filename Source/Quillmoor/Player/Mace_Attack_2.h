// The mace's attack 2: its montage, timings and ratios come from the content.
#pragma once

#include "CoreMinimal.h"
#include "Player/BaseMeleeAttack.h"
#include "Mace_Attack_2.generated.h"

UCLASS()
class QUILLMOOR_API AMace_Attack_2 : public ABaseMeleeAttack
{
	GENERATED_BODY()
};
