// The player's content character with an inventory and its content widgets (a wrap box, weight text and bar; an
// entry with a count text and an icon), possessed by the player, with the inventory's delegates recorded.
#pragma once

#include "CoreMinimal.h"
#include "Blueprint/WidgetTree.h"
#include "Components/CanvasPanel.h"
#include "Components/Image.h"
#include "Components/ProgressBar.h"
#include "Components/TextBlock.h"
#include "Components/WrapBox.h"
#include "HeadlessTest.h"
#include "Player/InventoryComponent.h"
#include "Player/InventoryUI_CPP.h"
#include "Player/MainCharacter.h"
#include "Player/ResourcePickUpWidget.h"
#include "PlayerFixture.h"
#include <cstdio>
#include <functional>
#include <string>

namespace Headless::Testing
{
	using FResourceMap = TMap<EResources, int32>;

	class FInventoryFixture : public FPlayerFixture
	{
	protected:
		void SetUp() override
		{
			FPlayerFixture::SetUp();
			EntryClass.Layout([](UWidgetTree* Tree)
			{
				UCanvasPanel* Root = Tree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), TEXT("Root"));
				Tree->RootWidget = Root;
				Root->AddChildToCanvas(Tree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), TEXT("CurStackTxt")));
				Root->AddChildToCanvas(Tree->ConstructWidget<UImage>(UImage::StaticClass(), TEXT("ItemIcon")));
			});
			InventoryClass.Layout([](UWidgetTree* Tree)
			{
				UCanvasPanel* Root = Tree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), TEXT("Root"));
				Tree->RootWidget = Root;
				Root->AddChildToCanvas(Tree->ConstructWidget<UWrapBox>(UWrapBox::StaticClass(), TEXT("InventoryBox")));
				Root->AddChildToCanvas(Tree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), TEXT("WeightText")));
				Root->AddChildToCanvas(Tree->ConstructWidget<UProgressBar>(UProgressBar::StaticClass(), TEXT("WeightBar")));
			});
			UClass* Entry = EntryClass;
			InventoryClass.Defaults([Entry](UInventoryUI_CPP* Self) { Self->resourcePickUp = Entry; });
		}

		// The content's character: its weight limit and inventory widget class (none to leave the widget out).
		void StartWithPlayer(int32 MaxWeight, UClass* WidgetClass, bool bPossess = true)
		{
			TContentClass<AMainCharacter> PlayerClass(TEXT("BP_Player"));
			PlayerClass.Defaults([MaxWeight, WidgetClass](AMainCharacter* Self)
			{
				Self->InventoryComponent->maxWeight = MaxWeight;
				Self->InventoryComponent->inventory = WidgetClass;
			});
			Player = Spawn<AMainCharacter>(PlayerClass);
			if (bPossess)
			{
				PossessByPlayer(Player);
			}
			Inventory = Player->InventoryComponent;
			Widget = Inventory->inventoryWidget;
			Record(Inventory->OnAddResource, "OnAddResource");
			Record(Inventory->OnAddResourceWeight, "OnAddResourceWeight");
			Record(Inventory->OnInventoryOpen, "OnInventoryOpen");
			ClearLog();
			StartTime = World->GetTimeSeconds();
		}

		// Frames until this long after the start (or the last MarkTime), then a step line naming the moment.
		void TickTo(double Seconds)
		{
			TickSeconds(StartTime + Seconds - World->GetTimeSeconds());
			char Text[32];
			std::snprintf(Text, sizeof(Text), "%.2f s", Seconds);
			LogStep(Text);
		}

		void MarkTime()
		{
			StartTime = World->GetTimeSeconds();
		}

		// Adds whole and lets the announcement and the clearing pass, so the next call opens a new window.
		void Carry(const FResourceMap& Resources)
		{
			Inventory->AddResources(Resources);
			TickSeconds(1.0);
			ClearLog();
			MarkTime();
		}

		// The box's entries in order, as "kind count 'text'".
		FLines DescribeBox() const
		{
			FLines Lines;
			for (UWidget* Child : Widget->InventoryBox->GetAllChildren())
			{
				const UResourcePickUpWidget* Entry = Cast<UResourcePickUpWidget>(Child);
				Lines.push_back(DescribeValue(Entry->eResource) + " " + std::to_string(Entry->CurStack) + " '" +
					std::string(*Entry->CurStackTxt->GetText().ToString()) + "'");
			}
			return Lines;
		}

		TContentClass<UResourcePickUpWidget> EntryClass{TEXT("WBP_ResourcePickUp")};
		TContentClass<UInventoryUI_CPP> InventoryClass{TEXT("WBP_Inventory")};
		AMainCharacter* Player = nullptr;
		UInventoryComponent* Inventory = nullptr;
		UInventoryUI_CPP* Widget = nullptr;
		double StartTime = 0.0;
	};
}
