#include "BaseDefence/WorkbenchRange.h"

#include "BaseDefence/Builder.h"
#include "BaseDefence/BuildingUI_CPP.h"
#include "Kismet/GameplayStatics.h"
#include "Player/MainCharacter.h"

namespace WorkbenchRange
{
	void MarkPlayerIfInRange(const AActor* Workbench, float Range, AActor* Player)
	{
		const float Distance = float(FVector::Dist(Player->GetActorLocation(), Workbench->GetActorLocation()));
		if (Distance > Range)
		{
			return;
		}
		AMainCharacter* Character = Cast<AMainCharacter>(Player);
		if (!Character)
		{
			return;
		}
		Character->inWorkbenchRange = true;
		// The menu follows the mark; a level without a builder or a menu still gets the mark.
		ABuilder* Builder = Cast<ABuilder>(UGameplayStatics::GetActorOfClass(Workbench, ABuilder::StaticClass()));
		if (Builder && Builder->building_UI)
		{
			Builder->building_UI->ToggleButtons(Character->inWorkbenchRange);
		}
	}
}
