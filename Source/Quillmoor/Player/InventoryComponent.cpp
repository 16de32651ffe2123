#include "Player/InventoryComponent.h"

#include "Blueprint/UserWidget.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "Player/InventoryUI_CPP.h"
#include "Player/MainCharacter.h"
#include "Player/ResourceBag_CPP.h"

namespace
{
	const float StackAnnouncementDelay = 0.3f;
	const float StackClearDelay = 0.7f;
	// Each further kind of a several-kinds add is announced this much later than the one before.
	const float SeveralKindsStagger = 0.5f;
}

UInventoryComponent::UInventoryComponent()
{
	PrimaryComponentTick.bCanEverTick = true;

	for (uint8 Kind = uint8(EResources::Res_Acacia); Kind < uint8(EResources::Res_NONE); ++Kind)
	{
		const EResources Resource = EResources(Kind);
		resources.Add(Resource, 0);
		resourcesWeigth.Add(Resource, Resource == EResources::Res_Stone ? 2 : 1);
	}
}

void UInventoryComponent::BeginPlay()
{
	Super::BeginPlay();

	UClass* WidgetClass = inventory.Get();
	const bool bHasWidgetClass = WidgetClass && WidgetClass->IsChildOf(UInventoryUI_CPP::StaticClass());
	if (bHasWidgetClass)
	{
		inventoryWidget = CreateWidget<UInventoryUI_CPP>(GetWorld(), WidgetClass, FName(TEXT("Inventory")));
	}
	pCharacter = Cast<AMainCharacter>(UGameplayStatics::GetPlayerCharacter(this, 0));
	if (!inventoryWidget)
	{
		// The counts still work; only their display is missing.
		ShowMessage(bHasWidgetClass ? TEXT("InventoryComponent : the inventory widget could not be created, the inventory is not shown")
									: TEXT("InventoryComponent : no inventory widget class, the inventory is not shown"));
		return;
	}
	inventoryWidget->AddToViewport(0);
	inventoryWidget->SetVisibility(ESlateVisibility::Hidden);
}

void UInventoryComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
}

void UInventoryComponent::ShowMessage(const FString& Text)
{
	if (GEngine)
	{
		GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Purple, Text);
	}
}

int32 UInventoryComponent::GetCurrentWeight()
{
	int32 Weight = 0;
	for (const TPair<EResources, int32>& Entry : resources)
	{
		Weight += resourcesWeigth.FindRef(Entry.Key) * Entry.Value;
	}
	return Weight;
}

float UInventoryComponent::GetWeightRatio()
{
	// Without a limit nothing more can be carried: full, and a number the bar can show.
	if (maxWeight <= 0)
	{
		return 1.f;
	}
	return float(totalWeight) / float(maxWeight);
}

void UInventoryComponent::OpenInventory()
{
	OnInventoryOpen.Broadcast(bInventoryOpen);
	if (!bInventoryOpen)
	{
		SetWidgetVisibility(ESlateVisibility::Visible);
		bInventoryOpen = true;
		return;
	}
	bInventoryOpen = false;
	SetWidgetVisibility(ESlateVisibility::Hidden);
}

void UInventoryComponent::SetWidgetVisibility(ESlateVisibility _visibility)
{
	if (inventoryWidget)
	{
		inventoryWidget->SetVisibility(_visibility);
	}
}

bool UInventoryComponent::IsRealResource(EResources _resource) const
{
	return resources.Contains(_resource);
}

TMap<EResources, int32> UInventoryComponent::WithoutUnknownKinds(const TMap<EResources, int32>& _resources) const
{
	TMap<EResources, int32> Known;
	for (const TPair<EResources, int32>& Entry : _resources)
	{
		if (!IsRealResource(Entry.Key))
		{
			// Not a resource at all, so nothing real is dropped; the rest of the map still counts.
			ShowMessage(FString::Printf(TEXT("InventoryComponent : resource kind %d is not a resource, ignored"), int32(Entry.Key)));
			continue;
		}
		Known.Add(Entry.Key, Entry.Value);
	}
	return Known;
}

TMap<EResources, int32> UInventoryComponent::AddResources(TMap<EResources, int32> _resources)
{
	++stackAddCount;
	const TMap<EResources, int32> Known = WithoutUnknownKinds(_resources);
	if (Known.Num() >= 2)
	{
		AddSeveralKinds(Known);
		return TMap<EResources, int32>();
	}

	TMap<EResources, int32> NotAdded;
	for (const TPair<EResources, int32>& Entry : Known)
	{
		NotAdded = AddOneKind(Entry.Key, Entry.Value);
	}
	if (stackAddCount == 1)
	{
		OpenStackWindow();
	}
	else
	{
		// A whole add after the window's announcement, or while a several-kinds call holds the stack open.
		ScheduleStackAnnouncement();
	}
	return NotAdded;
}

void UInventoryComponent::AddSeveralKinds(const TMap<EResources, int32>& _resources)
{
	FTimerManager& TimerManager = GetWorld()->GetTimerManager();
	int32 Index = 0;
	for (const TPair<EResources, int32>& Entry : _resources)
	{
		AddUnit(Entry.Key, Entry.Value);
		ShowMessage(FString::Printf(TEXT("value = %d"), Entry.Value));
		ManyKindsDue.FindOrAdd(Entry.Key) += Entry.Value;

		// Each kind gets its own moment on screen; these handles are not kept, so they cannot be cancelled.
		addToStackDelegate.BindUFunction(this, FName(TEXT("AddToStack")), Entry.Value, Entry.Key, true);
		FTimerHandle AnnouncementTimer;
		TimerManager.SetTimer(AnnouncementTimer, addToStackDelegate, StackAnnouncementDelay + SeveralKindsStagger * Index, false, -1.f);
		TimerManager.SetTimer(clearStackTimer, this, &UInventoryComponent::ClearStack, StackClearDelay, false, -1.f);
		++Index;
	}
}

TMap<EResources, int32> UInventoryComponent::AddOneKind(EResources _resource, int32 _count)
{
	const int32 UnitWeight = resourcesWeigth.FindRef(_resource);
	TMap<EResources, int32> NotAdded;
	if (GetCurrentWeight() + _count * UnitWeight <= maxWeight)
	{
		stackResource = _resource;
		stackQuantity += _count;
		AddUnit(_resource, _count);
		CollectInStack(_resource, _count);
		return NotAdded;
	}
	if (_count <= 0)
	{
		return NotAdded;
	}

	int32 Added = 0;
	for (int32 Remaining = _count; Remaining > 0; --Remaining)
	{
		if (totalWeight + UnitWeight > maxWeight)
		{
			// Told at once, not through the stack: the player sees what fitted, possibly nothing.
			OnAddResourceWeight.Broadcast(totalWeight, maxWeight);
			OnAddResource.Broadcast(_resource, Added);
			NotAdded.Add(_resource, Remaining);
			return NotAdded;
		}
		AddUnit(_resource, 1);
		++Added;
	}
	return NotAdded;
}

void UInventoryComponent::AddUnit(EResources _resource, int32 _count)
{
	resources.FindOrAdd(_resource) += _count;
	totalWeight += resourcesWeigth.FindRef(_resource) * _count;
}

void UInventoryComponent::CollectInStack(EResources _resource, int32 _count)
{
	for (TPair<EResources, int32>& Pending : PendingStack)
	{
		if (Pending.Key == _resource)
		{
			Pending.Value += _count;
			return;
		}
	}
	PendingStack.Add(TPair<EResources, int32>(_resource, _count));
}

void UInventoryComponent::OpenStackWindow()
{
	FTimerManager& TimerManager = GetWorld()->GetTimerManager();
	// An announcement still due from before the clearing keeps its moment; the new units join it.
	if (!TimerManager.IsTimerActive(addToStackTimer))
	{
		addToStackDelegate.BindUFunction(this, FName(TEXT("AddToStack")), stackQuantity, stackResource, false);
		TimerManager.SetTimer(addToStackTimer, addToStackDelegate, StackAnnouncementDelay, false, -1.f);
	}
	TimerManager.SetTimer(clearStackTimer, this, &UInventoryComponent::ClearStack, StackClearDelay, false, -1.f);
}

void UInventoryComponent::ScheduleStackAnnouncement()
{
	FTimerManager& TimerManager = GetWorld()->GetTimerManager();
	if (PendingStack.Num() == 0 || TimerManager.IsTimerActive(addToStackTimer))
	{
		return;
	}
	addToStackDelegate.BindUFunction(this, FName(TEXT("AddToStack")), stackQuantity, stackResource, false);
	TimerManager.SetTimer(addToStackTimer, addToStackDelegate, StackAnnouncementDelay, false, -1.f);
}

void UInventoryComponent::AddToStack(int32 qtity, EResources resource, bool haveManyItem)
{
	if (haveManyItem)
	{
		// This timer's own payload: the kind and units of the add that started it.
		ManyKindsDue.FindOrAdd(resource) -= qtity;
		Announce(resource, qtity);
		return;
	}

	// The window's own payload may name a kind that is not the one added; the collected units say what was.
	// Released before announcing, so that an add made by a listener schedules an announcement of its own.
	GetWorld()->GetTimerManager().ClearTimer(addToStackTimer);
	const TArray<TPair<EResources, int32>> Due = MoveTemp(PendingStack);
	PendingStack.Reset();
	for (const TPair<EResources, int32>& Pending : Due)
	{
		Announce(Pending.Key, Pending.Value);
	}
}

void UInventoryComponent::Announce(EResources _resource, int32 _count)
{
	OnAddResource.Broadcast(_resource, _count);
	OnAddResourceWeight.Broadcast(totalWeight, maxWeight);
}

void UInventoryComponent::ClearStack()
{
	stackAddCount = 0;
	stackQuantity = 0;
	stackResource = EResources::Res_Acacia;
}

void UInventoryComponent::AddResourcesOrSpawnBag(TMap<EResources, int32> _resources, AActor* _source)
{
	const TMap<EResources, int32> NotAdded = AddResources(_resources);
	if (NotAdded.Num() == 0)
	{
		return;
	}
	UClass* BagClass = resourceBag.Get();
	UWorld* World = GetWorld();
	if (!World || !BagClass || !BagClass->IsChildOf(AResourceBag_CPP::StaticClass()))
	{
		ReportLostResources(NotAdded, _source);
		return;
	}
	const FVector Location = _source ? _source->GetActorLocation() : FVector::ZeroVector;
	const FRotator Rotation = _source ? _source->GetActorRotation() : FRotator::ZeroRotator;
	AActor* Spawned = World->SpawnActor(BagClass, &Location, &Rotation);
	if (!Spawned)
	{
		ReportLostResources(NotAdded, _source);
		return;
	}
	// Filled after the spawn: the bag has begun play empty and only then holds the overflow.
	CastChecked<AResourceBag_CPP>(Spawned)->resources = NotAdded;
}

void UInventoryComponent::ReportLostResources(const TMap<EResources, int32>& _lost, const AActor* _source)
{
	int32 LostUnits = 0;
	for (const TPair<EResources, int32>& Entry : _lost)
	{
		LostUnits += Entry.Value;
	}
	ShowMessage(FString::Printf(TEXT("InventoryComponent : inventory full and no bag to drop at %s, %d resources lost"),
								_source ? *_source->GetName() : TEXT("nowhere"), LostUnits));
}

bool UInventoryComponent::HasEnoughResources(TMap<EResources, int32> _resources)
{
	for (const TPair<EResources, int32>& Needed : _resources)
	{
		const int32* Held = resources.Find(Needed.Key);
		if (!Held || *Held < Needed.Value)
		{
			return false;
		}
	}
	return true;
}

void UInventoryComponent::RemoveResources(TMap<EResources, int32> _resources)
{
	for (const TPair<EResources, int32>& Entry : WithoutUnknownKinds(_resources))
	{
		int32& Count = resources.FindOrAdd(Entry.Key);
		Count -= Entry.Value;
		if (Count < 0)
		{
			ShowMessage(TEXT("Too many resources removed : quantity went lower than zero."));
		}
		totalWeight -= resourcesWeigth.FindRef(Entry.Key) * Entry.Value;
		ShowRemovalInWidget(Entry.Key);
	}
	OnAddResourceWeight.Broadcast(totalWeight, maxWeight);
}

int32 UInventoryComponent::GetUnitsStillToAnnounce(EResources _resource) const
{
	int32 Units = ManyKindsDue.FindRef(_resource);
	for (const TPair<EResources, int32>& Pending : PendingStack)
	{
		if (Pending.Key == _resource)
		{
			Units += Pending.Value;
		}
	}
	return Units;
}

void UInventoryComponent::ShowRemovalInWidget(EResources _resource)
{
	if (!inventoryWidget)
	{
		return;
	}
	inventoryWidget->RemovePickUpRessource(_resource);
	// The widget adds every announcement it hears to the kind's entry, so the rebuilt entry leaves out the units
	// whose announcement is still to come: once they are announced, the entry shows the count held.
	const bool bWidgetHearsAnnouncements = OnAddResource.IsAlreadyBound(inventoryWidget.Get(), &UInventoryUI_CPP::OnAddRessourceWidget);
	const int32 StillToAnnounce = bWidgetHearsAnnouncements ? GetUnitsStillToAnnounce(_resource) : 0;
	const int32 Count = resources.FindRef(_resource);
	if (Count > 0 || StillToAnnounce != 0)
	{
		inventoryWidget->OnAddRessourceWidget(_resource, Count - StillToAnnounce);
	}
}
