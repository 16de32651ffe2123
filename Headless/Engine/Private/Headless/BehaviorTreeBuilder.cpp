/*
 * Helpers that assemble behavior trees in code: they make a tree around a blackboard, fill in
 * decorators and services, and tell the tree when its layout has changed.
 */
#include "Headless/BehaviorTreeBuilder.h"

#include "BehaviorTree/BlackboardData.h"
#include "UObject/Package.h"

namespace Headless
{
	UBehaviorTree* FBehaviorTreeBuilder::MakeTree(UBlackboardData* Blackboard, FName Name)
	{
		// The transient package is never saved, so the tree lives in memory only.
		UBehaviorTree* Tree = NewObject<UBehaviorTree>(GetTransientPackage(), Name);
		Tree->BlackboardAsset = Blackboard;
		return Tree;
	}

	UBTDecorator_Blackboard* FBehaviorTreeBuilder::AddBlackboardDecorator(UBTCompositeNode* Parent, FName KeyName,
																		  EBasicKeyOperation::Type Operation, EBTFlowAbortMode::Type AbortMode)
	{
		UBTDecorator_Blackboard* Decorator = AddDecorator<UBTDecorator_Blackboard>(Parent, AbortMode);
		Decorator->BlackboardKey.SelectedKeyName = KeyName;
		Decorator->BasicOperation = Operation;
		return Decorator;
	}

	void FBehaviorTreeBuilder::SetTiming(UBTService* Service, float Interval, float RandomDeviation, bool bCallTickOnSearchStart,
										 bool bRestartTimerOnEachActivation)
	{
		Service->Interval = Interval;
		Service->RandomDeviation = RandomDeviation;
		Service->bCallTickOnSearchStart = bCallTickOnSearchStart;
		Service->bRestartTimerOnEachActivation = bRestartTimerOnEachActivation;
	}

	void FBehaviorTreeBuilder::MarkDirty(UObject* Node)
	{
		// Only a node whose direct outer is the tree reaches it; with any other outer the call
		// does nothing.
		if (UBehaviorTree* Tree = Cast<UBehaviorTree>(Node->GetOuter()))
		{
			Tree->MarkLayoutDirty();
		}
	}
}
