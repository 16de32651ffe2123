// The player's weight-limited store of resources: counts and fixed unit weights, the inventory widget it shows
// and hides, the adds that announce themselves to that widget a moment later, and the removal of costs.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Components/SlateWrapperTypes.h"
#include "Engine/TimerHandle.h"
#include "Player/ResourceBag_CPP.h"
#include "Player/ResourceTypes.h"
#include "Templates/SubclassOf.h"
#include "TimerManager.h"
#include "InventoryComponent.generated.h"

class AActor;
class AMainCharacter;
class UInventoryUI_CPP;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FResourceChange, EResources, resource, int32, curStack);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FWeightChange, int32, _cur, int32, _max);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOpenInventory, bool, _isOpen);

UCLASS(ClassGroup = (Custom), meta = (BlueprintSpawnableComponent))
class QUILLMOOR_API UInventoryComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UInventoryComponent();

	// Every real kind, from the start: nothing adds or removes keys, so lookups never miss.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TMap<EResources, int32> resources;

	UPROPERTY(VisibleAnywhere)
	TMap<EResources, int32> resourcesWeigth;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 maxWeight = 0;

	// The running weight; the whole-fit test recomputes it from the counts instead.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 totalWeight = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bInventoryOpen = false;

	// What does not fit is dropped in a bag of this class at the source actor.
	UPROPERTY(EditAnywhere)
	TSubclassOf<AResourceBag_CPP> resourceBag;

	UPROPERTY(BlueprintAssignable)
	FResourceChange OnAddResource;

	UPROPERTY(BlueprintAssignable)
	FWeightChange OnAddResourceWeight;

	UPROPERTY(BlueprintAssignable)
	FOpenInventory OnInventoryOpen;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<AMainCharacter> pCharacter = nullptr;

	UPROPERTY(EditAnywhere)
	TSubclassOf<UInventoryUI_CPP> inventory;

	UPROPERTY()
	TObjectPtr<UInventoryUI_CPP> inventoryWidget = nullptr;

	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	int32 GetCurrentWeight();
	float GetWeightRatio();

	// The "OpenInventory" action.
	void OpenInventory();

	// What did not fit comes back (kinds with units left only); several kinds at once ignore the limit.
	TMap<EResources, int32> AddResources(TMap<EResources, int32> _resources);
	void AddResourcesOrSpawnBag(TMap<EResources, int32> _resources, AActor* _source);

	UFUNCTION(BlueprintCallable)
	bool HasEnoughResources(TMap<EResources, int32> _resources);

	UFUNCTION(BlueprintCallable)
	void RemoveResources(TMap<EResources, int32> _resources);

protected:
	virtual void BeginPlay() override;

private:
	UFUNCTION()
	void AddToStack(int32 qtity, EResources resource, bool haveManyItem);

	UFUNCTION()
	void ClearStack();

	int32 stackAddCount = 0;
	int32 stackQuantity = 0;
	EResources stackResource = EResources::Res_Acacia;
	FTimerHandle addToStackTimer;
	FTimerHandle clearStackTimer;
	FTimerDelegate addToStackDelegate;

	// Units of whole single-kind adds still to be announced, per kind in the order first added. The window's
	// announcement names each kind with its own units, so a kind never borrows another's announcement.
	TArray<TPair<EResources, int32>> PendingStack;
	// Units of several-kinds adds whose announcement timers have not fired yet, per kind. Each timer announces
	// its own payload; this only tells a removal what the widget is still going to hear.
	TMap<EResources, int32> ManyKindsDue;

	static void ShowMessage(const FString& Text);
	static void ReportLostResources(const TMap<EResources, int32>& _lost, const AActor* _source);
	bool IsRealResource(EResources _resource) const;
	TMap<EResources, int32> WithoutUnknownKinds(const TMap<EResources, int32>& _resources) const;

	void AddSeveralKinds(const TMap<EResources, int32>& _resources);
	TMap<EResources, int32> AddOneKind(EResources _resource, int32 _count);
	void AddUnit(EResources _resource, int32 _count);
	void CollectInStack(EResources _resource, int32 _count);
	void OpenStackWindow();
	void ScheduleStackAnnouncement();
	void Announce(EResources _resource, int32 _count);
	int32 GetUnitsStillToAnnounce(EResources _resource) const;
	void ShowRemovalInWidget(EResources _resource);
	void SetWidgetVisibility(ESlateVisibility _visibility);
};
