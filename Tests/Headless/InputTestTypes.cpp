/*
 * Writes possession changes, bound input and watched key presses into the event log as game lines
 * that open with the name of the object reached. Pawn, controller and actor bind handlers on their
 * own input components; the handlers run while the controller processes input and send their text
 * through one function to the log. The pawn's pause and consume flags are read when its bindings
 * are made, its other settings when a handler runs.
 */
#include "InputTestTypes.h"

#include "Engine/CollisionProfile.h"
#include "Headless/EventLog.h"
#include "Headless/Reflection.h"

namespace InputTest
{
	void Record(const std::string& Line)
	{
		Headless::FEventLog::Get().Add(Headless::EEventKind::Game, Line);
	}

	std::string NameOf(const UObject* Object)
	{
		return Object ? std::string(*Object->GetName()) : std::string("null");
	}
}

using InputTest::NameOf;
using InputTest::Record;

void AInputTestPawn::PossessedBy(AController* NewController)
{
	Super::PossessedBy(NewController);
	Record(NameOf(this) + " PossessedBy " + NameOf(NewController));
}

void AInputTestPawn::UnPossessed()
{
	// Recorded before the base call, while PossessedBy records after it, so the two lines enclose
	// the time the pawn is held.
	Record(NameOf(this) + " UnPossessed");
	Super::UnPossessed();
}

void AInputTestPawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	Record(NameOf(this) + " SetupPlayerInputComponent " + NameOf(PlayerInputComponent));
	FInputActionBinding& Pressed = PlayerInputComponent->BindAction(TEXT("Attack"), IE_Pressed, this, &AInputTestPawn::AttackPressed);
	FInputActionBinding& Released = PlayerInputComponent->BindAction(TEXT("Attack"), IE_Released, this, &AInputTestPawn::AttackReleased);
	PlayerInputComponent->BindAction<FInputTestSkillDelegate>(TEXT("Skill0"), IE_Pressed, this, &AInputTestPawn::UseSkill, 0);
	PlayerInputComponent->BindAction<FInputTestSkillDelegate>(TEXT("Skill1"), IE_Pressed, this, &AInputTestPawn::UseSkill, 1);
	// Only the Attack bindings take both flags. The axes below take the pause flag alone, and the
	// skills keep the binding defaults.
	for (FInputActionBinding* Binding : {&Pressed, &Released})
	{
		Binding->bExecuteWhenPaused = bBindWhenPaused;
		Binding->bConsumeInput = bConsume;
	}
	PlayerInputComponent->BindAxis(TEXT("Move Forward / Backward"), this, &AInputTestPawn::MoveForward).bExecuteWhenPaused = bBindWhenPaused;
	PlayerInputComponent->BindAxis(TEXT("Move Right / Left"), this, &AInputTestPawn::MoveRight).bExecuteWhenPaused = bBindWhenPaused;
}

void AInputTestPawn::AttackPressed()
{
	Record(NameOf(this) + " Attack pressed");
	if (bClearBindingsOnAttack && InputComponent)
	{
		InputComponent->ClearActionBindings();
		InputComponent->AxisBindings.Reset();
	}
	// The handover comes last because Possess makes the controller let go of this pawn: the log
	// reads "Attack pressed", then "UnPossessed".
	if (PawnToHandOverTo)
	{
		GetController()->Possess(PawnToHandOverTo);
	}
}

void AInputTestPawn::AttackReleased()
{
	Record(NameOf(this) + " Attack released");
}

void AInputTestPawn::UseSkill(int32 SkillIndex)
{
	Record(NameOf(this) + " Skill " + std::to_string(SkillIndex));
}

void AInputTestPawn::MoveForward(float Value)
{
	RecordAxis("Forward", Value);
}

void AInputTestPawn::MoveRight(float Value)
{
	RecordAxis("Right", Value);
}

void AInputTestPawn::RecordAxis(const char* Axis, float Value)
{
	// Axis handlers run every frame, even with no key held, so zeros would flood the log unless a
	// test asks for them.
	if (Value != 0.f || bRecordIdleAxes)
	{
		Record(NameOf(this) + " " + Axis + " " + Headless::DescribeFloat(Value, true));
	}
}

void AInputTestPlayerController::PlayerTick(float DeltaTime)
{
	// The base call processes the frame's input, so lines from bound handlers precede the "just
	// pressed" lines.
	Super::PlayerTick(DeltaTime);
	for (const FKey& Key : WatchedKeys)
	{
		if (WasInputKeyJustPressed(Key))
		{
			Record(NameOf(this) + " just pressed " + std::string(*Key.ToString()));
		}
	}
}

void AInputTestPlayerController::SetupInputComponent()
{
	// The base call creates the InputComponent that the next line binds to.
	Super::SetupInputComponent();
	InputComponent->BindAction(TEXT("OpenInventory"), IE_Pressed, this, &AInputTestPlayerController::OpenInventory).bExecuteWhenPaused = true;
}

void AInputTestPlayerController::OpenInventory()
{
	Record(NameOf(this) + " OpenInventory");
}

void AInputTestActor::EnableInputAndBind(APlayerController* PlayerController, bool bConsume)
{
	// Must come first: it creates the actor's InputComponent if there is none yet.
	EnableInput(PlayerController);
	InputComponent->BindAction(TEXT("Interaction"), IE_Pressed, this, &AInputTestActor::Interact).bConsumeInput = bConsume;
	InputComponent->BindAction(TEXT("Attack"), IE_Pressed, this, &AInputTestActor::AttackPressed).bConsumeInput = bConsume;
}

void AInputTestActor::Interact()
{
	Record(NameOf(this) + " Interaction");
}

void AInputTestActor::AttackPressed()
{
	Record(NameOf(this) + " Attack pressed");
}

AInputTestCharacter::AInputTestCharacter()
{
	// Otherwise the controller's yaw would turn the character and hide what the movement component
	// does to its facing.
	bUseControllerRotationYaw = false;
}

AInputTestGround::AInputTestGround()
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	// Extents are half sizes: 500 gives a side of 1000, and 50 puts the top 50 above the actor's
	// origin.
	Box->SetBoxExtent(FVector(500.f, 500.f, 50.f));
	Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
	RootComponent = Box;
}
