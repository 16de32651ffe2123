#include "SampleHealthBars.h"

#include "BaseDefence/BuildingHealthBar_CPP.h"
#include "BaseDefence/Building_CPP.h"
#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/CanvasPanel.h"
#include "Components/ProgressBar.h"
#include "Engine/World.h"
#include "Headless/ContentClass.h"
#include "Player/HealthComponent.h"
#include "UObject/ScriptDelegates.h"

namespace
{
	UClass* BarClass = nullptr;
	// The bar over each building that has been hit, for the game in play. Buildings keep their memory until the
	// world is torn down, so a key never names another building.
	TMap<const ABuilding_CPP*, UBuildingHealthBar_CPP*> Bars;

	void Bind(ABuilding_CPP* Building, const TCHAR* Function, bool bDeath)
	{
		FScriptDelegate Binding;
		Binding.BindUFunction(Building, FName(Function));
		UHealthComponent* Health = Building->GetHealthComponent();
		if (bDeath)
		{
			Health->OnDeathDelegate.Add(Binding);
		}
		else
		{
			Health->OnDamageDelegate.Add(Binding);
		}
	}
}

namespace QuillmoorSample
{
	void MakeSampleHealthBars(UWorld* /*World*/)
	{
		Bars.Reset();
		Headless::TContentClass<UBuildingHealthBar_CPP> Bar(TEXT("WBP_BaseHealthBar"));
		Bar.Layout([](UWidgetTree* Tree)
		{
			UCanvasPanel* Root = Tree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), TEXT("Root"));
			Tree->RootWidget = Root;
			Root->AddChildToCanvas(Tree->ConstructWidget<UProgressBar>(UProgressBar::StaticClass(), TEXT("progressBar")));
		});
		BarClass = Bar;
	}

	void BindHealthBar(ABuilding_CPP* Building)
	{
		// Previews stand on the builder's cursor and are never hit; the builder marks what it places active.
		if (!Building || !Building->isActive || !Building->GetHealthComponent())
		{
			return;
		}
		Bind(Building, TEXT("ShowHealthBar"), false);
		Bind(Building, TEXT("HideHealthBar"), true);
	}

	void ShowHealthBar(ABuilding_CPP* Building)
	{
		const UHealthComponent* Health = Building->GetHealthComponent();
		if (!BarClass || !Health)
		{
			return;
		}
		UBuildingHealthBar_CPP*& Bar = Bars.FindOrAdd(Building);
		if (!Bar)
		{
			Bar = CreateWidget<UBuildingHealthBar_CPP>(Building->GetWorld(), BarClass);
			Bar->AddToViewport();
		}
		const float MaxHealth = Health->GetMaxHealth();
		Bar->UpdateHealthBar(MaxHealth > 0.f ? Health->GetHealth() / MaxHealth : 1.f);
	}

	void HideHealthBar(ABuilding_CPP* Building)
	{
		if (UBuildingHealthBar_CPP* const* Bar = Bars.Find(Building))
		{
			(*Bar)->RemoveFromParent();
		}
	}
}
