// User widgets for the panel tests: one whose properties are named after the widgets of its layout, and one
// whose construction skips the engine's. Both record their life cycle as UComponentTestWidget does.
#pragma once

#include "CoreMinimal.h"
#include "ComponentTestTypes.h"
#include "WidgetPanelTestTypes.generated.h"

class UButton;
class UCanvasPanel;
class UImage;
class UProgressBar;
class UTextBlock;
class UWrapBox;

UCLASS()
class UPanelTestWidget : public UComponentTestWidget
{
	GENERATED_BODY()

public:
	UPROPERTY()
	UCanvasPanel* Root = nullptr;
	UPROPERTY()
	UTextBlock* Title = nullptr;
	// The layout names a text block so: a widget of another type does not bind.
	UPROPERTY()
	UProgressBar* Health = nullptr;
	UPROPERTY()
	UWrapBox* ItemsBox = nullptr;
	UPROPERTY()
	UButton* CloseButton = nullptr;
	UPROPERTY()
	UImage* Icon = nullptr;

	int32 CloseClicks = 0;

	UFUNCTION()
	void HandleCloseClicked();

protected:
	// Binds the close button, which is bound to its property by then.
	void NativeOnInitialized() override;
};

// Records "NativeConstruct <Name> without Super" and never raises the content's Construct.
UCLASS()
class UQuietTestWidget : public UComponentTestWidget
{
	GENERATED_BODY()

protected:
	void NativeConstruct() override;
};
