#include "BaseDefence/BuildingUIButton_CPP.h"

#include "BaseDefence/Builder.h"
#include "Components/Button.h"
#include "Components/Image.h"
#include "Kismet/GameplayStatics.h"

void UBuildingUIButton_CPP::NativeConstruct()
{
	Super::NativeConstruct();
	// Constructed again each time the menu is shown, and the content may have bound the click itself: bind once.
	if (BuildingBt && !BuildingBt->OnClicked.IsBound())
	{
		BuildingBt->OnClicked.AddDynamic(this, &UBuildingUIButton_CPP::OnClick);
	}
}

void UBuildingUIButton_CPP::InitButton(FString _name, int32 _id, EBuildingCategory _type, UTexture2D* _img)
{
	buildingName = _name;
	buildingId = _id;
	buildingType = _type;
	if (BuildingImg)
	{
		BuildingImg->SetBrushFromTexture(_img);
	}
}

void UBuildingUIButton_CPP::OnClick()
{
	TArray<AActor*> Builders;
	UGameplayStatics::GetAllActorsOfClass(this, ABuilder::StaticClass(), Builders);
	if (Builders.Num() == 0)
	{
		BT_ActionBtn();
		return;
	}
	ABuilder* Builder = Cast<ABuilder>(Builders[0]);
	if (!Builder)
	{
		return;
	}
	// Only the index: the builder's own selection routine reads it when it next builds.
	Builder->currentBuildingIndex = buildingId;
	BT_ActionBtn();
}
