#include "Player/Quintain_Dummy.h"

#include "Components/SkeletalMeshComponent.h"
#include "Engine/Engine.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Player/HealthComponent.h"

AQuintain_Dummy::AQuintain_Dummy()
{
	PrimaryActorTick.bCanEverTick = true;

	HealthComponent = CreateDefaultSubobject<UHealthComponent>(TEXT("HealthComponent"));
	HealthComponent->SetTeam(ETeam::ENEMY);
	// The outline is drawn from the custom-depth stencil, so the body must render into custom depth.
	GetMesh()->SetRenderCustomDepth(true);
}

void AQuintain_Dummy::BeginPlay()
{
	Super::BeginPlay();
	HealthComponent->OnDamageDelegate.AddDynamic(this, &AQuintain_Dummy::OnDamaged);
	HealthComponent->OnDeathDelegate.AddDynamic(this, &AQuintain_Dummy::OnDeath);
}

void AQuintain_Dummy::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
}

FString AQuintain_Dummy::GetDamagerName(const TScriptInterface<IDamager>& _damager)
{
	// The health component lets hits through whose attacker is no damager at all (environmental damage):
	// those name nobody rather than asking an object that cannot answer.
	UObject* DamagerObject = _damager.GetObject();
	if (!DamagerObject || !DamagerObject->GetClass()->ImplementsInterface(UDamager::StaticClass()))
	{
		return FString();
	}
	const AActor* DamagerActor = IDamager::Execute_GetDamagerActor(DamagerObject);
	return DamagerActor ? DamagerActor->GetName() : FString();
}

void AQuintain_Dummy::OnDamaged(const TScriptInterface<IDamager>& _damager, float _damage)
{
	if (!GEngine)
	{
		return;
	}
	const FString Text = FString::Printf(TEXT("%s take %f damage by %s"), *GetName(), _damage, *GetDamagerName(_damager));
	GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Purple, Text);
}

void AQuintain_Dummy::OnDeath()
{
	Destroy();
}

AActor* AQuintain_Dummy::GetDamageableActor_Implementation()
{
	return this;
}

ETeam AQuintain_Dummy::GetDamageableTeam_Implementation()
{
	return HealthComponent->GetTeam();
}

void AQuintain_Dummy::ApplyDamage_Implementation(const TScriptInterface<IDamager>& _damager, float _damage)
{
	HealthComponent->ApplyDamage(_damager, _damage);
}

void AQuintain_Dummy::Push_Implementation(AActor* _pusher, float _force)
{
	UCharacterMovementComponent* Movement = GetCharacterMovement();
	if (!Movement)
	{
		return;
	}
	const FVector PusherLocation = _pusher ? _pusher->GetActorLocation() : FVector::ZeroVector;
	FVector Direction = GetActorLocation() - PusherLocation;
	// A pusher standing on the dummy has no direction to push in: the zero vector stays zero.
	if (Direction.SizeSquared() > 1e-8)
	{
		Direction.Normalize();
	}
	// A velocity change: the dummy's mass plays no part in how far it flies.
	Movement->AddImpulse(Direction * _force, true);
}

void AQuintain_Dummy::SetOutlineActive_Implementation(bool _enable)
{
	if (USkeletalMeshComponent* SkeletalMesh = GetMesh())
	{
		SkeletalMesh->SetCustomDepthStencilValue(_enable ? OutlineStencilValue : 0);
	}
}
