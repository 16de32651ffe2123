/*
 * Gives each test actor one default component as its root, and turns the engine callbacks of an
 * anim instance and a widget into lines passed to WorldTest::Record. The anim instance binds its
 * montage handlers while initialising, so montage events reach the log only from then on, after
 * the Init line. Blend-out and end events share one formatter, which keeps their wording the same.
 */
#include "ComponentTestTypes.h"

#include "Animation/AnimMontage.h"
#include "WorldTestTypes.h"

AComponentTestBoxActor::AComponentTestBoxActor()
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	RootComponent = Box;
}

AComponentTestSphereActor::AComponentTestSphereActor()
{
	Sphere = CreateDefaultSubobject<USphereComponent>(TEXT("Sphere"));
	RootComponent = Sphere;
}

AComponentTestCapsuleActor::AComponentTestCapsuleActor()
{
	Capsule = CreateDefaultSubobject<UCapsuleComponent>(TEXT("Capsule"));
	RootComponent = Capsule;
}

AComponentTestMeshActor::AComponentTestMeshActor()
{
	Mesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Mesh"));
	RootComponent = Mesh;
}

AComponentTestSkeletalActor::AComponentTestSkeletalActor()
{
	Mesh = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("Mesh"));
	RootComponent = Mesh;
}

namespace
{
	// A null montage prints as None. GetName() returns a temporary string, so its characters are
	// copied into a std::string within the same expression, before the temporary dies.
	std::string Outcome(UAnimMontage* Montage, bool bInterrupted)
	{
		return std::string(Montage ? *Montage->GetName() : "None") + (bInterrupted ? " interrupted" : " done");
	}
}

void UComponentTestAnimInstance::NativeInitializeAnimation()
{
	Super::NativeInitializeAnimation();
	const AActor* Owner = GetOwningActor();
	WorldTest::Record("Init " + std::string(Owner ? *Owner->GetName() : "None"));
	// AddDynamic finds its target by function name through reflection, so the three handlers must
	// stay UFUNCTIONs.
	OnMontageStarted.AddDynamic(this, &UComponentTestAnimInstance::HandleStarted);
	OnMontageBlendingOut.AddDynamic(this, &UComponentTestAnimInstance::HandleBlendingOut);
	OnMontageEnded.AddDynamic(this, &UComponentTestAnimInstance::HandleEnded);
}

void UComponentTestAnimInstance::NativeUpdateAnimation(float DeltaSeconds)
{
	Super::NativeUpdateAnimation(DeltaSeconds);
	WorldTest::Record("Update " + WorldTest::Describe(DeltaSeconds));
}

void UComponentTestAnimInstance::HandleStarted(UAnimMontage* Montage)
{
	WorldTest::Record("Started " + std::string(Montage ? *Montage->GetName() : "None"));
}

void UComponentTestAnimInstance::HandleBlendingOut(UAnimMontage* Montage, bool bInterrupted)
{
	WorldTest::Record("BlendingOut " + Outcome(Montage, bInterrupted));
}

void UComponentTestAnimInstance::HandleEnded(UAnimMontage* Montage, bool bInterrupted)
{
	WorldTest::Record("Ended " + Outcome(Montage, bInterrupted));
}

void UComponentTestWidget::NativeConstruct()
{
	// Recorded before the base call, so anything the base call logs comes after this line; the
	// anim instance above does it the other way round.
	WorldTest::Record("NativeConstruct " + std::string(*GetName()));
	Super::NativeConstruct();
}

void UComponentTestWidget::NativeDestruct()
{
	WorldTest::Record("NativeDestruct " + std::string(*GetName()));
	Super::NativeDestruct();
}

void UComponentTestWidget::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
	WorldTest::Record("NativeTick " + std::string(*GetName()) + " " + WorldTest::Describe(InDeltaTime));
	Super::NativeTick(MyGeometry, InDeltaTime);
}
