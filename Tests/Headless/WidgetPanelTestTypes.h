// User widgets for the panel tests: one whose bound properties are named after the widgets of its layout, and one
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
	UPROPERTY(meta = (BindWidget))
	TObjectPtr<UCanvasPanel> Root = nullptr;
	UPROPERTY(meta = (BindWidget))
	TObjectPtr<UTextBlock> Title = nullptr;
	// Not marked: the layout's text block of this name stays its own.
	UPROPERTY()
	TObjectPtr<UProgressBar> Health = nullptr;
	UPROPERTY(meta = (BindWidget))
	TObjectPtr<UWrapBox> ItemsBox = nullptr;
	UPROPERTY(meta = (BindWidget))
	TObjectPtr<UButton> CloseButton = nullptr;
	UPROPERTY(meta = (BindWidgetOptional))
	TObjectPtr<UImage> Icon = nullptr;
	// No layout has one.
	UPROPERTY(BlueprintReadOnly, meta = (BindWidgetOptional))
	TObjectPtr<UTextBlock> Subtitle = nullptr;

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
