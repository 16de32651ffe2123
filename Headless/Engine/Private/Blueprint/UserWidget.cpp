#include "Blueprint/UserWidget.h"

#include "Blueprint/WidgetTree.h"
#include "Engine/World.h"
#include "Headless/ContentClass.h"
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
	// A widget of a layout is owned by the tree of its user widget.
	const UWidgetTree* OwningTree = Cast<UWidgetTree>(OwningObject);
	const UUserWidget* OwningWidget = OwningTree ? Cast<UUserWidget>(OwningTree->GetOuter()) : Cast<UUserWidget>(OwningObject);
	if (OwningWidget)
	{
		Widget->OwningPlayer = InOwningPlayer ? InOwningPlayer : OwningWidget->GetOwningPlayer();
	}
	if (!Widget->Initialize())
	{
		// A layout the widget compiler would refuse never makes a widget.
		Widget->MarkAsGarbage();
		return nullptr;
	}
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
	if (!WidgetTree)
	{
		WidgetTree = NewObject<UWidgetTree>(this, UWidgetTree::StaticClass(), FName(TEXT("WidgetTree")));
	}
	const bool bHasLayout = BuildContentLayout();
	// Before NativeOnInitialized, so native code finds its bound widgets there (to bind OnClicked, say).
	if (!BindNamedWidgets(bHasLayout))
	{
		return false;
	}
	NativeOnInitialized();
	return true;
}

bool UUserWidget::BuildContentLayout()
{
	// The nearest content class with a layout gives it, as a Blueprint child shows its parent's designer tree
	// unless it has its own.
	for (UClass* Class = GetClass(); Class && !Class->IsNative(); Class = Class->GetSuperClass())
	{
		const Headless::FContentClassData* Data = Class->GetContentData();
		if (Data && Data->WidgetLayout)
		{
			Data->WidgetLayout(WidgetTree);
			return true;
		}
	}
	return false;
}

bool UUserWidget::BindNamedWidgets(bool bHasLayout)
{
	// Only properties marked BindWidget or BindWidgetOptional take a layout's widget of their name: in the editor
	// a layout element named like a plain property is a name conflict. A class without a layout of its own (a
	// native class made directly) leaves them all null.
	for (const UClass* Class = GetClass(); Class; Class = Class->GetSuperClass())
	{
		for (const FProperty* Property : Class->GetOwnProperties())
		{
			if (!BindWidgetProperty(*Property, bHasLayout))
			{
				return false;
			}
		}
	}
	return true;
}

bool UUserWidget::BindWidgetProperty(const FProperty& Property, bool bHasLayout)
{
	const bool bOptional = Property.HasMetaData(TEXT("BindWidgetOptional")) ||
						   (Property.HasMetaData(TEXT("BindWidget")) && Property.GetMetaData(TEXT("OptionalWidget")) == TEXT("true"));
	if (!bOptional && !Property.HasMetaData(TEXT("BindWidget")))
	{
		return true;
	}
	const UClass* Expected = Property.GetPropertyClass();
	const FString ExpectedName = Expected ? Expected->GetName() : FString(TEXT("widget"));
	UWidget* Widget = WidgetTree->FindWidget(Property.GetFName());
	if (!Widget)
	{
		if (bOptional || !bHasLayout)
		{
			return true;
		}
		UE_LOG(LogUMG, Error,
			   TEXT("%s: a required widget binding \"%s\" of type %s was not found in its layout; the widget is not created"),
			   *GetClass()->GetName(), *Property.GetName(), *ExpectedName);
		return false;
	}
	if (Property.GetKind() == Headless::EPropertyKind::Object && Property.SetObjectValue(this, Widget))
	{
		return true;
	}
	UE_LOG(LogUMG, Error, TEXT("%s: the widget \"%s\" of its layout is of type %s, but its binding expects %s; the widget is not created"),
		   *GetClass()->GetName(), *Property.GetName(), *Widget->GetClass()->GetName(), *ExpectedName);
	return false;
}

UWidget* UUserWidget::GetWidgetFromName(const FName& Name) const
{
	return WidgetTree ? WidgetTree->FindWidget(Name) : nullptr;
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
	if (GetParent())
	{
		UE_LOG(LogUMG, Warning, TEXT("The widget '%s' already has a parent widget. It can't also be added to the viewport!"),
			   *GetClass()->GetName());
		return;
	}
	bInViewport = true;
	ViewportZOrder = ZOrder;
	GetViewportWidgets().Add(this);
	ConstructSlateWidget();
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
	ReleaseSlateResources(true);
}

void UUserWidget::ConstructChildSlateWidgets()
{
	if (WidgetTree && WidgetTree->RootWidget)
	{
		WidgetTree->RootWidget->ConstructSlateWidget();
	}
}

void UUserWidget::ReleaseChildSlateResources()
{
	if (WidgetTree && WidgetTree->RootWidget)
	{
		WidgetTree->RootWidget->ReleaseSlateResources(true);
	}
}

void UUserWidget::OnWidgetRebuilt()
{
	NativeConstruct();
}

void UUserWidget::OnSlateReleased()
{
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

void UUserWidget::GetTickableViewportWidgets(const UWorld* World, TArray<UUserWidget*>& OutWidgets)
{
	OutWidgets.Reset();
	for (UUserWidget* Widget : GetViewportWidgets())
	{
		if (IsValid(Widget) && Widget->OwningWorld == World && Widget->IsVisible())
		{
			OutWidgets.Add(Widget);
		}
	}
}
