// The portal bookkeeping that has to survive a change of zone: the last main portal passed, the actor being
// teleported, the teleport request, the portals made, and a broadcast for portals to register their actions.
// Everything here is read and written by the content's portal and level Blueprints.
#pragma once

#include "CoreMinimal.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "UObject/ObjectPtr.h"
#include "Portal_SubSystem.generated.h"

class AActor;
class APortal_CPP;
class UPortalCommon_DA;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FDelegateInscribePortal);

UCLASS()
class QUILLMOOR_API UPortal_SubSystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	UPortal_SubSystem();

	UPROPERTY(BlueprintReadWrite)
	TObjectPtr<APortal_CPP> LastMainPortalThrough;

	UPROPERTY(BlueprintReadWrite)
	TObjectPtr<AActor> TeleportedActor;

	UPROPERTY(BlueprintReadWrite)
	bool requestTp = false;

	UPROPERTY(BlueprintReadWrite)
	bool isLevelBlueprintValid = false;

	UPROPERTY(BlueprintReadWrite)
	TArray<TObjectPtr<APortal_CPP>> CreatedPortal;

	UPROPERTY(BlueprintReadWrite)
	TObjectPtr<APortal_CPP> lastCreatedPortal;

	UPROPERTY(BlueprintAssignable)
	FDelegateInscribePortal onAssignAction;

	// The game instance's shared portal data, taken once when the subsystem is made.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TObjectPtr<UPortalCommon_DA> portalCommonData;

	UFUNCTION(BlueprintCallable)
	void AssignAction();
};
