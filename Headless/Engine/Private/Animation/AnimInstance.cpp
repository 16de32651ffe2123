/*
 * Runs an animation instance for the skeletal mesh component that is its outer, and plays montages
 * by time alone, without blending. UpdateAnimation calls the native update and then moves the
 * montages forward. A montage enters the list through Montage_Play and leaves it through
 * EndMontage, which tells the listeners whether it was interrupted. The list keeps its first entry
 * inline and further ones in an array.
 */
#include "Animation/AnimInstance.h"

#include "Animation/AnimMontage.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Pawn.h"

AActor* UAnimInstance::GetOwningActor() const
{
	const USkeletalMeshComponent* Component = GetOwningComponent();
	return Component ? Component->GetOwner() : nullptr;
}

USkeletalMeshComponent* UAnimInstance::GetOwningComponent() const
{
	// The outer is the only link to the world: under any other outer this is null, and the actor,
	// pawn and world look-ups above and below give null with it.
	return Cast<USkeletalMeshComponent>(GetOuter());
}

APawn* UAnimInstance::TryGetPawnOwner() const
{
	return Cast<APawn>(GetOwningActor());
}

UWorld* UAnimInstance::GetWorld() const
{
	const USkeletalMeshComponent* Component = GetOwningComponent();
	return Component ? Component->GetWorld() : nullptr;
}

void UAnimInstance::InitializeAnimation()
{
	NativeInitializeAnimation();
	BlueprintInitializeAnimation();
}

void UAnimInstance::UpdateAnimation(float DeltaSeconds, bool /*bNeedsValidRootMotion*/)
{
	// The native update comes first, so it sees montage positions as the previous frame left them.
	NativeUpdateAnimation(DeltaSeconds);
	AdvanceMontages(DeltaSeconds);
}

// Montages still playing are dropped without their end delegates or broadcasts. The native hook
// runs before that and can still query them.
void UAnimInstance::UninitializeAnimation()
{
	NativeUninitializeAnimation();
	ActiveMontages.Reset();
}

// ---- Montages --------------------------------------------------------------------------------------------------

float UAnimInstance::Montage_Play(UAnimMontage* MontageToPlay, float InPlayRate, EMontagePlayReturnType /*ReturnValueType*/,
								  float InTimeToStartMontageAt, bool /*bStopAllMontages*/)
{
	if (!MontageToPlay || InPlayRate <= 0.f)
	{
		return 0.f;
	}
	// One slot: whatever plays there is interrupted, even by the same montage.
	StopAllMontages(0.f);
	FActiveMontage Active;
	Active.Montage = MontageToPlay;
	// A negative start is raised to 0. A start past the end is kept, and the montage then ends on
	// the next advance.
	Active.Position = FMath::Max(0.f, InTimeToStartMontageAt);
	Active.PlayRate = InPlayRate * MontageToPlay->RateScale;
	ActiveMontages.Add(Active);
	OnMontageStarted.Broadcast(MontageToPlay);
	// The play's duration in real seconds, counted over the whole length even when it starts
	// part-way. A 3-second montage with RateScale 1.5 played at rate 2 runs at 3 and returns 1. A
	// RateScale of 0 would divide by zero, so it gives 0.
	return Active.PlayRate > 0.f ? MontageToPlay->GetPlayLength() / Active.PlayRate : 0.f;
}

// A null montage stops everything. The blend time is ignored: the montage ends at once, as
// interrupted.
void UAnimInstance::Montage_Stop(float /*InBlendOutTime*/, const UAnimMontage* Montage)
{
	for (int32 Index = ActiveMontages.Num() - 1; Index >= 0; --Index)
	{
		// EndMontage calls listeners, which may stop or start montages themselves, so the index is
		// checked again on each pass.
		if (ActiveMontages.IsValidIndex(Index) && (!Montage || ActiveMontages[Index].Montage == Montage))
		{
			EndMontage(Index, true);
		}
	}
}

void UAnimInstance::StopAllMontages(float BlendOut)
{
	Montage_Stop(BlendOut, nullptr);
}

bool UAnimInstance::Montage_IsPlaying(const UAnimMontage* Montage) const
{
	return Montage ? FindActiveMontage(Montage) != nullptr : ActiveMontages.Num() > 0;
}

UAnimMontage* UAnimInstance::GetCurrentActiveMontage() const
{
	return ActiveMontages.Num() > 0 ? ActiveMontages.Last().Montage : nullptr;
}

float UAnimInstance::Montage_GetPosition(const UAnimMontage* Montage) const
{
	const FActiveMontage* Active = FindActiveMontage(Montage);
	return Active ? Active->Position : 0.f;
}

float UAnimInstance::Montage_GetPlayRate(const UAnimMontage* Montage) const
{
	const FActiveMontage* Active = FindActiveMontage(Montage);
	return Active ? Active->PlayRate : 0.f;
}

// The delegate belongs to one play, not to the montage: it has to be set after Montage_Play, goes
// with the entry when that ends, and is ignored if the montage is not playing.
void UAnimInstance::Montage_SetEndDelegate(FOnMontageEnded& InOnMontageEnded, UAnimMontage* Montage)
{
	if (FActiveMontage* Active = FindActiveMontage(Montage))
	{
		Active->OnEnded = InOnMontageEnded;
	}
}

void UAnimInstance::Montage_SetBlendingOutDelegate(FOnMontageBlendingOutStarted& InOnMontageBlendingOut, UAnimMontage* Montage)
{
	if (FActiveMontage* Active = FindActiveMontage(Montage))
	{
		Active->OnBlendingOut = InOnMontageBlendingOut;
	}
}

UAnimInstance::FActiveMontage* UAnimInstance::FindActiveMontage(const UAnimMontage* Montage)
{
	return const_cast<FActiveMontage*>(static_cast<const UAnimInstance*>(this)->FindActiveMontage(Montage));
}

// A null montage means the current one, as the engine's montage calls read it.
const UAnimInstance::FActiveMontage* UAnimInstance::FindActiveMontage(const UAnimMontage* Montage) const
{
	// Searched from the back, so the latest entry wins.
	for (int32 Index = ActiveMontages.Num() - 1; Index >= 0; --Index)
	{
		if (!Montage || ActiveMontages[Index].Montage == Montage)
		{
			return &ActiveMontages[Index];
		}
	}
	return nullptr;
}

void UAnimInstance::AdvanceMontages(float DeltaSeconds)
{
	for (int32 Index = ActiveMontages.Num() - 1; Index >= 0; --Index)
	{
		// A listener called for an earlier entry may have shortened the list.
		if (!ActiveMontages.IsValidIndex(Index))
		{
			continue;
		}
		FActiveMontage& Active = ActiveMontages[Index];
		Active.Position += DeltaSeconds * Active.PlayRate;
		// Reaching the length exactly counts as the end: a 1-second montage at rate 2 with steps
		// of 0.25 goes to 0.5, then 1.0, and ends on the second update.
		if (Active.Position >= Active.Montage->GetPlayLength())
		{
			// Active refers into the list and must not be used after this call, which removes the
			// entry.
			EndMontage(Index, false);
		}
	}
}

void UAnimInstance::EndMontage(int32 Index, bool bInterrupted)
{
	// Copied and removed before any listener runs. A listener can then start the next montage in a
	// free slot, and the copy keeps the montage and delegates usable whatever happens to the list.
	const FActiveMontage Ended = ActiveMontages[Index];
	ActiveMontages.RemoveAt(Index);
	// The play's own delegate first, then the instance's broadcast, as the engine queues them.
	Ended.OnBlendingOut.ExecuteIfBound(Ended.Montage, bInterrupted);
	OnMontageBlendingOut.Broadcast(Ended.Montage, bInterrupted);
	Ended.OnEnded.ExecuteIfBound(Ended.Montage, bInterrupted);
	OnMontageEnded.Broadcast(Ended.Montage, bInterrupted);
}

// Index 0 is First and index N is More[N - 1], so a single montage needs no array memory.
void UAnimInstance::FActiveMontages::Add(const FActiveMontage& Active)
{
	if (Count == 0)
	{
		First = Active;
	}
	else
	{
		More.Add(Active);
	}
	++Count;
}

// A character plays montage after montage: the list keeps its memory rather than allocate it for each.
void UAnimInstance::FActiveMontages::RemoveAt(int32 Index)
{
	if (Index == 0)
	{
		// The next entry moves up into First: with A, B and C, removing 0 leaves First as B and
		// More as just C.
		First = More.Num() > 0 ? More[0] : FActiveMontage();
		if (More.Num() > 0)
		{
			More.RemoveAt(0, 1, false);
		}
	}
	else
	{
		More.RemoveAt(Index - 1, 1, false);
	}
	--Count;
}

void UAnimInstance::FActiveMontages::Reset()
{
	// First is overwritten, not merely uncounted, so that it no longer holds on to its montage and
	// delegates.
	First = FActiveMontage();
	More.Reset();
	Count = 0;
}
