/*
 * Waits for a player character with an inventory, retrying on a one-shot timer, then listens to
 * that inventory's two announcements. Added units either raise the count of an entry already in
 * the box or insert a new one, and weight changes refresh the bar and the text. Entries are held
 * twice, as children of InventoryBox and in the map keyed by resource: additions search the box
 * while removals go by the map, so the two must be kept in step.
 */
#include "Player/InventoryUI_CPP.h"

#include "Components/ProgressBar.h"
#include "Components/TextBlock.h"
#include "Components/WrapBox.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "Player/InventoryComponent.h"
#include "Player/MainCharacter.h"
#include "Player/ResourcePickUpWidget.h"
#include "TimerManager.h"

namespace
{
	// Long enough for the level to have possessed the player's character.
	const float BindToPlayerDelay = 0.5f;
}

void UInventoryUI_CPP::NativeConstruct()
{
	// The content's own Construct is deliberately not raised.
	BindToPlayerLater();
}

void UInventoryUI_CPP::ShowMessage(const FString& Text, float Duration, const FColor& Color)
{
	if (GEngine)
	{
		// Key -1 adds a new line each time instead of replacing an earlier message.
		GEngine->AddOnScreenDebugMessage(-1, Duration, Color, Text);
	}
}

void UInventoryUI_CPP::BindToPlayerLater()
{
	// The handle is dropped on return, which does not stop the timer; it only means this wait
	// cannot be cancelled by handle.
	FTimerHandle BindTimer;
	GetWorld()->GetTimerManager().SetTimer(BindTimer, this, &UInventoryUI_CPP::SetControllerRef, BindToPlayerDelay, false);
}

void UInventoryUI_CPP::SetControllerRef()
{
	pCharacter = Cast<AMainCharacter>(UGameplayStatics::GetPlayerCharacter(this, 0));
	UInventoryComponent* Inventory = pCharacter ? pCharacter->InventoryComponent : nullptr;
	if (!Inventory)
	{
		// Another pawn (the build camera) may be possessed for now: look again until the character is.
		BindToPlayerLater();
		return;
	}
	// Reached only once an inventory is found, and no further timer is set from here, so one chain
	// of retries binds each handler once.
	Inventory->OnAddResource.AddDynamic(this, &UInventoryUI_CPP::OnAddRessourceWidget);
	Inventory->OnAddResourceWeight.AddDynamic(this, &UInventoryUI_CPP::OnUpdateWeight);
}

UResourcePickUpWidget* UInventoryUI_CPP::FindEntry(EResources _res) const
{
	// Reads the box without a null check, so callers must have tested InventoryBox first; children
	// of other widget classes are skipped.
	for (UWidget* Child : InventoryBox->GetAllChildren())
	{
		UResourcePickUpWidget* Entry = Cast<UResourcePickUpWidget>(Child);
		if (Entry && Entry->eResource == _res)
		{
			return Entry;
		}
	}
	return nullptr;
}

void UInventoryUI_CPP::OnAddRessourceWidget(EResources _res, int32 _curStack)
{
	if (!InventoryBox)
	{
		ShowMessage(TEXT("InventoryUI : the layout has no InventoryBox, resources not shown"), 2.f, FColor::Orange);
		return;
	}
	// Made for every announcement, even one that an existing entry takes.
	UResourcePickUpWidget* NewEntry = resourcePickUp ? CreateWidget<UResourcePickUpWidget>(GetWorld(), resourcePickUp.Get()) : nullptr;
	if (NewEntry)
	{
		// The kind must be stored on the entry, because FindEntry compares this field when later
		// units arrive.
		NewEntry->eResource = _res;
		NewEntry->CurStack = _curStack;
	}

	const bool bBoxWasEmpty = !InventoryBox->HasAnyChildren();
	if (!bBoxWasEmpty)
	{
		if (UResourcePickUpWidget* Entry = FindEntry(_res))
		{
			// The announced number is an increment: an entry at 5 that receives 3 shows 8.
			Entry->CurStack += _curStack;
			AddStack(Entry);
			return;
		}
	}
	if (!NewEntry)
	{
		ShowMessage(TEXT("InventoryUI : no entry widget class, resources not shown"), 2.f, FColor::Orange);
		return;
	}
	if (bBoxWasEmpty)
	{
		widgetInInventoryArray.Add(_res, NewEntry);
		AddStack(NewEntry);
		InventoryBox->AddChildToWrapBox(NewEntry);
		return;
	}
	// Written here too, so the count shows whatever the content's BP_Init does with it.
	AddStack(NewEntry);
	InventoryBox->AddChildToWrapBox(NewEntry);
	widgetInInventoryArray.Add(_res, NewEntry);
}

void UInventoryUI_CPP::AddStack(UResourcePickUpWidget* resource)
{
	if (!resource || !resource->CurStackTxt)
	{
		return;
	}
	resource->CurStackTxt->SetText(FText::FromString(FString::FromInt(resource->CurStack)));
}

void UInventoryUI_CPP::RemovePickUpRessource(EResources _res)
{
	// Res_NONE marks "no match yet" and is still there after the loop if the map has no such key.
	EResources Removed = EResources::Res_NONE;
	for (const TPair<EResources, TObjectPtr<UWidget>>& Mapping : widgetInInventoryArray)
	{
		if (Mapping.Key != _res)
		{
			continue;
		}
		if (InventoryBox)
		{
			InventoryBox->RemoveChild(Mapping.Value);
		}
		Removed = Mapping.Key;
	}
	if (Removed == EResources::Res_NONE)
	{
		ShowMessage(TEXT("resource to remove not found"), 2.f, FColor::Orange);
		return;
	}
	// Taken out after the loop, since removing a pair while iterating over the map would
	// invalidate the iteration.
	widgetInInventoryArray.Remove(_res);
}

void UInventoryUI_CPP::OnUpdateWeight(int32 _cur, int32 _max)
{
	// The bar follows the inventory's own ratio, not the numbers announced.
	UInventoryComponent* Inventory = pCharacter ? pCharacter->InventoryComponent : nullptr;
	if (WeightBar && Inventory)
	{
		WeightBar->SetPercent(Inventory->GetWeightRatio());
	}
	SetWeightTxt(_cur, _max);
}

void UInventoryUI_CPP::SetWeightTxt(int32 _cur, int32 _max)
{
	if (!WeightText)
	{
		return;
	}
	WeightText->SetText(FText::FromString(FString::Printf(TEXT("%d/%d"), _cur, _max)));
}
