/*
 * Names UVerticalBoxSlot as the slot class and casts AddChild's result to it.
 */
#include "Components/VerticalBox.h"

#include "Components/VerticalBoxSlot.h"

UVerticalBoxSlot* UVerticalBox::AddChildToVerticalBox(UWidget* Content)
{
	return Cast<UVerticalBoxSlot>(AddChild(Content));
}

UClass* UVerticalBox::GetSlotClass() const
{
	return UVerticalBoxSlot::StaticClass();
}
