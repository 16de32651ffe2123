/*
 * Names UWrapBoxSlot as the slot class and casts AddChild's result to it.
 */
#include "Components/WrapBox.h"

#include "Components/WrapBoxSlot.h"

UWrapBoxSlot* UWrapBox::AddChildToWrapBox(UWidget* Content)
{
	return Cast<UWrapBoxSlot>(AddChild(Content));
}

UClass* UWrapBox::GetSlotClass() const
{
	return UWrapBoxSlot::StaticClass();
}
