#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Delegates/Delegate.h"
#include "AnimInstance.generated.h"

class AActor;
class APawn;
class UAnimMontage;
class USkeletalMeshComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnMontageStartedMCDelegate, UAnimMontage*, Montage);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnMontageEndedMCDelegate, UAnimMontage*, Montage, bool, bInterrupted);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnMontageBlendingOutStartedMCDelegate, UAnimMontage*, Montage, bool, bInterrupted);
DECLARE_DELEGATE_TwoParams(FOnMontageEnded, UAnimMontage*, bool /*bInterrupted*/);
DECLARE_DELEGATE_TwoParams(FOnMontageBlendingOutStarted, UAnimMontage*, bool /*bInterrupted*/);

enum class EMontagePlayReturnType : uint8
{
	MontageLength,
	Duration,
};

// The animation logic of a skeletal mesh component: made by the mesh when it registers, updated with the mesh's
// tick. It plays one montage at a time (the default slot): a montage runs for its length over its rate, then
// blends out and ends; stopping it or playing another interrupts it. Blending takes no time here, so the
// blending-out and ended events come together, in that order.
UCLASS(Blueprintable, BlueprintType, Transient)
class UAnimInstance : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintAssignable)
	FOnMontageStartedMCDelegate OnMontageStarted;

	UPROPERTY(BlueprintAssignable)
	FOnMontageBlendingOutStartedMCDelegate OnMontageBlendingOut;

	UPROPERTY(BlueprintAssignable)
	FOnMontageEndedMCDelegate OnMontageEnded;

	UFUNCTION(BlueprintCallable, Category = "Animation")
	AActor* GetOwningActor() const;
	UFUNCTION(BlueprintCallable, Category = "Animation")
	USkeletalMeshComponent* GetOwningComponent() const;
	UFUNCTION(BlueprintCallable, Category = "Animation")
	APawn* TryGetPawnOwner() const;
	UWorld* GetWorld() const override;

	// What the mesh calls: initialisation once the instance exists, then an update per mesh tick.
	void InitializeAnimation();
	void UpdateAnimation(float DeltaSeconds, bool bNeedsValidRootMotion = false);
	void UninitializeAnimation();

	// ---- Montages ----------------------------------------------------------------------------------------------

	// The montage's length over the rate; 0 (and nothing plays) for a null montage or a rate that is not positive.
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	float Montage_Play(UAnimMontage* MontageToPlay, float InPlayRate = 1.f,
					   EMontagePlayReturnType ReturnValueType = EMontagePlayReturnType::MontageLength, float InTimeToStartMontageAt = 0.f,
					   bool bStopAllMontages = true);
	// A null montage stops every montage.
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	void Montage_Stop(float InBlendOutTime, const UAnimMontage* Montage = nullptr);
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	void StopAllMontages(float BlendOut);
	// A null montage asks whether any is playing.
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	bool Montage_IsPlaying(const UAnimMontage* Montage) const;
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	bool Montage_IsActive(const UAnimMontage* Montage) const { return Montage_IsPlaying(Montage); }
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	bool IsAnyMontagePlaying() const { return Montage_IsPlaying(nullptr); }
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	UAnimMontage* GetCurrentActiveMontage() const;
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	float Montage_GetPosition(const UAnimMontage* Montage) const;
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	float Montage_GetPlayRate(const UAnimMontage* Montage) const;
	// Sections are content: jumping is accepted and changes nothing.
	void Montage_JumpToSection(FName /*SectionName*/, const UAnimMontage* /*Montage*/ = nullptr) {}

	// Bound to the montage's current play; cleared when it ends.
	void Montage_SetEndDelegate(FOnMontageEnded& InOnMontageEnded, UAnimMontage* Montage = nullptr);
	void Montage_SetBlendingOutDelegate(FOnMontageBlendingOutStarted& InOnMontageBlendingOut, UAnimMontage* Montage = nullptr);

	virtual void NativeInitializeAnimation() {}
	virtual void NativeUpdateAnimation(float /*DeltaSeconds*/) {}
	virtual void NativeUninitializeAnimation() {}

protected:

	UFUNCTION(BlueprintImplementableEvent)
	void BlueprintInitializeAnimation();

private:
	struct FActiveMontage
	{
		UAnimMontage* Montage = nullptr;
		float Position = 0.f;
		float PlayRate = 1.f;
		FOnMontageEnded OnEnded;
		FOnMontageBlendingOutStarted OnBlendingOut;
	};

	// The plays in start order. There is one slot, so a second play lives only while the handlers of an ending one
	// start another: the first is kept inside the instance, which its frame's advance reads anyway, and only the
	// others in a list of their own.
	class FActiveMontages
	{
	public:
		int32 Num() const { return Count; }
		bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Count; }
		FActiveMontage& operator[](int32 Index) { return Index == 0 ? First : More[Index - 1]; }
		const FActiveMontage& operator[](int32 Index) const { return Index == 0 ? First : More[Index - 1]; }
		const FActiveMontage& Last() const { return (*this)[Count - 1]; }
		void Add(const FActiveMontage& Active);
		// Later plays move up one place; the list keeps its memory.
		void RemoveAt(int32 Index);
		void Reset();

	private:
		FActiveMontage First;
		TArray<FActiveMontage> More;
		int32 Count = 0;
	};

	FActiveMontage* FindActiveMontage(const UAnimMontage* Montage);
	const FActiveMontage* FindActiveMontage(const UAnimMontage* Montage) const;
	void AdvanceMontages(float DeltaSeconds);
	// Takes the play out of the list first, so that handlers may play again.
	void EndMontage(int32 Index, bool bInterrupted);

	FActiveMontages ActiveMontages;
};
