// Pawns, controllers and actors for the input, possession and movement tests. Each records what reaches it into
// the event log as "<Who> <What>", so a test compares one ordered list.
#pragma once

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "Components/InputComponent.h"
#include "GameFramework/Character.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include <string>
#include "InputTestTypes.generated.h"

DECLARE_DELEGATE_OneParam(FInputTestSkillDelegate, int32);

namespace InputTest
{
	void Record(const std::string& Line);
	std::string NameOf(const UObject* Object);
}

// Binds Attack (pressed and released), Skill0 and Skill1 through one payload handler, and both movement axes.
UCLASS()
class AInputTestPawn : public APawn
{
	GENERATED_BODY()

public:
	// Set before possession: the next setup makes its bindings run while paused or let keys through.
	bool bBindWhenPaused = false;
	bool bConsume = true;
	bool bRecordIdleAxes = false;
	// Attack pressed hands the player over to this pawn.
	APawn* PawnToHandOverTo = nullptr;
	// Attack pressed clears every binding of the pawn's input component.
	bool bClearBindingsOnAttack = false;

	void PossessedBy(AController* NewController) override;
	void UnPossessed() override;

protected:
	void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

private:
	void AttackPressed();
	void AttackReleased();
	void UseSkill(int32 SkillIndex);
	void MoveForward(float Value);
	void MoveRight(float Value);
	void RecordAxis(const char* Axis, float Value);
};

// Binds OpenInventory on its own component and checks the keys of the frame in PlayerTick.
UCLASS()
class AInputTestPlayerController : public APlayerController
{
	GENERATED_BODY()

public:
	// PlayerTick records these keys while they were just pressed.
	TArray<FKey> WatchedKeys;

	void PlayerTick(float DeltaTime) override;

protected:
	void SetupInputComponent() override;

private:
	void OpenInventory();
};

// Enables input on a controller and binds Interaction to it.
UCLASS()
class AInputTestActor : public AActor
{
	GENERATED_BODY()

public:
	void EnableInputAndBind(APlayerController* PlayerController, bool bConsume);

private:
	void Interact();
	void AttackPressed();
};

// A slab that blocks every channel: 1000 by 1000, its top at height 50.
UCLASS()
class AInputTestGround : public AActor
{
	GENERATED_BODY()

public:
	AInputTestGround();

	UPROPERTY()
	UBoxComponent* Box = nullptr;
};

// A character with the movement component's defaults.
UCLASS()
class AInputTestCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	AInputTestCharacter();
};
