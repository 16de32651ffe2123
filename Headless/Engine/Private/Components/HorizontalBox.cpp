/*
 * GetSlotClass supplies the horizontal box slot type to which AddChildToHorizontalBox casts the
 * result of AddChild.
 */
#include "Components/HorizontalBox.h"

#include "Components/HorizontalBoxSlot.h"

UHorizontalBoxSlot* UHorizontalBox::AddChildToHorizontalBox(UWidget* Content)
{
	return Cast<UHorizontalBoxSlot>(AddChild(Content));
}

UClass* UHorizontalBox::GetSlotClass() const
{
	return UHorizontalBoxSlot::StaticClass();
}
