/*
 * Counts close clicks through a handler attached at initialization, and records a construction
 * that leaves out the inherited one.
 */
#include "WidgetPanelTestTypes.h"

#include "Components/Button.h"
#include "WorldTestTypes.h"

void UPanelTestWidget::HandleCloseClicked()
{
	++CloseClicks;
}

void UPanelTestWidget::NativeOnInitialized()
{
	Super::NativeOnInitialized();
	// Null when the widget is created from the native class, which has no layout to bind from.
	if (CloseButton)
	{
		CloseButton->OnClicked.AddDynamic(this, &UPanelTestWidget::HandleCloseClicked);
	}
}

void UQuietTestWidget::NativeConstruct()
{
	WorldTest::Record("NativeConstruct " + std::string(*GetName()) + " without Super");
}
