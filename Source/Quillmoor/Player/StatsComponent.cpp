/*
 * Stores combat numbers as given, with two setters that reach further: a new maximum health shifts
 * the current health, and a new top speed is passed on to the owner's movement when the owner is a
 * character.
 */
#include "Player/StatsComponent.h"

#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"

UStatsComponent::UStatsComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UStatsComponent::BeginPlay()
{
	Super::BeginPlay();
}

void UStatsComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
}

float UStatsComponent::GetAttackSpeedCustom()
{
	return attackSpeed;
}

void UStatsComponent::SetArmorAmount(float value)
{
	armor = value;
}

void UStatsComponent::SetAttackDamage(float value)
{
	attackDamage = value;
}

void UStatsComponent::SetMaxHealth(float value)
{
	const float OldMaxHealth = maxHealth;
	maxHealth = value;
	// 80 of 100 becomes 130 of 150; 20 of 100 with the maximum lowered to 50 becomes -30.
	health += value - OldMaxHealth;
}

void UStatsComponent::SetMaxSpeedCustom(float value)
{
	maxSpeed = value;
	ACharacter* Character = Cast<ACharacter>(GetOwner());
	if (!Character)
	{
		return;
	}
	Character->GetCharacterMovement()->MaxWalkSpeed = maxSpeed;
}

void UStatsComponent::SetStats(const FStatsData& data)
{
	health = data.health;
	// Written directly: SetMaxHealth would shift the health just copied.
	maxHealth = data.maxHealth;
	attackDamage = data.attackDamage;
	bIsElite = data.bIsElite;
	attackSpeed = data.attackSpeed;
}
