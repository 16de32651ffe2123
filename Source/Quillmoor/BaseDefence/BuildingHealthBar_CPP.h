// The health bar over a damageable building: shown while the building is damaged, hidden when it is whole.
#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "UObject/ObjectPtr.h"
#include "BuildingHealthBar_CPP.generated.h"

class UProgressBar;

UCLASS()
class QUILLMOOR_API UBuildingHealthBar_CPP : public UUserWidget
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintReadOnly, meta = (BindWidgetOptional))
	TObjectPtr<UProgressBar> progressBar;

	// Fills the bar; a full bar disappears (hidden, keeping its place) and a damaged one shows.
	UFUNCTION(BlueprintCallable)
	void UpdateHealthBar(float fillAmout);

protected:
	virtual void NativeConstruct() override;
};
