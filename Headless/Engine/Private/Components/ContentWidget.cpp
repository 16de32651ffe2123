/*
 * Clears the old child first, so new content replaces it.
 */
#include "Components/ContentWidget.h"

UPanelSlot* UContentWidget::SetContent(UWidget* Content)
{
	ClearChildren();
	return AddChild(Content);
}
