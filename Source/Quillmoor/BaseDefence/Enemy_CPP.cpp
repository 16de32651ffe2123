#include "BaseDefence/Enemy_CPP.h"

#include "Animation/AnimMontage.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "Player/HealthComponent.h"
#include "Player/InventoryComponent.h"
#include "Player/StatsComponent.h"

namespace
{
	// The single-precision values nearest to 1/32767 and 3/32767: a 15-bit draw scaled to [0, 1] and [0, 3].
	constexpr float DrawScale1 = 1.f / 32767.f;
	constexpr float DrawScale3 = 3.f / 32767.f;
	constexpr int32 MaxLootBonus = 2;

	// A position of the world for the push: the root's, the origin without one.
	FVector RootLocation(const AActor* Actor)
	{
		const USceneComponent* Root = Actor->GetRootComponent();
		return Root ? Root->GetComponentLocation() : FVector::ZeroVector;
	}
}

AEnemy_CPP::AEnemy_CPP()
{
	availableLoot.Add(EResources::Res_Bone, 1);
	PrimaryActorTick.bCanEverTick = true;

	Stats = CreateDefaultSubobject<UStatsComponent>(TEXT("StatsComponent"));
	healthComponent = CreateDefaultSubobject<UHealthComponent>(TEXT("HealthComponent"));
	healthComponent->cStats = Stats;

	GetCharacterMovement()->FallingLateralFriction = 8.f;
	// The outline is drawn from the custom-depth stencil, so the body must render into custom depth.
	GetMesh()->SetRenderCustomDepth(true);
}

void AEnemy_CPP::BeginPlay()
{
	Super::BeginPlay();
	AssignLoot();
	if (healthComponent)
	{
		healthComponent->OnDeathDelegate.AddDynamic(this, &AEnemy_CPP::OnDeath);
		healthComponent->OnDamageDelegate.AddDynamic(this, &AEnemy_CPP::OnDamage);
	}
}

void AEnemy_CPP::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
}

void AEnemy_CPP::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	Super::SetupPlayerInputComponent(PlayerInputComponent);
}

void AEnemy_CPP::AssignLoot()
{
	loot.Empty();
	TArray<EResources> Kinds;
	availableLoot.GetKeys(Kinds);
	// Content that leaves the loot table empty gets an enemy that drops nothing, rather than an index of -1.
	if (Kinds.Num() == 0)
	{
		UE_LOG(LogTemp, Warning, TEXT("%s has no available loot: it drops nothing"), *GetName());
		return;
	}
	const int32 Count = Kinds.Num();
	const int32 Draw = FMath::Rand() & 0x7FFF;
	const int32 Index = FMath::Min(static_cast<int32>(static_cast<float>(Draw) * DrawScale1 * static_cast<float>(Count)), Count - 1);
	const int32 BonusDraw = FMath::Rand() & 0x7FFF;
	const int32 Bonus = FMath::Min(static_cast<int32>(static_cast<float>(BonusDraw) * DrawScale3), MaxLootBonus);
	loot.Add(Kinds[Index], availableLoot.FindRef(Kinds[Index]) + Bonus);
}

UAnimMontage* AEnemy_CPP::GetAttackAnimation()
{
	if (attackAnims.Num() == 0)
	{
		attackIndex = 0;
		return nullptr;
	}
	// An index that the content set past the montages starts the rotation over.
	if (!attackAnims.IsValidIndex(attackIndex))
	{
		attackIndex = 0;
	}
	UAnimMontage* Montage = attackAnims[attackIndex];
	attackIndex = (attackIndex + 1) % attackAnims.Num();
	return Montage;
}

void AEnemy_CPP::GiveLoot()
{
	const UWorld* World = GetWorld();
	const APlayerController* Player = World ? World->GetFirstPlayerController() : nullptr;
	const APawn* Pawn = Player ? Player->GetPawn() : nullptr;
	UInventoryComponent* Inventory = Pawn ? Pawn->FindComponentByClass<UInventoryComponent>() : nullptr;
	if (!Inventory)
	{
		return;
	}
	Inventory->AddResourcesOrSpawnBag(loot, this);
}

void AEnemy_CPP::OnDamage(const TScriptInterface<IDamager>& /*_attacker*/, float /*_damage*/)
{
}

void AEnemy_CPP::OnDeath()
{
	TArray<AActor*> Attached;
	GetAttachedActors(Attached, true, false);
	for (AActor* Actor : Attached)
	{
		Actor->Destroy();
	}
}

AActor* AEnemy_CPP::GetDamageableActor_Implementation()
{
	return this;
}

ETeam AEnemy_CPP::GetDamageableTeam_Implementation()
{
	return healthComponent ? healthComponent->GetTeam() : ETeam::NONE;
}

void AEnemy_CPP::ApplyDamage_Implementation(const TScriptInterface<IDamager>& _damager, float _damage)
{
	if (healthComponent)
	{
		healthComponent->ApplyDamage(_damager, _damage);
	}
}

AActor* AEnemy_CPP::GetDamagerActor_Implementation()
{
	return this;
}

ETeam AEnemy_CPP::GetDamagerTeam_Implementation()
{
	return healthComponent ? healthComponent->GetTeam() : ETeam::NONE;
}

void AEnemy_CPP::ApplyDamageTo_Implementation(const TScriptInterface<IDamageable>& damageable, float damage)
{
	// The content's attack may strike after its target died or without one: a target that is gone or cannot be
	// damaged takes nothing.
	UObject* Target = damageable.GetObject();
	if (!IsValid(Target) || !Target->GetClass()->ImplementsInterface(UDamageable::StaticClass()))
	{
		return;
	}
	IDamageable::Execute_ApplyDamage(Target, TScriptInterface<IDamager>(this), damage);
}

void AEnemy_CPP::SetOutlineActive_Implementation(bool _enable)
{
	if (USkeletalMeshComponent* SkeletalMesh = GetMesh())
	{
		SkeletalMesh->SetCustomDepthStencilValue(_enable ? OutlineStencilValue : 0);
	}
}

void AEnemy_CPP::Push_Implementation(AActor* _pusher, float _force)
{
	UCharacterMovementComponent* Movement = GetCharacterMovement();
	if (!_pusher || !Movement)
	{
		return;
	}
	FVector Direction = RootLocation(this) - RootLocation(_pusher);
	// A pusher standing on the enemy has no direction to push in: the zero vector stays zero.
	if (Direction.SizeSquared() > 1e-8)
	{
		Direction /= Direction.Size();
	}
	// A velocity change, the vertical part included: the enemy's mass plays no part in how far it flies.
	Movement->AddImpulse(Direction * static_cast<double>(_force), true);
}
