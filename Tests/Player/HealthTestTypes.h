// Owners and listeners for the health and statistics components.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Interfaces/DamageInterface.h"
#include "HealthTestTypes.generated.h"

class UHealthComponent;
class UStatsComponent;

UCLASS()
class AHealthTestOwner : public AActor
{
	GENERATED_BODY()

public:
	AHealthTestOwner();

	UPROPERTY(VisibleAnywhere)
	UStatsComponent* StatsComponent = nullptr;

	UPROPERTY(VisibleAnywhere)
	UHealthComponent* HealthComponent = nullptr;
};

UCLASS()
class AHealthTestAttacker : public AActor, public IDamager
{
	GENERATED_BODY()

public:
	// Read again at each query, so a test can change sides between two hits.
	UPROPERTY(EditAnywhere)
	ETeam AttackerTeam = ETeam::ENEMY;

	virtual ETeam GetDamagerTeam_Implementation() override { return AttackerTeam; }
};

// Reads the component's state from inside its own broadcasts.
UCLASS()
class UHealthTestListener : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	UHealthComponent* Watched = nullptr;

	// Has to be called before the broadcasts are expected; the handlers use Watched without a null
	// check.
	void Watch(UHealthComponent* Component);

	// AddDynamic binds by reflected name, so both handlers need UFUNCTION and the delegate's exact
	// parameters.
	UFUNCTION()
	void OnDamaged(const TScriptInterface<IDamager>& _attacker, float _damage);

	UFUNCTION()
	void OnDied();
};
