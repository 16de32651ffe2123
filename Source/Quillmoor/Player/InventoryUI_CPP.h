// The inventory screen: one entry per resource kind held, and the carried weight as text and bar. It learns of
// added units from the inventory's announcements; the inventory's removals rebuild entries directly.
#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Player/ResourceTypes.h"
#include "InventoryUI_CPP.generated.h"

class AMainCharacter;
class UInventoryComponent;
class UProgressBar;
class UResourcePickUpWidget;
class UTextBlock;
class UWidget;
class UWrapBox;

UCLASS()
class QUILLMOOR_API UInventoryUI_CPP : public UUserWidget
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<AMainCharacter> pCharacter = nullptr;

	// For the content; the game's code leaves it alone.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UInventoryComponent> inventoryComponent = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TMap<EResources, TObjectPtr<UWidget>> widgetInInventoryArray;

	UPROPERTY(BlueprintReadOnly, meta = (BindWidget))
	TObjectPtr<UWrapBox> InventoryBox = nullptr;

	UPROPERTY(EditAnywhere)
	TSubclassOf<UResourcePickUpWidget> resourcePickUp;

	UPROPERTY(BlueprintReadWrite, meta = (BindWidget))
	TObjectPtr<UTextBlock> WeightText = nullptr;

	UPROPERTY(BlueprintReadWrite, meta = (BindWidget))
	TObjectPtr<UProgressBar> WeightBar = nullptr;

	// _curStack units more of the kind; a kind without an entry gets one.
	UFUNCTION()
	void OnAddRessourceWidget(EResources _res, int32 _curStack);

	UFUNCTION()
	void OnUpdateWeight(int32 _cur, int32 _max);

	UFUNCTION()
	void RemovePickUpRessource(EResources _res);

	UFUNCTION()
	void SetControllerRef();

	UFUNCTION()
	void SetWeightTxt(int32 _cur, int32 _max);

protected:
	virtual void NativeConstruct() override;

private:
	UFUNCTION(BlueprintCallable)
	void AddStack(UResourcePickUpWidget* resource);

	static void ShowMessage(const FString& Text, float Duration, const FColor& Color);
	void BindToPlayerLater();
	UResourcePickUpWidget* FindEntry(EResources _res) const;
};
