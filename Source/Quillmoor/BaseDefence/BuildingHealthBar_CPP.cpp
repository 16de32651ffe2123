#include "BaseDefence/BuildingHealthBar_CPP.h"

#include "Components/ProgressBar.h"

void UBuildingHealthBar_CPP::NativeConstruct()
{
	Super::NativeConstruct();
}

void UBuildingHealthBar_CPP::UpdateHealthBar(float fillAmout)
{
	if (!progressBar)
	{
		return;
	}
	progressBar->SetPercent(fillAmout);
	// A NaN fill is not below 1 and hides the bar, as a full one does.
	progressBar->SetVisibility(progressBar->GetPercent() < 1.f ? ESlateVisibility::Visible : ESlateVisibility::Hidden);
}
