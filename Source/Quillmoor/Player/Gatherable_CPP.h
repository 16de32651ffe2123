// A resource node placed in the level (a tree, a rock). Interacting starts a gathering that lasts as long as the
// character's gathering montage; any other key cancels it, keys held from before do not. Once complete the
// resources go to the inventory (the overflow into a bag at the node) and the node hides until the content
// brings it back with SetGatherable.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Interfaces/Interactable_CPP.h"
#include "Interfaces/Outlinable.h"
#include "Player/ResourceTypes.h"
#include "Player/Tools.h"
#include "Gatherable_CPP.generated.h"

class AMainCharacter;
class UInventoryComponent;
class USceneComponent;
class USphereComponent;
class UStaticMeshComponent;

UCLASS()
class QUILLMOOR_API AGatherable_CPP : public AActor, public IInteractable_CPP, public IOutlinable
{
	GENERATED_BODY()

public:
	AGatherable_CPP();

	UPROPERTY(VisibleAnywhere, Instanced)
	TObjectPtr<USceneComponent> root = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced)
	TObjectPtr<UStaticMeshComponent> mesh = nullptr;

	UPROPERTY(EditAnywhere, Instanced)
	TObjectPtr<USphereComponent> collider = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TMap<EResources, int32> resources;

	UPROPERTY(EditAnywhere)
	ETool requiredTool = ETool::Pickaxe;

	// Every interaction overwrites it with the gathering montage's length.
	UPROPERTY(EditAnywhere)
	float gatheringTime = 3.f;

	// Bringing the node back is the content's; native code never reads it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float respawningTime = 120.f;

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable)
	void BP_PlayFX();

	virtual FString GetInteractText_Implementation() override;
	virtual void Interact_Implementation() override;
	virtual void SetOutlineActive_Implementation(bool _enable) override;

	virtual void Tick(float DeltaTime) override;

	// Also called by the attacks and skills, gathering or not: the montage stops and the axe is put away.
	void CancelGathering();

	bool IsGathering() const { return isGathering; }
	float GetGatheringTimer() const { return gatheringTimer; }

protected:
	virtual void BeginPlay() override;

private:
	UFUNCTION(BlueprintCallable)
	void SetGatherable(bool bActivate);

	bool isGathering = false;
	float gatheringTimer = 0.f;
	// Follows SetGatherable (the completed gathering's or the content's): a hidden node gives nothing.
	bool bIsGatherable = true;

	static AMainCharacter* GetPlayerCharacter(const UObject* WorldContext);
	static UInventoryComponent* GetInventory(AMainCharacter* _character);
	bool WasCancelKeyPressed(bool& bOutCanTest) const;
	void CompleteGathering();
	static void ShowMessage(const FString& Text);
};
