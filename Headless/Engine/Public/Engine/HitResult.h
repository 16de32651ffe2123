#pragma once

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Engine/EngineTypes.h"

class AActor;
class UPrimitiveComponent;

// What a trace or sweep found. A default (or Reset) result is a miss: no blocking hit, Time 1.
struct FHitResult
{
	FHitResult() { Init(); }
	explicit FHitResult(float InTime)
	{
		Init();
		Time = InTime;
	}
	FHitResult(FVector Start, FVector End) { Init(Start, End); }

	int32 FaceIndex = INDEX_NONE;
	// Along the trace, 0 at its start and 1 at its end.
	float Time = 1.f;
	float Distance = 0.f;
	FVector Location = FVector::ZeroVector;
	FVector ImpactPoint = FVector::ZeroVector;
	FVector Normal = FVector::ZeroVector;
	FVector ImpactNormal = FVector::ZeroVector;
	FVector TraceStart = FVector::ZeroVector;
	FVector TraceEnd = FVector::ZeroVector;
	float PenetrationDepth = 0.f;
	int32 Item = INDEX_NONE;
	FName BoneName;
	FName MyBoneName;
	bool bBlockingHit = false;
	bool bStartPenetrating = false;

	TWeakObjectPtr<AActor> HitObjectHandle;
	TWeakObjectPtr<UPrimitiveComponent> Component;

	void Init()
	{
		*this = FHitResult(NoInit);
	}
	void Init(FVector Start, FVector End)
	{
		Init();
		TraceStart = Start;
		TraceEnd = End;
	}
	// Back to a miss; the trace's ends are kept only when asked.
	void Reset(float InTime = 1.f, bool bPreserveTraceData = true)
	{
		const FVector SavedTraceStart = TraceStart;
		const FVector SavedTraceEnd = TraceEnd;
		Init();
		Time = InTime;
		if (bPreserveTraceData)
		{
			TraceStart = SavedTraceStart;
			TraceEnd = SavedTraceEnd;
		}
	}

	// Out of line: the actor and component classes are only declared here.
	AActor* GetActor() const;
	UPrimitiveComponent* GetComponent() const;
	bool IsValidBlockingHit() const { return bBlockingHit && !bStartPenetrating; }

private:
	enum ENoInit
	{
		NoInit
	};
	explicit FHitResult(ENoInit) {}
};
