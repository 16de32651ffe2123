// The death screen: the content draws the countdown that the player's health component feeds it.
#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "PlayerDiedWidget.generated.h"

UCLASS()
class QUILLMOOR_API UPlayerDiedWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	// Once at death, with the full respawn delay.
	UFUNCTION(BlueprintImplementableEvent)
	void ResetRespawnTimerView_BP(float maxTimer);

	// Every frame while dead, with the seconds left (the last may be 0 or below).
	UFUNCTION(BlueprintImplementableEvent)
	void UpdateRespawnTimerView_BP(float currentTimer);
};
