// One button of the building menu: it shows a building's name and picture and, when clicked, selects that
// building in the level's builder and raises the content's event.
#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "UObject/ObjectPtr.h"
#include "BaseDefence/BuildingTypes.h"
#include "BuildingUIButton_CPP.generated.h"

class UButton;
class UImage;
class UTexture2D;

UCLASS()
class QUILLMOOR_API UBuildingUIButton_CPP : public UUserWidget
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintReadOnly, Instanced, meta = (BindWidgetOptional))
	TObjectPtr<UImage> BuildingImg;

	UPROPERTY(BlueprintReadOnly, Instanced, meta = (BindWidgetOptional))
	TObjectPtr<UButton> BuildingBt;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString buildingName = TEXT("default");

	// Written into the builder's current building on click.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 buildingId = -1;

	// What the menu's filter sorts by.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	EBuildingCategory buildingType = EBuildingCategory::Build_Def;

	UFUNCTION(BlueprintCallable)
	void InitButton(FString _name, int32 _id, EBuildingCategory _type, UTexture2D* _img);

	UFUNCTION()
	void OnClick();

	UFUNCTION(BlueprintImplementableEvent)
	void BT_ActionBtn();

protected:
	virtual void NativeConstruct() override;
};
