#include "Player/InteractComponent.h"

#include "BaseDefence/Building_Nexus.h"
#include "GameFramework/Actor.h"
#include "Interfaces/Outlinable.h"
#include "Math/RotationMatrix.h"
#include "Player/CombatComponent.h"
#include "Player/Gatherable_CPP.h"
#include "Player/InventoryComponent.h"
#include "Player/MainCharacter.h"
#include "Player/Tools.h"

UInteractComponent::UInteractComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UInteractComponent::SetOutline(AActor* _actor, bool _enable)
{
	if (_actor && _actor->Implements<UOutlinable>())
	{
		IOutlinable::Execute_SetOutlineActive(_actor, _enable);
	}
}

void UInteractComponent::SetInteract(AActor* _actor)
{
	if (!_actor)
	{
		return;
	}
	// Only a native implementer can be used, since Interact calls the native body directly.
	IInteractable_CPP* Interactable = Cast<IInteractable_CPP>(_actor);
	if (!Interactable)
	{
		return;
	}
	if (IsValid(latestActor))
	{
		SetOutline(latestActor, false);
	}
	SetOutline(_actor, true);
	latestInteractable = Interactable;
	latestActor = _actor;
	canInteract = true;
	OnCanInteract.Broadcast(TScriptInterface<IInteractable_CPP>(_actor));
}

void UInteractComponent::BreakInteract(AActor* _actor)
{
	SetOutline(_actor, false);
	if (_actor == latestActor)
	{
		canInteract = false;
	}
	// Whichever actor left, the player has nothing to use until the content names one again.
	latestInteractable = nullptr;
	latestActor = nullptr;
	OnCanInteract.Broadcast(TScriptInterface<IInteractable_CPP>());
}

bool UInteractComponent::HasLiveInteractable() const
{
	return latestInteractable && IsValid(latestActor);
}

bool UInteractComponent::IsInventoryFull(AMainCharacter* _character)
{
	UInventoryComponent* Inventory = _character->InventoryComponent;
	return Inventory && Inventory->GetWeightRatio() >= 1.f;
}

void UInteractComponent::Interact()
{
	if (!canInteract || !HasLiveInteractable())
	{
		return;
	}
	latestInteractable->Interact_Implementation();

	AMainCharacter* Character = Cast<AMainCharacter>(GetOwner());
	if (!Character)
	{
		return;
	}
	// With a full load the interactable has already refused or told the player; the character stays as it was.
	if (IsInventoryFull(Character))
	{
		return;
	}
	if (UCombatComponent* Combat = Character->GetCombatComponent())
	{
		Combat->StopActions();
	}
	RotateToInteractable(Character);
	PlayInteractionMontage(Character);
}

void UInteractComponent::CancelLatestGathering()
{
	if (AGatherable_CPP* Gatherable = Cast<AGatherable_CPP>(latestActor))
	{
		Gatherable->CancelGathering();
	}
}

void UInteractComponent::PlayInteractionMontage(AMainCharacter* _character)
{
	if (AGatherable_CPP* Gatherable = Cast<AGatherable_CPP>(latestActor))
	{
		UAnimMontage* GatherMontage = nullptr;
		switch (Gatherable->requiredTool)
		{
		case ETool::Pickaxe:
			GatherMontage = _character->gatherAnimPickaxe;
			break;
		case ETool::Axe:
			GatherMontage = _character->gatherAnimAxe;
			break;
		default:
			_character->PlayAnimMontage(_character->interactAnim, 1.f);
			return;
		}
		// The gathering lasts exactly as long as its montage.
		Gatherable->gatheringTime = _character->PlayAnimMontage(GatherMontage, 1.f);
		return;
	}
	if (Cast<ABuilding_Nexus>(latestActor))
	{
		OnNexusInteract.Broadcast();
	}
	_character->PlayAnimMontage(_character->interactAnim, 1.f);
}

void UInteractComponent::RotateToInteractable(AMainCharacter* _character)
{
	if (!_character || !HasLiveInteractable())
	{
		return;
	}
	const FVector Direction = latestActor->GetActorLocation() - _character->GetActorLocation();
	// Straight above or below, there is no yaw to face; the character keeps the one it has.
	if (FMath::IsNearlyZero(Direction.X) && FMath::IsNearlyZero(Direction.Y))
	{
		return;
	}
	const FRotator Facing = FRotationMatrix::MakeFromX(Direction).Rotator();
	const FRotator Current = _character->GetActorRotation();
	_character->SetActorRotation(FRotator(Current.Pitch, Facing.Yaw, Current.Roll));
}
