// The level's tutorial: the table of steps, the counter and done flag that the content's tutorial logic drives,
// and the events that open and close its explanation windows. The raids wait for isTutoDone after the opening raid.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Tutorial.generated.h"

class AGameMode_Waves_CPP;
class UDataTable;

UCLASS()
class QUILLMOOR_API ATutorial : public AActor
{
	GENERATED_BODY()

public:
	ATutorial();

	virtual void Tick(float DeltaTime) override;

	// Rows of FTutorial_DT, one per step.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UDataTable> ActionToDoDT;

	// Written by the game mode when it begins play.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<AGameMode_Waves_CPP> gameMode;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 CountTutorialArray = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool isTutoDone = false;

	// Opens the explanation window of the row on the given side.
	UFUNCTION(BlueprintCallable)
	void OpenWidgetTuto(FName name, const FString& KeyWindowToProc);

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable)
	void BP_OpenWidgetTuto(FName rowName, const FString& side);

	// Raised by the content when a step's window gives way to the next.
	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable)
	void BP_CloseOldWidgetTuto(FName rowName, const FString& side);

protected:
	virtual void BeginPlay() override;
};
