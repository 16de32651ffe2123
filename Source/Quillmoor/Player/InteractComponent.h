// The one interactable the player may use right now: outlined while it is current, announced to the user
// interface, and used on request (the character stops, turns to it and plays the matching montage). The content
// decides which actor is current and when the player presses; no native code calls the three entry points.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Interfaces/Interactable_CPP.h"
#include "UObject/ScriptInterface.h"
#include "InteractComponent.generated.h"

class AActor;
class AMainCharacter;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnCanInteract, const TScriptInterface<IInteractable_CPP>&, _interactable);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnNexusInteract);

UCLASS(ClassGroup = (Custom), meta = (BlueprintSpawnableComponent))
class QUILLMOOR_API UInteractComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UInteractComponent();

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<AActor> latestActor = nullptr;

	IInteractable_CPP* latestInteractable = nullptr;

	bool canInteract = false;

	UPROPERTY(BlueprintAssignable)
	FOnCanInteract OnCanInteract;

	UPROPERTY(BlueprintAssignable)
	FOnNexusInteract OnNexusInteract;

	UFUNCTION(BlueprintCallable)
	void SetInteract(AActor* _actor);

	UFUNCTION(BlueprintCallable)
	void BreakInteract(AActor* _actor);

	UFUNCTION(BlueprintCallable)
	void Interact();

	void RotateToInteractable(AMainCharacter* _character);

	// Attacks and skills interrupt the gathering on the gatherable the player was last offered, if any.
	void CancelLatestGathering();

private:
	bool HasLiveInteractable() const;
	static void SetOutline(AActor* _actor, bool _enable);
	static bool IsInventoryFull(AMainCharacter* _character);
	void PlayInteractionMontage(AMainCharacter* _character);
};
