// The building menu: a list that slides open and closed, and a panel of building buttons that can be filtered by
// category, shown all again, or enabled and disabled together. The layout is content; the builder holds the menu.
#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "UObject/ObjectPtr.h"
#include "BaseDefence/BuildingTypes.h"
#include "BuildingUI_CPP.generated.h"

class UPanelWidget;
class UWidget;

UCLASS(Abstract)
class QUILLMOOR_API UBuildingUI_CPP : public UUserWidget
{
	GENERATED_BODY()

public:
	// The widget that slides; its canvas slot's X position is what moves.
	UPROPERTY(BlueprintReadOnly, meta = (BindWidgetOptional))
	TObjectPtr<UWidget> buildingListWidget;

	// Holds the menu's buttons.
	UPROPERTY(BlueprintReadOnly, meta = (BindWidgetOptional))
	TObjectPtr<UPanelWidget> buttonsPanel;

protected:
	// The content starts a slide by setting the direction and then this.
	UPROPERTY(BlueprintReadWrite)
	bool isBuildingListMoving = false;

	// The slide's direction: true opens, false closes.
	UPROPERTY(BlueprintReadWrite)
	bool isBuildingListOpened = false;

	// Progress per second: a full slide takes 1 / openingSpeed seconds.
	UPROPERTY(EditAnywhere)
	float openingSpeed = 0.05f;

	// 0 closed, 1 open; kept unclamped, so it may pass an end by up to one step.
	float openingProgress = 0.f;

	UPROPERTY(EditAnywhere)
	float startX = 0.f;

	UPROPERTY(EditAnywhere)
	float endX = 0.f;

public:
	// Shows or hides the whole menu; true when it is shown afterwards. The slide is left as it is.
	UFUNCTION(BlueprintCallable)
	bool ToggleBuildingUI();

	// Enables or disables every button of the panel but the first, which stays usable wherever the player is.
	UFUNCTION(BlueprintCallable)
	void ToggleButtons(bool WorkbenchInRange);

	// Shows the menu buttons of one category and collapses the others, up to the first child that is not one.
	UFUNCTION(BlueprintCallable)
	void SortBuildingButtons(EBuildingCategory _type);

	UFUNCTION(BlueprintCallable)
	void ResetFilterBuildingButtons();

protected:
	virtual void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;

private:
	// A slide ends only at the end it moves towards: an opening that overshot past 1 does not end the closing
	// slide that follows on its first short step.
	bool HasSlideReachedItsEnd() const;
	void PlaceBuildingList();
};
