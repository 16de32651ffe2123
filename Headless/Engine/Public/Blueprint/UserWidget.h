#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Layout/Geometry.h"
#include "Templates/SubclassOf.h"
#include <type_traits>
#include "UserWidget.generated.h"

class APlayerController;
class FProperty;
class UWidgetTree;
class UWorld;

// A widget made from a (content) class with CreateWidget and shown with AddToViewport. CreateWidget builds its
// layout (the content class's, see Headless::SetWidgetLayout) and binds the named widgets of it to the properties
// of the same name marked meta = (BindWidget) or meta = (BindWidgetOptional), when the widget fits the property's
// type. A layout that lacks a BindWidget property's widget, or whose widget of a marked property's name has
// another type, is refused: CreateWidget logs the error and returns null. Every AddToViewport, and every addition to a
// constructed panel, constructs it with its layout (the layout's nested user widgets first, then NativeConstruct,
// which raises the content's Construct); RemoveFromParent destructs it (NativeDestruct, Destruct). While it is
// constructed, visible and in the viewport it ticks every frame, also while the game is paused.
UCLASS(Abstract, Blueprintable)
class UUserWidget : public UWidget
{
	GENERATED_BODY()

public:
	~UUserWidget() override;

	UPROPERTY(Transient)
	UWidgetTree* WidgetTree = nullptr;

	UWorld* GetWorld() const override { return OwningWorld; }

	UFUNCTION(BlueprintCallable, Category = "User Interface|Viewport")
	void AddToViewport(int32 ZOrder = 0);
	UFUNCTION(BlueprintCallable, Category = "User Interface|Viewport")
	bool AddToPlayerScreen(int32 ZOrder = 0);
	void RemoveFromParent() override;
	UFUNCTION(BlueprintCallable, Category = "User Interface|Viewport")
	bool IsInViewport() const { return bInViewport; }

	// A widget of the layout by name; null when there is none.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	UWidget* GetWidgetFromName(const FName& Name) const;

	// A widget made for a world or game instance belongs to the first local player, as the engine's does.
	UFUNCTION(BlueprintCallable, Category = "Player")
	APlayerController* GetOwningPlayer() const;
	void SetOwningPlayer(APlayerController* LocalPlayerController) { OwningPlayer = LocalPlayerController; }

	// What CreateWidget runs once the object exists: the layout and its bindings, then NativeOnInitialized, which
	// raises OnInitialized. False when already initialised or when the bindings refuse the layout.
	virtual bool Initialize();

	virtual void NativeTick(const FGeometry& MyGeometry, float InDeltaTime);

	// Headless: the world's widget pass. Constructed, visible widgets in the world's viewport, in the order they
	// were added. Into the caller's list, which the pass keeps from frame to frame.
	static void GetTickableViewportWidgets(const UWorld* World, TArray<UUserWidget*>& OutWidgets);
	// Headless: what CreateWidget makes; null for a null class or one that is not a user widget.
	static UUserWidget* CreateWidgetInstance(UObject* OwningObject, APlayerController* InOwningPlayer, UClass* UserWidgetClass, FName WidgetName);

protected:
	virtual void NativeOnInitialized();
	virtual void NativeConstruct();
	virtual void NativeDestruct();

	void ConstructChildSlateWidgets() override;
	void ReleaseChildSlateResources() override;
	void OnWidgetRebuilt() override;
	void OnSlateReleased() override;

	UFUNCTION(BlueprintImplementableEvent, Category = "User Interface")
	void OnInitialized();
	UFUNCTION(BlueprintImplementableEvent, Category = "User Interface")
	void Construct();
	UFUNCTION(BlueprintImplementableEvent, Category = "User Interface")
	void Destruct();
	// Raised only when the content class has one, as the engine ticks script only where it exists.
	UFUNCTION(BlueprintImplementableEvent, Category = "User Interface")
	void Tick(FGeometry MyGeometry, float InDeltaTime);

private:
	bool HasScriptTick() const;
	// True when a content class gave the layout.
	bool BuildContentLayout();
	// False when a binding refuses the layout, which then makes no widget.
	bool BindNamedWidgets(bool bHasLayout);
	bool BindWidgetProperty(const FProperty& Property, bool bHasLayout);

	UWorld* OwningWorld = nullptr;
	APlayerController* OwningPlayer = nullptr;
	int32 ViewportZOrder = 0;
	bool bInViewport = false;
	bool bInitialized = false;
};

// OwningObject is a player controller (the owning player), a world or game instance (the first local player's), or
// a widget (its owning player).
template <typename WidgetT = UUserWidget, typename OwnerT = UObject>
WidgetT* CreateWidget(OwnerT* OwningObject, TSubclassOf<UUserWidget> UserWidgetClass = WidgetT::StaticClass(), FName WidgetName = NAME_None)
{
	static_assert(std::is_base_of_v<UUserWidget, WidgetT>, "CreateWidget can only be used to create UserWidget instances.");
	APlayerController* OwningPlayer = nullptr;
	if constexpr (std::is_base_of_v<APlayerController, OwnerT>)
	{
		OwningPlayer = OwningObject;
	}
	return Cast<WidgetT>(UUserWidget::CreateWidgetInstance(OwningObject, OwningPlayer, UserWidgetClass.Get(), WidgetName));
}
