/*
 * Builds the reflection data of two namespaced enums and converts between collision channels and
 * the query types for traces and objects. Each StaticEnum specialization makes its enum on the
 * first call and hands out the same pointer from then on, while a static object beside it
 * registers the function at startup. The conversions hold no tables of their own and ask the
 * collision profile.
 */
#include "Engine/EngineTypes.h"

#include "Engine/CollisionProfile.h"
#include "UObject/GeneratedCppIncludes.h"

// The namespaced enums register what the header tool would write for a plain UENUM, so that the event log and
// UEnum lookups print their names.

template <> UEnum* StaticEnum<EEndPlayReason::Type>()
{
	static UEnum* Enum = Headless::BuildEnum<EEndPlayReason::Type>(
		TEXT("EEndPlayReason"),
		{
			{FName(TEXT("EEndPlayReason::Destroyed")), int64(EEndPlayReason::Destroyed)},
			{FName(TEXT("EEndPlayReason::LevelTransition")), int64(EEndPlayReason::LevelTransition)},
			{FName(TEXT("EEndPlayReason::EndPlayInEditor")), int64(EEndPlayReason::EndPlayInEditor)},
			{FName(TEXT("EEndPlayReason::RemovedFromWorld")), int64(EEndPlayReason::RemovedFromWorld)},
			{FName(TEXT("EEndPlayReason::Quit")), int64(EEndPlayReason::Quit)},
		},
		true);
	return Enum;
}
// Must stay below the specialization, which has to be declared before its first use. It passes the
// function rather than its result, so the enum need not exist yet.
static Headless::FAutoRegisterEnum GAutoRegister_EEndPlayReason(&StaticEnum<EEndPlayReason::Type>);

template <> UEnum* StaticEnum<EComponentMobility::Type>()
{
	// The names are listed by hand: an enumerator added to the enum needs an entry here too.
	static UEnum* Enum = Headless::BuildEnum<EComponentMobility::Type>(
		TEXT("EComponentMobility"),
		{
			{FName(TEXT("EComponentMobility::Static")), int64(EComponentMobility::Static)},
			{FName(TEXT("EComponentMobility::Stationary")), int64(EComponentMobility::Stationary)},
			{FName(TEXT("EComponentMobility::Movable")), int64(EComponentMobility::Movable)},
		},
		true);
	return Enum;
}
static Headless::FAutoRegisterEnum GAutoRegister_EComponentMobility(&StaticEnum<EComponentMobility::Type>);

// ---- Collision query conversions -------------------------------------------------------------------------------

ECollisionChannel UEngineTypes::ConvertToCollisionChannel(ETraceTypeQuery TraceType)
{
	// The flag says how the profile reads the index: true for a trace type, false for an object
	// type as in the overload below.
	return UCollisionProfile::Get()->ConvertToCollisionChannel(true, int32(TraceType));
}

ECollisionChannel UEngineTypes::ConvertToCollisionChannel(EObjectTypeQuery ObjectType)
{
	return UCollisionProfile::Get()->ConvertToCollisionChannel(false, int32(ObjectType));
}

EObjectTypeQuery UEngineTypes::ConvertToObjectType(ECollisionChannel CollisionChannel)
{
	return UCollisionProfile::Get()->ConvertToObjectType(CollisionChannel);
}

ETraceTypeQuery UEngineTypes::ConvertToTraceType(ECollisionChannel CollisionChannel)
{
	return UCollisionProfile::Get()->ConvertToTraceType(CollisionChannel);
}
