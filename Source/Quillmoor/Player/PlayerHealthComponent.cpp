#include "Player/PlayerHealthComponent.h"

#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "Player/HUD_Widget.h"
#include "Player/MainCharacter.h"
#include "Player/PlayerDiedWidget.h"

UPlayerHealthComponent::UPlayerHealthComponent()
{
	// The respawn countdown runs on the tick, so it stops while the game is paused.
	PrimaryComponentTick.bCanEverTick = true;
}

void UPlayerHealthComponent::BeginPlay()
{
	Super::BeginPlay();
	m_PlayerCharacter = Cast<AMainCharacter>(GetOwner());
	m_PlayerSpawnPoint = m_PlayerCharacter ? m_PlayerCharacter->GetActorTransform() : FTransform::Identity;
	OnDeathDelegate.AddDynamic(this, &UPlayerHealthComponent::OnDeath);
}

void UPlayerHealthComponent::OnDeath()
{
	m_RespawnTimer = m_RespawnTimerMax;
	isDead = true;
	if (!m_PlayerDiedWidgetInstance)
	{
		return;
	}
	m_PlayerDiedWidgetInstance->AddToViewport(0);
	m_PlayerDiedWidgetInstance->ResetRespawnTimerView_BP(m_RespawnTimerMax);
}

void UPlayerHealthComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (!isDead)
	{
		return;
	}
	m_RespawnTimer -= DeltaTime;
	if (m_PlayerDiedWidgetInstance)
	{
		m_PlayerDiedWidgetInstance->UpdateRespawnTimerView_BP(m_RespawnTimer);
	}
	if (m_RespawnTimer > 0.f)
	{
		return;
	}
	Respawn();
	if (m_PlayerDiedWidgetInstance)
	{
		m_PlayerDiedWidgetInstance->RemoveFromParent();
	}
}

void UPlayerHealthComponent::Respawn()
{
	ResetHealth();
	if (!m_PlayerCharacter)
	{
		return;
	}
	if (m_PlayerCharacter->HUD_widget)
	{
		m_PlayerCharacter->HUD_widget->ResetLifeBar_BP();
	}
	m_PlayerCharacter->GetCharacterMovement()->MaxWalkSpeed = m_PlayerCharacter->MaxWalkSpeed;
	// Death took the input away whoever controlled the character; give it back either way, so a character that
	// died unpossessed is not left deaf once a player controller takes it again.
	APlayerController* PlayerController = Cast<APlayerController>(m_PlayerCharacter->GetController());
	m_PlayerCharacter->EnableInput(PlayerController);
	m_PlayerCharacter->SetActorTransform(m_PlayerSpawnPoint);
}
