// The tool a resource node needs, which picks the character's gathering montage, and the actor class the
// content derives its tools from.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Tools.generated.h"

UENUM(BlueprintType)
enum class ETool : uint8
{
	Pickaxe = 0,
	Axe = 1
};

UCLASS()
class QUILLMOOR_API ATools : public AActor
{
	GENERATED_BODY()

public:
	ATools();
};
