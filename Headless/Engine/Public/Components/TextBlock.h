#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Styling/SlateColor.h"
#include "TextBlock.generated.h"

// A line of text. It keeps the text and colour it was given, for content and tests to read back.
UCLASS()
class UTextBlock : public UWidget
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "Widget")
	virtual void SetText(FText InText) { Text = InText; }
	UFUNCTION(BlueprintCallable, Category = "Widget")
	FText GetText() const { return Text; }

	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetColorAndOpacity(FSlateColor InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }
	const FSlateColor& GetColorAndOpacity() const { return ColorAndOpacity; }

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Content")
	FText Text;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FSlateColor ColorAndOpacity;
};
