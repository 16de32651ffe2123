// The player's HUD; the content draws it and refills the life bar when the player comes back.
#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "HUD_Widget.generated.h"

UCLASS()
class QUILLMOOR_API UHUD_Widget : public UUserWidget
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintImplementableEvent)
	void ResetLifeBar_BP();
};
