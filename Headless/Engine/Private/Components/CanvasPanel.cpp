/*
 * GetSlotClass supplies the canvas slot type to which AddChildToCanvas casts the result of
 * AddChild.
 */
#include "Components/CanvasPanel.h"

#include "Components/CanvasPanelSlot.h"

UCanvasPanelSlot* UCanvasPanel::AddChildToCanvas(UWidget* Content)
{
	return Cast<UCanvasPanelSlot>(AddChild(Content));
}

UClass* UCanvasPanel::GetSlotClass() const
{
	return UCanvasPanelSlot::StaticClass();
}
