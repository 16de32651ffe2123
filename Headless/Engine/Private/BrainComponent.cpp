/*
 * Takes the owner as its AI controller on registration, then that controller's blackboard at
 * initialization unless one is already set.
 */
#include "BrainComponent.h"

#include "AIController.h"

UBrainComponent::UBrainComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
	bWantsInitializeComponent = true;
}

void UBrainComponent::OnRegister()
{
	Super::OnRegister();
	AIOwner = Cast<AAIController>(GetOwner());
}

void UBrainComponent::InitializeComponent()
{
	Super::InitializeComponent();
	if (AIOwner && !BlackboardComp)
	{
		BlackboardComp = AIOwner->GetBlackboardComponent();
	}
}
