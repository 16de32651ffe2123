// Shared engine enumerations and small structures: end-play reasons, spawn collision handling, attachment and
// detachment rules, mobility, teleport and transform-space choices.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "Engine/EngineBaseTypes.h"
#include "EngineTypes.generated.h"

// Registered by hand in EngineTypes.cpp: the header tool reads plain enum definitions, not the engine's
// namespaced form.
namespace EEndPlayReason
{
	enum Type
	{
		// Destroy() was called on the actor.
		Destroyed,
		// The world is being torn down for a level change.
		LevelTransition,
		EndPlayInEditor,
		// The level holding the actor was removed from the world.
		RemovedFromWorld,
		// The game is shutting down.
		Quit,
	};
}
template <> UEnum* StaticEnum<EEndPlayReason::Type>();

UENUM()
enum class ESpawnActorCollisionHandlingMethod : uint8
{
	// Use the actor's own SpawnCollisionHandlingMethod.
	Undefined UMETA(DisplayName = "Default"),
	AlwaysSpawn,
	AdjustIfPossibleButAlwaysSpawn,
	AdjustIfPossibleButDontSpawnIfColliding,
	DontSpawnIfColliding,
};

UENUM()
enum class EAttachmentRule : uint8
{
	KeepRelative,
	KeepWorld,
	SnapToTarget,
};

UENUM()
enum class EDetachmentRule : uint8
{
	KeepRelative,
	KeepWorld,
};

struct FAttachmentTransformRules
{
	static const FAttachmentTransformRules KeepRelativeTransform;
	static const FAttachmentTransformRules KeepWorldTransform;
	static const FAttachmentTransformRules SnapToTargetNotIncludingScale;
	static const FAttachmentTransformRules SnapToTargetIncludingScale;

	constexpr FAttachmentTransformRules(EAttachmentRule InRule, bool bInWeldSimulatedBodies)
		: LocationRule(InRule)
		, RotationRule(InRule)
		, ScaleRule(InRule)
		, bWeldSimulatedBodies(bInWeldSimulatedBodies)
	{
	}

	constexpr FAttachmentTransformRules(EAttachmentRule InLocationRule, EAttachmentRule InRotationRule, EAttachmentRule InScaleRule,
										bool bInWeldSimulatedBodies)
		: LocationRule(InLocationRule)
		, RotationRule(InRotationRule)
		, ScaleRule(InScaleRule)
		, bWeldSimulatedBodies(bInWeldSimulatedBodies)
	{
	}

	EAttachmentRule LocationRule;
	EAttachmentRule RotationRule;
	EAttachmentRule ScaleRule;
	// Kept for the engine's signature: there is no physics simulation to weld.
	bool bWeldSimulatedBodies;
};

inline constexpr FAttachmentTransformRules FAttachmentTransformRules::KeepRelativeTransform(EAttachmentRule::KeepRelative, false);
inline constexpr FAttachmentTransformRules FAttachmentTransformRules::KeepWorldTransform(EAttachmentRule::KeepWorld, false);
inline constexpr FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetNotIncludingScale(EAttachmentRule::SnapToTarget,
																									EAttachmentRule::SnapToTarget,
																									EAttachmentRule::KeepWorld, false);
inline constexpr FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetIncludingScale(EAttachmentRule::SnapToTarget, false);

struct FDetachmentTransformRules
{
	static const FDetachmentTransformRules KeepRelativeTransform;
	static const FDetachmentTransformRules KeepWorldTransform;

	constexpr FDetachmentTransformRules(EDetachmentRule InRule, bool bInCallModify)
		: LocationRule(InRule)
		, RotationRule(InRule)
		, ScaleRule(InRule)
		, bCallModify(bInCallModify)
	{
	}

	constexpr FDetachmentTransformRules(EDetachmentRule InLocationRule, EDetachmentRule InRotationRule, EDetachmentRule InScaleRule,
										bool bInCallModify)
		: LocationRule(InLocationRule)
		, RotationRule(InRotationRule)
		, ScaleRule(InScaleRule)
		, bCallModify(bInCallModify)
	{
	}

	// Detaching ahead of a re-attach keeps what the attachment is going to keep.
	constexpr FDetachmentTransformRules(const FAttachmentTransformRules& AttachmentRules, bool bInCallModify)
		: LocationRule(ToDetachmentRule(AttachmentRules.LocationRule))
		, RotationRule(ToDetachmentRule(AttachmentRules.RotationRule))
		, ScaleRule(ToDetachmentRule(AttachmentRules.ScaleRule))
		, bCallModify(bInCallModify)
	{
	}

	EDetachmentRule LocationRule;
	EDetachmentRule RotationRule;
	EDetachmentRule ScaleRule;
	bool bCallModify;

private:
	static constexpr EDetachmentRule ToDetachmentRule(EAttachmentRule Rule)
	{
		return Rule == EAttachmentRule::KeepRelative ? EDetachmentRule::KeepRelative : EDetachmentRule::KeepWorld;
	}
};

inline constexpr FDetachmentTransformRules FDetachmentTransformRules::KeepRelativeTransform(EDetachmentRule::KeepRelative, true);
inline constexpr FDetachmentTransformRules FDetachmentTransformRules::KeepWorldTransform(EDetachmentRule::KeepWorld, true);

// Registered by hand in EngineTypes.cpp, as EEndPlayReason.
namespace EComponentMobility
{
	enum Type
	{
		Static,
		Stationary,
		Movable,
	};
}
template <> UEnum* StaticEnum<EComponentMobility::Type>();

enum class ETeleportType : uint8
{
	None,
	TeleportPhysics,
	ResetPhysics,
};

enum ERelativeTransformSpace
{
	RTS_World,
	RTS_Actor,
	RTS_Component,
	RTS_ParentBoneSpace,
};

enum EMoveComponentFlags
{
	MOVECOMP_NoFlags = 0x0000,
	MOVECOMP_IgnoreBases = 0x0001,
	MOVECOMP_SkipPhysicsMove = 0x0002,
	MOVECOMP_NeverIgnoreBlockingOverlaps = 0x0004,
	MOVECOMP_DisableBlockingOverlapDispatch = 0x0008,
};

inline EMoveComponentFlags operator|(EMoveComponentFlags Arg1, EMoveComponentFlags Arg2)
{
	return EMoveComponentFlags(uint32(Arg1) | uint32(Arg2));
}

inline EMoveComponentFlags& operator|=(EMoveComponentFlags& Dest, EMoveComponentFlags Arg)
{
	Dest = Dest | Arg;
	return Dest;
}

// Remembers the last rotator and quaternion converted into each other, so that a rotation that was set as a
// rotator reads back as exactly that rotator instead of what the quaternion round trip would give.
struct FRotationConversionCache
{
	FQuat RotatorToQuat(const FRotator& InRotator) const
	{
		if (CachedRotator != InRotator)
		{
			CachedRotator = InRotator.GetNormalized();
			CachedQuat = CachedRotator.Quaternion();
		}
		return CachedQuat;
	}

	FQuat RotatorToQuat_ReadOnly(const FRotator& InRotator) const
	{
		return CachedRotator == InRotator ? CachedQuat : InRotator.Quaternion();
	}

	FRotator QuatToRotator(const FQuat& InQuat) const
	{
		if (CachedQuat != InQuat)
		{
			CachedQuat = InQuat.GetNormalized();
			CachedRotator = CachedQuat.Rotator();
		}
		return CachedRotator;
	}

	FRotator QuatToRotator_ReadOnly(const FQuat& InQuat) const { return CachedQuat == InQuat ? CachedRotator : InQuat.Rotator(); }

	// For a quaternion known to be normalized.
	FRotator NormalizedQuatToRotator(const FQuat& InNormalizedQuat) const
	{
		if (CachedQuat != InNormalizedQuat)
		{
			CachedQuat = InNormalizedQuat;
			CachedRotator = InNormalizedQuat.Rotator();
		}
		return CachedRotator;
	}

	FQuat GetCachedQuat() const { return CachedQuat; }
	FRotator GetCachedRotator() const { return CachedRotator; }

private:
	mutable FQuat CachedQuat = FQuat::Identity;
	mutable FRotator CachedRotator = FRotator::ZeroRotator;
};
