#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/EngineTypes.h"
#include "CollisionProfile.generated.h"

// A named collision setup that a component takes with SetCollisionProfileName.
struct FCollisionResponseTemplate
{
	FName Name;
	ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
	ECollisionChannel ObjectType = ECC_WorldStatic;
	FName ObjectTypeName;
	FCollisionResponseContainer ResponseToChannels;
	FString HelpMessage;
	bool bCanModify = true;
};

// One of the project's channels: the built-ins and those named by DefaultChannelResponses.
struct FCustomChannelSetup
{
	ECollisionChannel Channel = ECC_WorldStatic;
	ECollisionResponse DefaultResponse = ECR_Block;
	bool bTraceType = false;
	bool bStaticObject = false;
	FName Name;
};

// The project's collision settings: the engine's built-in profiles, then Config/DefaultEngine.ini's channels
// and profiles (a config profile of a built-in's name replaces it). Read once per process.
UCLASS()
class UCollisionProfile : public UObject
{
	GENERATED_BODY()

public:
	static UCollisionProfile* Get();

	bool GetProfileTemplate(FName ProfileName, FCollisionResponseTemplate& OutTemplate) const;
	const FCollisionResponseTemplate* FindProfile(FName ProfileName) const;
	int32 GetNumOfProfiles() const;
	const FCollisionResponseTemplate* GetProfileByIndex(int32 Index) const;

	// The channel's display name ("Pawn", "MouseCursor"); None for an unnamed slot.
	FName ReturnChannelNameFromContainerIndex(int32 ContainerIndex) const;
	// The channel of a display name; false when no channel has it.
	bool ReturnContainerIndexFromChannelName(FName ChannelName, ECollisionChannel& OutChannel) const;

	// The Index-th trace channel (bTraceType) or object channel, in the settings' order; ECC_MAX past the end.
	ECollisionChannel ConvertToCollisionChannel(bool bTraceType, int32 Index) const;
	EObjectTypeQuery ConvertToObjectType(ECollisionChannel CollisionChannel) const;
	ETraceTypeQuery ConvertToTraceType(ECollisionChannel CollisionChannel) const;

	const FCollisionResponseContainer& GetDefaultResponses() const;

	static const FName CustomCollisionProfileName;
	static const FName NoCollision_ProfileName;
	static const FName BlockAll_ProfileName;
	static const FName BlockAllDynamic_ProfileName;
	static const FName PhysicsActor_ProfileName;
	static const FName Pawn_ProfileName;
	static const FName Vehicle_ProfileName;
	static const FName DefaultProjectile_ProfileName;
};
