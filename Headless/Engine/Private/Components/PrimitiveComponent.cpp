#include "Components/PrimitiveComponent.h"

#include "Engine/CollisionProfile.h"
#include "GameFramework/Actor.h"
#include "Headless/CollisionMath.h"

DEFINE_LOG_CATEGORY_STATIC(LogPrimitiveComponent, Log, All);

UPrimitiveComponent::UPrimitiveComponent()
	: CollisionProfileName(UCollisionProfile::CustomCollisionProfileName)
	, Responses(FCollisionResponseContainer::GetDefaultResponseContainer())
{
}

// ---- Collision settings ------------------------------------------------------------------------------------------

void UPrimitiveComponent::SetCollisionProfileName(FName InCollisionProfileName, bool bUpdateOverlaps)
{
	const FCollisionResponseTemplate* Template = UCollisionProfile::Get()->FindProfile(InCollisionProfileName);
	if (!Template)
	{
		UE_LOG(LogPrimitiveComponent, Warning, TEXT("%s: collision profile '%s' not found"), *GetName(), *InCollisionProfileName.ToString());
		return;
	}
	CollisionProfileName = InCollisionProfileName;
	CollisionEnabled = Template->CollisionEnabled;
	ObjectType = Template->ObjectType;
	Responses = Template->ResponseToChannels;
	if (bUpdateOverlaps && IsRegistered())
	{
		UpdateOverlaps();
	}
}

void UPrimitiveComponent::LeaveProfile()
{
	CollisionProfileName = UCollisionProfile::CustomCollisionProfileName;
}

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
	if (NewType == CollisionEnabled)
	{
		return;
	}
	CollisionEnabled = NewType;
	LeaveProfile();
	if (IsRegistered())
	{
		UpdateOverlaps();
	}
}

ECollisionEnabled::Type UPrimitiveComponent::GetCollisionEnabled() const
{
	const AActor* Owner = GetOwner();
	return Owner && !Owner->GetActorEnableCollision() ? ECollisionEnabled::NoCollision : CollisionEnabled;
}

void UPrimitiveComponent::SetCollisionObjectType(ECollisionChannel Channel)
{
	if (Channel == ObjectType)
	{
		return;
	}
	ObjectType = Channel;
	LeaveProfile();
}

void UPrimitiveComponent::SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	if (Responses.GetResponse(Channel) == NewResponse)
	{
		return;
	}
	Responses.SetResponse(Channel, NewResponse);
	LeaveProfile();
}

void UPrimitiveComponent::SetCollisionResponseToAllChannels(ECollisionResponse NewResponse)
{
	SetCollisionResponseToChannels(FCollisionResponseContainer(NewResponse));
}

void UPrimitiveComponent::SetCollisionResponseToChannels(const FCollisionResponseContainer& NewResponses)
{
	if (Responses == NewResponses)
	{
		return;
	}
	Responses = NewResponses;
	LeaveProfile();
}

void UPrimitiveComponent::AddImpulse(FVector /*Impulse*/, FName /*BoneName*/, bool /*bVelChange*/)
{
	// Nothing simulates: an impulse on a primitive has no body to move.
}

// ---- Queries -----------------------------------------------------------------------------------------------------

bool UPrimitiveComponent::LineTraceComponent(FHitResult& OutHit, const FVector Start, const FVector End, const FCollisionQueryParams& /*Params*/)
{
	return Headless::LineTraceLocalBox(GetComponentTransform(), GetLocalCollisionBox(), Start, End, OutHit);
}

void Headless::SetMeshBounds(UPrimitiveComponent* Component, const FBox& LocalBounds)
{
	if (Component)
	{
		Component->SetLocalCollisionBox(LocalBounds);
	}
}
