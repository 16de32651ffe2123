// The player's health: on death it shows the death screen with a countdown, and when the countdown runs out it
// brings the player back at full health where play began.
#pragma once

#include "CoreMinimal.h"
#include "Player/HealthComponent.h"
#include "PlayerHealthComponent.generated.h"

class AMainCharacter;
class UPlayerDiedWidget;

UCLASS(ClassGroup = (Custom), meta = (BlueprintSpawnableComponent))
class QUILLMOOR_API UPlayerHealthComponent : public UHealthComponent
{
	GENERATED_BODY()

public:
	UPlayerHealthComponent();

	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float m_RespawnTimerMax = 5.f;

private:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	float m_RespawnTimer = 0.f;

public:
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	FTransform m_PlayerSpawnPoint;

	// Made and assigned by the content.
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Instanced)
	TObjectPtr<UPlayerDiedWidget> m_PlayerDiedWidgetInstance = nullptr;

protected:
	virtual void BeginPlay() override;

private:
	UFUNCTION()
	void OnDeath();

	void Respawn();

	AMainCharacter* m_PlayerCharacter = nullptr;
};
