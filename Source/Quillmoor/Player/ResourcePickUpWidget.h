// One entry of the inventory: a resource kind with the number of units held; the content draws it.
#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Player/ResourceTypes.h"
#include "ResourcePickUpWidget.generated.h"

class UImage;
class UTextBlock;

UCLASS()
class QUILLMOOR_API UResourcePickUpWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 CurStack = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 MaxStack = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FTmap resource;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	EResources eResource = EResources::Res_Acacia;

	UPROPERTY(BlueprintReadWrite, meta = (BindWidgetOptional))
	TObjectPtr<UTextBlock> CurStackTxt = nullptr;

	UPROPERTY(BlueprintReadWrite, meta = (BindWidgetOptional))
	TObjectPtr<UImage> ItemIcon = nullptr;

	// Raised as the entry is shown, with its kind and count already set.
	UFUNCTION(BlueprintImplementableEvent)
	void BP_Init();

protected:
	virtual void NativeConstruct() override;
};
