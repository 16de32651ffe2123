/*
 * Slides the building list between two X positions and switches the menu and its buttons on and
 * off. While isBuildingListMoving is set, a tick moves openingProgress in the direction
 * isBuildingListOpened gives, and PlaceBuildingList turns it into a canvas position and clears the
 * flag on arrival. The button methods walk the panel's children and leave the slide alone.
 */
#include "BaseDefence/BuildingUI_CPP.h"

#include "BaseDefence/BuildingUIButton_CPP.h"
#include "Components/Button.h"
#include "Components/CanvasPanelSlot.h"
#include "Components/PanelWidget.h"

void UBuildingUI_CPP::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
	Super::NativeTick(MyGeometry, InDeltaTime);
	if (!isBuildingListMoving)
	{
		return;
	}
	const float Step = InDeltaTime * openingSpeed;
	openingProgress += isBuildingListOpened ? Step : -Step;
	PlaceBuildingList();
}

void UBuildingUI_CPP::PlaceBuildingList()
{
	// Without a list in a canvas there is nothing to place, and the slide goes on until the content stops it.
	UCanvasPanelSlot* ListSlot = buildingListWidget ? Cast<UCanvasPanelSlot>(buildingListWidget->Slot) : nullptr;
	if (!ListSlot)
	{
		return;
	}
	// Only the position is clamped: with startX 0 and endX 200, a progress of 0.25 gives X 50 and
	// 1.02 gives 200, so an overshoot is not seen.
	const float Alpha = FMath::Clamp(openingProgress, 0.f, 1.f);
	const float X = startX + (endX - startX) * Alpha;
	ListSlot->SetPosition(FVector2D(X, ListSlot->GetPosition().Y));
	if (HasSlideReachedItsEnd())
	{
		isBuildingListMoving = false;
	}
}

bool UBuildingUI_CPP::HasSlideReachedItsEnd() const
{
	return isBuildingListOpened ? openingProgress >= 1.f : openingProgress <= 0.f;
}

bool UBuildingUI_CPP::ToggleBuildingUI()
{
	if (IsVisible())
	{
		SetVisibility(ESlateVisibility::Hidden);
		return false;
	}
	SetVisibility(ESlateVisibility::Visible);
	return true;
}

void UBuildingUI_CPP::ToggleButtons(bool WorkbenchInRange)
{
	if (!buttonsPanel)
	{
		return;
	}
	const TArray<UWidget*> Children = buttonsPanel->GetAllChildren();
	for (int32 Index = 1; Index < Children.Num(); ++Index)
	{
		if (UButton* Button = Cast<UButton>(Children[Index]))
		{
			Button->SetIsEnabled(WorkbenchInRange);
		}
	}
}

void UBuildingUI_CPP::SortBuildingButtons(EBuildingCategory _type)
{
	if (!buttonsPanel)
	{
		return;
	}
	for (UWidget* Child : buttonsPanel->GetAllChildren())
	{
		UBuildingUIButton_CPP* Button = Cast<UBuildingUIButton_CPP>(Child);
		if (!Button)
		{
			// Buttons before this child are already filtered; those after it keep the visibility
			// they had.
			return;
		}
		const bool bOfType = Button->buildingType == _type;
		if (!bOfType && Button->IsVisible())
		{
			Button->SetVisibility(ESlateVisibility::Collapsed);
		}
		else if (bOfType && !Button->IsVisible())
		{
			Button->SetVisibility(ESlateVisibility::Visible);
		}
	}
}

void UBuildingUI_CPP::ResetFilterBuildingButtons()
{
	if (!buttonsPanel)
	{
		return;
	}
	for (UWidget* Child : buttonsPanel->GetAllChildren())
	{
		// Takes children of any class, so it also reaches those behind the child at which a filter
		// stops.
		if (Child && !Child->IsVisible())
		{
			Child->SetVisibility(ESlateVisibility::Visible);
		}
	}
}
