// The game's game instance: it lives for the whole game and carries the data the zones share.
#pragma once

#include "CoreMinimal.h"
#include "Engine/GameInstance.h"
#include "UObject/ObjectPtr.h"
#include "Brackenfell_GI.generated.h"

class UPortalCommon_DA;

UCLASS()
class QUILLMOOR_API UBrackenfell_GI : public UGameInstance
{
	GENERATED_BODY()

public:
	// Set on the content's game instance class; the portal subsystem takes it when it is made.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TObjectPtr<UPortalCommon_DA> PortalCommonDatas;
};
