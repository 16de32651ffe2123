/*
 * Gives a controller one interface to its decision maker: the logic calls do nothing here and
 * IsRunning answers false, so a subclass overrides those it supports.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "Components/ActorComponent.h"
#include "BrainComponent.generated.h"

class AAIController;
class UBlackboardComponent;

// An AI controller's decision making: started, stopped and cleaned up by the controller.
UCLASS(Abstract)
class UBrainComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UBrainComponent();

	virtual void StartLogic() {}
	virtual void RestartLogic() {}
	virtual void StopLogic(const FString& /*Reason*/) {}
	virtual void Cleanup() {}
	virtual bool IsRunning() const { return false; }

	// Hands back the stored pointer unchecked, so it can be null.
	UBlackboardComponent* GetBlackboardComponent() const { return BlackboardComp; }
	AAIController* GetAIOwner() const { return AIOwner; }

	void InitializeComponent() override;
	void OnRegister() override;

protected:
	UPROPERTY(Transient)
	TObjectPtr<UBlackboardComponent> BlackboardComp;

	UPROPERTY(Transient)
	TObjectPtr<AAIController> AIOwner;

	// Opens the protected pointers to the controller, as there is no public setter.
	friend class AAIController;
};
