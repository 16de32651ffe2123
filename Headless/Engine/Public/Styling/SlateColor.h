#pragma once

#include "CoreMinimal.h"
#include "Math/Color.h"
#include "SlateColor.generated.h"

// A colour for a widget. Headless there is no style to inherit a foreground from, so it is always the colour it
// was given.
USTRUCT(BlueprintType)
struct FSlateColor
{
	GENERATED_BODY()

	FSlateColor() = default;
	FSlateColor(const FLinearColor& InColor)
		: SpecifiedColor(InColor)
	{
	}

	const FLinearColor& GetSpecifiedColor() const { return SpecifiedColor; }
	bool IsColorSpecified() const { return true; }

	bool operator==(const FSlateColor& Other) const { return SpecifiedColor == Other.SpecifiedColor; }
	bool operator!=(const FSlateColor& Other) const { return !(*this == Other); }

private:
	UPROPERTY(EditAnywhere, Category = "Color")
	FLinearColor SpecifiedColor = FLinearColor(1.f, 1.f, 1.f, 1.f);
};
