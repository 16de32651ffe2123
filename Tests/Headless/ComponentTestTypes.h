// Actors, anim instances and widgets for the collision, animation and widget tests. What they see goes into the
// event log as game lines, so a test compares one ordered list.
#pragma once

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"
#include "Blueprint/UserWidget.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "GameFramework/Actor.h"
#include "ComponentTestTypes.generated.h"

class UAnimMontage;

UCLASS()
class AComponentTestBoxActor : public AActor
{
	GENERATED_BODY()

public:
	AComponentTestBoxActor();

	UPROPERTY()
	UBoxComponent* Box = nullptr;
};

UCLASS()
class AComponentTestSphereActor : public AActor
{
	GENERATED_BODY()

public:
	AComponentTestSphereActor();

	UPROPERTY()
	USphereComponent* Sphere = nullptr;
};

UCLASS()
class AComponentTestCapsuleActor : public AActor
{
	GENERATED_BODY()

public:
	AComponentTestCapsuleActor();

	UPROPERTY()
	UCapsuleComponent* Capsule = nullptr;
};

UCLASS()
class AComponentTestMeshActor : public AActor
{
	GENERATED_BODY()

public:
	AComponentTestMeshActor();

	UPROPERTY()
	UStaticMeshComponent* Mesh = nullptr;
};

// A skeletal mesh root, and a plain scene component that can be attached to its sockets.
UCLASS()
class AComponentTestSkeletalActor : public AActor
{
	GENERATED_BODY()

public:
	AComponentTestSkeletalActor();

	UPROPERTY()
	USkeletalMeshComponent* Mesh = nullptr;
};

// Records "Init <Actor>", "Update <Delta>" and its montages' events as "<Event> <Montage> <interrupted|done>".
UCLASS()
class UComponentTestAnimInstance : public UAnimInstance
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void HandleStarted(UAnimMontage* Montage);
	UFUNCTION()
	void HandleBlendingOut(UAnimMontage* Montage, bool bInterrupted);
	UFUNCTION()
	void HandleEnded(UAnimMontage* Montage, bool bInterrupted);

protected:
	void NativeInitializeAnimation() override;
	void NativeUpdateAnimation(float DeltaSeconds) override;
};

// Records "NativeConstruct <Name>", "NativeDestruct <Name>" and "NativeTick <Name> <Delta>".
UCLASS()
class UComponentTestWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;

protected:
	void NativeConstruct() override;
	void NativeDestruct() override;
};
