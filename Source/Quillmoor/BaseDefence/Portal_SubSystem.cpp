#include "BaseDefence/Portal_SubSystem.h"

#include "BaseDefence/Brackenfell_GI.h"
#include "BaseDefence/PortalCommon_DA.h"

UPortal_SubSystem::UPortal_SubSystem()
{
	// The game instance is the outer from construction on; the class default object has none and keeps null.
	if (const UBrackenfell_GI* GameInstance = Cast<UBrackenfell_GI>(GetGameInstance()))
	{
		portalCommonData = GameInstance->PortalCommonDatas;
	}
}

void UPortal_SubSystem::AssignAction()
{
	onAssignAction.Broadcast();
}
