// The mace's attack 3: its montage, timings and ratios come from the content.
#pragma once

#include "CoreMinimal.h"
#include "Player/BaseMeleeAttack.h"
#include "Mace_Attack_3.generated.h"

UCLASS()
class QUILLMOOR_API AMace_Attack_3 : public ABaseMeleeAttack
{
	GENERATED_BODY()
};
