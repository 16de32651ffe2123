/*
 * Checks how montages play, end and are interrupted on a character's mesh, and when the mesh makes
 * its anim instance. The tests give montages a length, start them through the character or the
 * anim instance, and run frames so that the ticking mesh moves them on. The recording anim
 * instance writes its events to the log as Game lines, mixed with the steps of the test, so an
 * expected list shows both what happened and in which step.
 */
#include "ComponentTestTypes.h"
#include "WorldTestFixture.h"
#include "Animation/AnimMontage.h"
#include "GameFramework/Character.h"
#include "Headless/ContentClass.h"

using Headless::EEventKind;

class FAnimationTest : public FWorldTest
{
public:
	// The name is what the recorded lines show, as in "Started Attack". The length is set
	// directly, since the montage holds no animation to take it from.
	UAnimMontage* MakeMontage(const TCHAR* Name, float PlayLength)
	{
		UAnimMontage* Montage = NewObject<UAnimMontage>(nullptr, UAnimMontage::StaticClass(), FName(Name));
		Headless::SetPlayLength(Montage, PlayLength);
		return Montage;
	}

	// A character whose mesh runs the recording anim instance, made when the mesh registers.
	ACharacter* SpawnAnimatedCharacter(const TCHAR* Name)
	{
		ACharacter* Character = Spawn<ACharacter>(Name);
		Character->GetMesh()->SetAnimInstanceClass(UComponentTestAnimInstance::StaticClass());
		return Character;
	}
};

TEST_F(FAnimationTest, PlayingAMontageReturnsItsLengthOverTheRate)
{
	struct FCase
	{
		const char* Name;
		float PlayLength;
		float PlayRate;
		float Expected;
	};
	// Expected is the length over the rate: 1.5 s at rate 0.5 takes 3 s. Rate 0 has no such
	// quotient; it must return 0 and leave the montage not current.
	const FCase Cases[] = {
		{"rate 1", 2.f, 1.f, 2.f},
		{"rate 2", 2.f, 2.f, 1.f},
		{"rate 0.5", 1.5f, 0.5f, 3.f},
		{"rate 0 plays nothing", 2.f, 0.f, 0.f},
	};
	ACharacter* Character = SpawnAnimatedCharacter(TEXT("Hero"));
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UAnimMontage* Montage = MakeMontage(TEXT("Swing"), Case.PlayLength);
		EXPECT_FLOAT_EQ(Character->PlayAnimMontage(Montage, Case.PlayRate), Case.Expected);
		// The same play asked of the anim instance itself, as both ways in must return the same
		// time.
		EXPECT_FLOAT_EQ(Character->GetMesh()->GetAnimInstance()->Montage_Play(Montage, Case.PlayRate), Case.Expected);
		EXPECT_EQ(Character->GetCurrentMontage() == Montage, Case.Expected > 0.f);
		// Leaves no current montage behind for the next case.
		Character->StopAnimMontage();
	}
	EXPECT_EQ(Character->PlayAnimMontage(nullptr), 0.f);
	EXPECT_EQ(Character->GetMesh()->GetAnimInstance()->Montage_Play(nullptr), 0.f);

	// This mesh was given no anim class and so has no anim instance; playing must then return 0
	// and start nothing.
	ACharacter* Unanimated = Spawn<ACharacter>(TEXT("Statue"));
	EXPECT_EQ(Unanimated->GetMesh()->GetAnimInstance(), nullptr);
	EXPECT_EQ(Unanimated->PlayAnimMontage(MakeMontage(TEXT("Wave"), 1.f)), 0.f);
	EXPECT_EQ(Unanimated->GetCurrentMontage(), nullptr);
}

TEST_F(FAnimationTest, AMontageEndsAfterItsLengthOverTheRateAsTheMeshTicks)
{
	ACharacter* Character = SpawnAnimatedCharacter(TEXT("Hero"));
	World->BeginPlay();
	UAnimMontage* Montage = MakeMontage(TEXT("Attack"), 1.5f);
	// Drops what spawning and BeginPlay logged, such as the anim instance's Init line.
	Headless::FEventLog::Get().Clear();

	Headless::Testing::LogStep("Play");
	EXPECT_FLOAT_EQ(Character->PlayAnimMontage(Montage, 2.f), 0.75f);
	// Three frames of 0.25 s make up the 0.75 s exactly, as 0.25 has no rounding error in a float.
	// The montage therefore ends in the third frame, after that frame's update.
	RunMarkedFrames(1, 3, 0.25f);

	EXPECT_EVENT_LOG_OF({EEventKind::Game}, {"Step Play", "Started Attack", "Step Frame 1", "Update 0.25", "Step Frame 2", "Update 0.25",
											 "Step Frame 3", "Update 0.25", "BlendingOut Attack done", "Ended Attack done"});
	EXPECT_FALSE(Character->GetMesh()->GetAnimInstance()->Montage_IsPlaying(Montage));
	EXPECT_EQ(Character->GetCurrentMontage(), nullptr);
}

TEST_F(FAnimationTest, StoppingOrReplacingAMontageInterruptsIt)
{
	ACharacter* Character = SpawnAnimatedCharacter(TEXT("Hero"));
	World->BeginPlay();
	UAnimMontage* First = MakeMontage(TEXT("First"), 5.f);
	UAnimMontage* Second = MakeMontage(TEXT("Second"), 5.f);
	UAnimInstance* AnimInstance = Character->GetMesh()->GetAnimInstance();
	Headless::FEventLog::Get().Clear();

	Character->PlayAnimMontage(First);
	// Starting Second interrupts First, and both of First's closing events come before "Started
	// Second".
	Character->PlayAnimMontage(Second);
	EXPECT_TRUE(AnimInstance->Montage_IsPlaying(Second));
	EXPECT_FALSE(AnimInstance->Montage_IsPlaying(First));
	Headless::Testing::LogStep("Stop other");
	// First has already ended, so this stop must log nothing and leave Second playing.
	AnimInstance->Montage_Stop(0.2f, First);
	Headless::Testing::LogStep("Stop all");
	// Without a montage it stops whatever plays. "Ended" is expected at once, although a blend
	// time of 0.2 s is given and no frame runs.
	AnimInstance->Montage_Stop(0.2f);
	Character->PlayAnimMontage(First);
	Headless::Testing::LogStep("Stop current");
	Character->StopAnimMontage();

	EXPECT_EVENT_LOG_OF({EEventKind::Game},
						{"Started First", "BlendingOut First interrupted", "Ended First interrupted", "Started Second", "Step Stop other",
						 "Step Stop all", "BlendingOut Second interrupted", "Ended Second interrupted", "Started First", "Step Stop current",
						 "BlendingOut First interrupted", "Ended First interrupted"});
	EXPECT_FALSE(AnimInstance->IsAnyMontagePlaying());
}

TEST_F(FAnimationTest, TheAnimInstanceIsMadeFromTheContentsClassWhenTheMeshRegisters)
{
	Headless::TContentClass<ACharacter> HeroClass(TEXT("BP_Hero"));
	// The class is set on the defaults' mesh, so it is there when a spawned hero's mesh registers.
	// "Init Hero" is therefore expected in the spawn step, before play begins.
	HeroClass.Defaults([](ACharacter* Hero) { Hero->GetMesh()->AnimClass = UComponentTestAnimInstance::StaticClass(); });
	FActorSpawnParameters SpawnParameters;
	SpawnParameters.Name = FName(TEXT("Hero"));

	Headless::Testing::LogStep("Spawn");
	ACharacter* Hero = World->SpawnActor<ACharacter>(HeroClass, SpawnParameters);
	Headless::Testing::LogStep("Begin play");
	World->BeginPlay();
	// No frame time is given, so the default applies, which the log shows as "Update 0.5".
	RunMarkedFrames(1, 1);

	UAnimInstance* AnimInstance = Hero->GetMesh()->GetAnimInstance();
	ASSERT_NE(AnimInstance, nullptr);
	EXPECT_EQ(AnimInstance->GetOwningComponent(), Hero->GetMesh());
	EXPECT_EQ(AnimInstance->GetOwningActor(), Hero);
	EXPECT_EQ(AnimInstance->TryGetPawnOwner(), Hero);
	EXPECT_EVENT_LOG_OF({EEventKind::Game}, {"Step Spawn", "Init Hero", "Step Begin play", "Step Frame 1", "Update 0.5"});
}
