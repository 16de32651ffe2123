// A bag of resources lying in the world: what did not fit under the inventory's weight limit, or a bag the
// content placed. It bobs above where it began play and hands over what fits; once empty it is gone.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Interfaces/Interactable_CPP.h"
#include "Interfaces/Outlinable.h"
#include "Player/ResourceTypes.h"
#include "ResourceBag_CPP.generated.h"

class USceneComponent;
class USphereComponent;
class UStaticMeshComponent;

UCLASS()
class QUILLMOOR_API AResourceBag_CPP : public AActor, public IInteractable_CPP, public IOutlinable
{
	GENERATED_BODY()

public:
	AResourceBag_CPP();

	FVector floatOrigin = FVector::ZeroVector;

	// Written by the inventory right after the spawn, so the bag begins play empty.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TMap<EResources, int32> resources;

	UPROPERTY(VisibleAnywhere, Instanced)
	TObjectPtr<USceneComponent> root = nullptr;

	UPROPERTY(EditAnywhere, Instanced)
	TObjectPtr<UStaticMeshComponent> mesh = nullptr;

	UPROPERTY(EditAnywhere, Instanced)
	TObjectPtr<USphereComponent> collider = nullptr;

	virtual FString GetInteractText_Implementation() override;
	virtual void Interact_Implementation() override;
	virtual void SetOutlineActive_Implementation(bool _enable) override;

	virtual void Tick(float DeltaTime) override;

protected:
	virtual void BeginPlay() override;
};
