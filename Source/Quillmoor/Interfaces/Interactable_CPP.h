// What the player can use: gatherables, resource bags, the Nexus. The interact component calls the native
// implementation directly, so an implementer in script only can never become the current interactable.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "Interactable_CPP.generated.h"

UINTERFACE(MinimalAPI, Blueprintable)
class UInteractable_CPP : public UInterface
{
	GENERATED_BODY()
};

class QUILLMOOR_API IInteractable_CPP
{
	GENERATED_BODY()

public:
	// The verb the user interface shows next to the interaction key.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	FString GetInteractText();
	virtual FString GetInteractText_Implementation() { return FString(); }

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	void Interact();
	virtual void Interact_Implementation() {}
};
