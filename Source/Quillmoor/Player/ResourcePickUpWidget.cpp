#include "Player/ResourcePickUpWidget.h"

void UResourcePickUpWidget::NativeConstruct()
{
	// The content's own Construct is deliberately not raised: BP_Init is the entry's one start-up event.
	BP_Init();
}
