// The native base of the defeat screen; the content lays the screen out on it.
#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Defeat_Widget.generated.h"

UCLASS()
class QUILLMOOR_API UDefeat_Widget : public UUserWidget
{
	GENERATED_BODY()
};
