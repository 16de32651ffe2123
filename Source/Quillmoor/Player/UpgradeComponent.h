// The player's statistic upgrades: how often each statistic was upgraded, what each upgrade adds and costs, and
// whether it is maxed out. The upgrade itself runs in the content.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/DataTable.h"
#include "Player/ResourceTypes.h"
#include "UpgradeComponent.generated.h"

UENUM(BlueprintType)
enum class EStatisticType : uint8
{
	Health,
	Armor,
	Speed,
	Damage,
	Invalid
};

// The answer to an upgrade request, for the widgets.
UENUM(BlueprintType)
enum class EStatisticMessage : uint8
{
	Valid,
	NotEnoughRes,
	NeedUpgrade,
	Invalid
};

// The price of one upgrade.
USTRUCT(BlueprintType)
struct FUpgradeCost : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TMap<EResources, int32> neededResources;
};

UCLASS(ClassGroup = (Custom), meta = (BlueprintSpawnableComponent))
class QUILLMOOR_API UUpgradeComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UUpgradeComponent();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 CountHealth = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 CountArmor = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 CountSpeed = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 CountDamage = 0;

	// What each successive upgrade adds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<int32> UpgradeHealthQt = {10, 10, 10};

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<int32> UpgradeArmorQt = {10, 10, 10};

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<int32> UpgradeSpeedQt = {100, 100, 100};

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<int32> UpgradeDamageQt = {10, 10, 10};

	// Rows of FUpgradeCost.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UDataTable> UpgradeHealthCost = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UDataTable> UpgradeArmorCost = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UDataTable> UpgradeSpeedCost = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UDataTable> UpgradeDamageCost = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool maxedOutHealth = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool maxedOutArmor = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool maxedOutSpeed = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool maxedOutDamage = false;

	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

protected:
	virtual void BeginPlay() override;
};
