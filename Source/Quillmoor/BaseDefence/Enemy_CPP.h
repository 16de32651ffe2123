// An enemy of the base: the characters that the spawners bring into the level.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Character.h"
#include "Enemy_CPP.generated.h"

UCLASS()
class QUILLMOOR_API AEnemy_CPP : public ACharacter
{
	GENERATED_BODY()

public:
	AEnemy_CPP();
};
