#pragma once

#include "CoreMinimal.h"
#include "Math/Vector2D.h"
#include "Styling/SlateColor.h"
#include "SlateBrush.generated.h"

// What an image draws: the resource (a texture), its size and tint. Nothing draws headless; the brush keeps
// what it was given so that content and tests can read it back.
USTRUCT(BlueprintType)
struct FSlateBrush
{
	GENERATED_BODY()

	// The engine's default brush size.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Brush")
	FVector2D ImageSize = FVector2D(32.0, 32.0);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Brush")
	FSlateColor TintColor;

	UObject* GetResourceObject() const { return ResourceObject; }
	void SetResourceObject(UObject* InResourceObject) { ResourceObject = InResourceObject; }

	bool operator==(const FSlateBrush& Other) const
	{
		return ResourceObject == Other.ResourceObject && ImageSize == Other.ImageSize && TintColor == Other.TintColor;
	}
	bool operator!=(const FSlateBrush& Other) const { return !(*this == Other); }

private:
	UPROPERTY(EditAnywhere, Category = "Brush")
	UObject* ResourceObject = nullptr;
};
