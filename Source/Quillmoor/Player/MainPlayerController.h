// The game's player controller: keeps a wide, flat, invisible cursor plane under the possessed character's feet,
// so cursor hit tests land at foot level wherever the mouse points, even over the void.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/PlayerController.h"
#include "MainPlayerController.generated.h"

class UBoxComponent;

UCLASS()
class QUILLMOOR_API AMainPlayerController : public APlayerController
{
	GENERATED_BODY()

public:
	AMainPlayerController();

	virtual void PlayerTick(float DeltaTime) override;

protected:
	virtual void BeginPlay() override;
	virtual void SetupInputComponent() override;

	void RepositionCursorCollider();

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UBoxComponent> CursorCollider = nullptr;
};
