#include "Blueprint/UserWidget.h"

#include "Blueprint/WidgetTree.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"

DEFINE_LOG_CATEGORY_STATIC(LogUMG, Log, All);

namespace
{
	// The viewport of every world, in the order widgets were added. A widget leaves it when it is removed or
	// when its object is destroyed, so nothing here outlives its widget.
	TArray<UUserWidget*>& GetViewportWidgets()
	{
		static TArray<UUserWidget*> ViewportWidgets;
		return ViewportWidgets;
	}
}

UUserWidget::~UUserWidget()
{
	GetViewportWidgets().Remove(this);
}

UUserWidget* UUserWidget::CreateWidgetInstance(UObject* OwningObject, APlayerController* InOwningPlayer, UClass* UserWidgetClass,
											   FName WidgetName)
{
	if (!UserWidgetClass || !UserWidgetClass->IsChildOf(UUserWidget::StaticClass()))
	{
		UE_LOG(LogUMG, Warning, TEXT("CreateWidget called with a null class or one that is not a user widget"));
		return nullptr;
	}
	if (!OwningObject)
	{
		UE_LOG(LogUMG, Warning, TEXT("CreateWidget called with a null owning object"));
		return nullptr;
	}
	UUserWidget* Widget = NewObject<UUserWidget>(OwningObject, UserWidgetClass, WidgetName);
	Widget->OwningWorld = OwningObject->GetWorld();
	Widget->OwningPlayer = InOwningPlayer;
	if (const UUserWidget* OwningWidget = Cast<UUserWidget>(OwningObject))
	{
		Widget->OwningPlayer = InOwningPlayer ? InOwningPlayer : OwningWidget->GetOwningPlayer();
	}
	Widget->Initialize();
	return Widget;
}

APlayerController* UUserWidget::GetOwningPlayer() const
{
	return OwningPlayer ? OwningPlayer : UGameplayStatics::GetPlayerController(OwningWorld, 0);
}

bool UUserWidget::Initialize()
{
	if (bInitialized)
	{
		return false;
	}
	bInitialized = true;
	// The layout's named widgets bind to the properties of the same name here, once layouts hold widgets.
	if (!WidgetTree)
	{
		WidgetTree = NewObject<UWidgetTree>(this, UWidgetTree::StaticClass(), FName(TEXT("WidgetTree")));
	}
	NativeOnInitialized();
	return true;
}

void UUserWidget::NativeOnInitialized()
{
	OnInitialized();
}

// ---- Viewport ----------------------------------------------------------------------------------------------------

void UUserWidget::AddToViewport(int32 ZOrder)
{
	if (bInViewport)
	{
		UE_LOG(LogUMG, Warning, TEXT("The widget '%s' was already added to the screen."), *GetClass()->GetName());
		return;
	}
	bInViewport = true;
	ViewportZOrder = ZOrder;
	GetViewportWidgets().Add(this);
	SetConstructed(true);
	NativeConstruct();
}

bool UUserWidget::AddToPlayerScreen(int32 ZOrder)
{
	if (bInViewport)
	{
		return false;
	}
	AddToViewport(ZOrder);
	return true;
}

void UUserWidget::RemoveFromParent()
{
	if (!bInViewport)
	{
		Super::RemoveFromParent();
		return;
	}
	bInViewport = false;
	GetViewportWidgets().Remove(this);
	SetConstructed(false);
	NativeDestruct();
}

void UUserWidget::NativeConstruct()
{
	Construct();
}

void UUserWidget::NativeDestruct()
{
	Destruct();
}

void UUserWidget::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
	if (HasScriptTick())
	{
		Tick(MyGeometry, InDeltaTime);
	}
}

bool UUserWidget::HasScriptTick() const
{
	static const FName NAME_Tick(TEXT("Tick"));
	return GetClass()->FindScriptOverride(NAME_Tick) != nullptr;
}

TArray<UUserWidget*> UUserWidget::GetTickableViewportWidgets(const UWorld* World)
{
	TArray<UUserWidget*> Tickable;
	for (UUserWidget* Widget : GetViewportWidgets())
	{
		if (IsValid(Widget) && Widget->OwningWorld == World && Widget->IsVisible())
		{
			Tickable.Add(Widget);
		}
	}
	return Tickable;
}
