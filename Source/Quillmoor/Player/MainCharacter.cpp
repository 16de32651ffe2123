/*
 * Ties the player's components together and routes input, damage and death between them. Movement
 * input is handled here, while attack, skill and inventory buttons go straight to the components
 * that own those actions. BeginPlay links the health component to the statistics and subscribes to
 * its damage and death events, so incoming damage travels through the interface to health and
 * comes back as OnDamaged or OnDeath. Each tick refreshes the direction towards the cursor.
 */
#include "Player/MainCharacter.h"

#include "BaseDefence/Builder.h"
#include "Camera/CameraComponent.h"
#include "Components/InputComponent.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/SpringArmComponent.h"
#include "Kismet/GameplayStatics.h"
#include "Player/BaseWeapon.h"
#include "Player/CombatComponent.h"
#include "Player/InteractComponent.h"
#include "Player/InventoryComponent.h"
#include "Player/PlayerHealthComponent.h"
#include "Player/StatsComponent.h"

AMainCharacter::AMainCharacter()
{
	// TickCursorDirection depends on this tick.
	PrimaryActorTick.bCanEverTick = true;

	CameraBoom = CreateDefaultSubobject<USpringArmComponent>(TEXT("CameraBoom"));
	CameraBoom->SetupAttachment(RootComponent);
	// Without the collision test the arm keeps its length even when geometry comes between camera
	// and character.
	CameraBoom->bDoCollisionTest = false;

	FollowCamera = CreateDefaultSubobject<UCameraComponent>(TEXT("FollowCamera"));
	FollowCamera->SetupAttachment(CameraBoom, USpringArmComponent::SocketName);

	StatsComponent = CreateDefaultSubobject<UStatsComponent>(TEXT("StatsComponent"));
	HealthComponent = CreateDefaultSubobject<UPlayerHealthComponent>(TEXT("HealthComponent"));
	CombatComponent = CreateDefaultSubobject<UCombatComponent>(TEXT("CombatComponent"));
	InventoryComponent = CreateDefaultSubobject<UInventoryComponent>(TEXT("InventoryComponent"));
	InteractComponent = CreateDefaultSubobject<UInteractComponent>(TEXT("InteractComponent"));

	// The character faces where it walks.
	GetCharacterMovement()->bOrientRotationToMovement = true;
	// Degrees per second: a half turn takes a quarter of a second.
	GetCharacterMovement()->RotationRate.Yaw = 720.f;
}

void AMainCharacter::BeginPlay()
{
	Super::BeginPlay();

	// Building mode finds the player through the level's builder.
	if (ABuilder* Builder = Cast<ABuilder>(UGameplayStatics::GetActorOfClass(GetWorld(), ABuilder::StaticClass())))
	{
		Builder->player = this;
	}
	if (StatsComponent)
	{
		HealthComponent->cStats = StatsComponent;
	}
	// Recorded at the start of play, so it holds the place where the character was put in the
	// level.
	HealthComponent->m_PlayerSpawnPoint = GetActorTransform();
	HealthComponent->OnDamageDelegate.AddDynamic(this, &AMainCharacter::OnDamaged);
	HealthComponent->OnDeathDelegate.AddDynamic(this, &AMainCharacter::OnDeath);
}

void AMainCharacter::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	Super::SetupPlayerInputComponent(PlayerInputComponent);

	PlayerInputComponent->BindAxis(TEXT("Move Forward / Backward"), this, &AMainCharacter::MoveForward);
	PlayerInputComponent->BindAxis(TEXT("Move Right / Left"), this, &AMainCharacter::MoveRight);

	PlayerInputComponent->BindAction(TEXT("Attack"), IE_Pressed, CombatComponent.Get(), &UCombatComponent::AttackPressed);
	PlayerInputComponent->BindAction(TEXT("Attack"), IE_Released, CombatComponent.Get(), &UCombatComponent::AttackReleased);

	// One action per skill button, each bound with its skill index.
	using FSkillButtonDelegate = TDelegate<void(int32)>;
	// The payload delegate lets one handler serve all three buttons: pressing Skill1 calls
	// SkillPressed(1). The array order is therefore the skill index, and the loop bound must match
	// the array's length.
	const FName SkillActions[] = {TEXT("Skill0"), TEXT("Skill1"), TEXT("Skill2")};
	for (int32 SkillIndex = 0; SkillIndex < 3; ++SkillIndex)
	{
		const FName Action = SkillActions[SkillIndex];
		PlayerInputComponent->BindAction<FSkillButtonDelegate>(Action, IE_Pressed, CombatComponent.Get(), &UCombatComponent::SkillPressed,
															   SkillIndex);
		PlayerInputComponent->BindAction<FSkillButtonDelegate>(Action, IE_Released, CombatComponent.Get(), &UCombatComponent::SkillReleased,
															   SkillIndex);
	}

	FInputActionBinding& InventoryBinding =
		PlayerInputComponent->BindAction(TEXT("OpenInventory"), IE_Pressed, InventoryComponent.Get(), &UInventoryComponent::OpenInventory);
	InventoryBinding.bConsumeInput = true;
	// The key does nothing while the game is paused, and consuming it keeps it from input
	// components lower in the stack.
	InventoryBinding.bExecuteWhenPaused = false;

	// A level without a builder has no building mode.
	if (ABuilder* Builder = Cast<ABuilder>(UGameplayStatics::GetActorOfClass(GetWorld(), ABuilder::StaticClass())))
	{
		PlayerInputComponent->BindAction(TEXT("BuildingMode"), IE_Pressed, Builder, &ABuilder::FlipFlopBuildingMode);
	}
}

void AMainCharacter::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
	TickCursorDirection();
}

void AMainCharacter::MoveForward(float Value)
{
	MoveAlongWorldAxis(FVector(1.f, 0.f, 0.f), Value, movedForwardTuto);
}

void AMainCharacter::MoveRight(float Value)
{
	MoveAlongWorldAxis(FVector(0.f, 1.f, 0.f), Value, movedRightTuto);
}

// Counts each axis once for the tutorial, then moves. Walking forward takes the counter from 0 to
// 1 and sets that axis's flag; more forward input changes nothing; the first sideways input makes
// it 2, which raises the event and leaves 3. At 3 neither condition can hold again, so the event
// is not repeated.
void AMainCharacter::MoveAlongWorldAxis(const FVector& Axis, float Value, bool& bAxisCounted)
{
	// Tested before the counting, so input given while combat blocks movement does not advance the
	// tutorial.
	if (CombatComponent && CombatComponent->IsBlockingMovement())
	{
		return;
	}
	// Axis handlers are called every frame, with 0 when no key is held; without this test an idle
	// player would complete the tutorial.
	if (!Controller || Value == 0.f)
	{
		return;
	}
	if (countMoveTuto == 0 || (countMoveTuto == 1 && !bAxisCounted))
	{
		bAxisCounted = true;
		++countMoveTuto;
	}
	// The camera looks down on a fixed world: the axes never follow its rotation.
	AddMovementInput(Axis, Value);
	if (countMoveTuto == 2)
	{
		BP_TutorialIsValidate();
		++countMoveTuto;
	}
}

// Changes the movement component's speed, not this class's own MaxWalkSpeed field. From 600, a
// delta of -700 would give -100, so the statistics' speed is used instead; a negative delta that
// leaves a positive speed is kept.
void AMainCharacter::AddMaxWalkSpeed(float _delta)
{
	UCharacterMovementComponent* Movement = GetCharacterMovement();
	Movement->MaxWalkSpeed += _delta;
	if (Movement->MaxWalkSpeed <= 0.f)
	{
		Movement->MaxWalkSpeed = StatsComponent->GetMaxSpeedCustom();
	}
}

void AMainCharacter::TickCursorDirection()
{
	APlayerController* PlayerController = UGameplayStatics::GetPlayerController(this, 0);
	if (!PlayerController)
	{
		return;
	}
	FHitResult Hit;
	if (!PlayerController->GetHitResultUnderCursorByChannel(MouseCursorHitChannel, false, Hit))
	{
		// Off the cursor plane: aim where the cursor was last seen.
		return;
	}
	const FVector Location = GetActorLocation();
	// Height is dropped so that aiming stays horizontal. With the character at (100, 200) and the
	// hit at (400, 600), the offset (300, 400, 0) normalizes to (0.6, 0.8, 0).
	CursorDirection = FVector(Hit.Location.X - Location.X, Hit.Location.Y - Location.Y, 0.f);
	// Straight below the character there is no direction: it stays zero rather than pointing anywhere.
	CursorDirection.Normalize();
}

AActor* AMainCharacter::GetDamageableActor_Implementation()
{
	return this;
}

ETeam AMainCharacter::GetDamageableTeam_Implementation()
{
	return HealthComponent->GetTeam();
}

void AMainCharacter::ApplyDamage_Implementation(const TScriptInterface<IDamager>& _damager, float _damage)
{
	HealthComponent->ApplyDamage(_damager, _damage);
}

AActor* AMainCharacter::GetDamagerActor_Implementation()
{
	return this;
}

ETeam AMainCharacter::GetDamagerTeam_Implementation()
{
	return HealthComponent->GetTeam();
}

void AMainCharacter::ApplyDamageTo_Implementation(const TScriptInterface<IDamageable>& damageable, float damage)
{
	// The object is tested rather than the interface pointer, which is null when a Blueprint
	// implements the interface; the Execute_ call reaches both kinds of target.
	UObject* Target = damageable.GetObject();
	if (!Target)
	{
		return;
	}
	IDamageable::Execute_ApplyDamage(Target, TScriptInterface<IDamager>(this), damage);
}

void AMainCharacter::OnDamaged(const TScriptInterface<IDamager>& /*_damager*/, float /*_damage*/)
{
	// An attack or a blocking skill is not interrupted by a hit; the damage itself still counts.
	const ABaseWeapon* Weapon = CombatComponent->Weapon;
	if (Weapon && (Weapon->IsAttacking || Weapon->IsSkillBlockingSkill()))
	{
		return;
	}
	// NAME_None plays the montage from its beginning.
	PlayAnimMontage(HitMontage, 1.f, NAME_None);
}

void AMainCharacter::OnDeath()
{
	CombatComponent->StopActions();
	// With no montage named, this stops whichever one is playing, including a hit reaction started
	// by OnDamaged.
	StopAnimMontage();
	// Only a player controller's input is taken; with another controller the pawn's own flag is still cleared.
	DisableInput(Cast<APlayerController>(Controller));
}
