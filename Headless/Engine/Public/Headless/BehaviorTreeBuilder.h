// Headless-only: content building behaviour trees in code, as the editor would save them. Not engine API.
//
//     UBehaviorTree* Tree = Headless::FBehaviorTreeBuilder::MakeTree(Blackboard);
//     UBTComposite_Selector* Root = Headless::FBehaviorTreeBuilder::SetRoot<UBTComposite_Selector>(Tree);
//     UBTTask_MoveTo* Chase = Headless::FBehaviorTreeBuilder::AddChild<UBTTask_MoveTo>(Root);
//     Headless::FBehaviorTreeBuilder::AddBlackboardDecorator(Root, TEXT("Target"), EBasicKeyOperation::Set, EBTFlowAbortMode::Both);
#pragma once

#include "CoreMinimal.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BTCompositeNode.h"
#include "BehaviorTree/BTDecorator.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BTTaskNode.h"
#include "BehaviorTree/Decorators/BTDecorator_Blackboard.h"

namespace Headless
{
	// Builds a behaviour tree node by node: a tree comes first, then its root, then children,
	// decorators and services hung on nodes already made. SetRoot makes the tree the root's outer,
	// and the Add templates here pass on the outer of the node they are given, so nodes added from
	// that root down all share the tree as outer, however deep they sit.
	struct FBehaviorTreeBuilder
	{
		static UBehaviorTree* MakeTree(UBlackboardData* Blackboard, FName Name = NAME_None);

		template<class T>
		static T* SetRoot(UBehaviorTree* Tree, UClass* Class = T::StaticClass())
		{
			// The tree must be the outer here, since later nodes take theirs from this one.
			T* Root = NewObject<T>(Tree, Class);
			Tree->RootNode = Root;
			Tree->MarkLayoutDirty();
			return Root;
		}

		// A composite or task as the parent's next child.
		template<class T>
		static T* AddChild(UBTCompositeNode* Parent, UClass* Class = T::StaticClass(), const FString& Name = FString())
		{
			T* Node = NewObject<T>(Parent->GetOuter(), Class);
			if (!Name.IsEmpty())
			{
				Node->NodeName = Name;
			}
			// Appended at the end, so call order is child order.
			FBTCompositeChild& Child = Parent->Children.AddDefaulted_GetRef();
			// T, not the run-time Class, picks the slot: UBTTask_MoveTo fills ChildTask,
			// UBTComposite_Selector fills ChildComposite.
			if constexpr (std::is_base_of_v<UBTCompositeNode, T>)
			{
				Child.ChildComposite = Node;
			}
			else
			{
				Child.ChildTask = Node;
			}
			MarkDirty(Parent);
			return Node;
		}

		// A decorator on the parent's last child.
		template<class T>
		static T* AddDecorator(UBTCompositeNode* Parent, EBTFlowAbortMode::Type AbortMode = EBTFlowAbortMode::None, UClass* Class = T::StaticClass())
		{
			// Needs an AddChild first. After adding A then B, the decorator lands on B; to
			// decorate A, call this before adding B.
			check(Parent->Children.Num() > 0);
			T* Decorator = NewObject<T>(Parent->GetOuter(), Class);
			Decorator->FlowAbortMode = AbortMode;
			Parent->Children.Last().Decorators.Add(Decorator);
			MarkDirty(Parent);
			return Decorator;
		}

		static UBTDecorator_Blackboard* AddBlackboardDecorator(UBTCompositeNode* Parent, FName KeyName, EBasicKeyOperation::Type Operation,
															   EBTFlowAbortMode::Type AbortMode);

		// The service goes on the composite itself, not on its last child as a decorator does.
		template<class T>
		static T* AddService(UBTCompositeNode* Composite, UClass* Class = T::StaticClass())
		{
			T* Service = NewObject<T>(Composite->GetOuter(), Class);
			Composite->Services.Add(Service);
			MarkDirty(Composite);
			return Service;
		}

		template<class T>
		static T* AddTaskService(UBTTaskNode* Task, UClass* Class = T::StaticClass())
		{
			T* Service = NewObject<T>(Task->GetOuter(), Class);
			Task->Services.Add(Service);
			MarkDirty(Task);
			return Service;
		}

		static void SetTiming(UBTService* Service, float Interval, float RandomDeviation, bool bCallTickOnSearchStart = false,
							  bool bRestartTimerOnEachActivation = false);
		// Sets the flag only and does not call MarkDirty.
		static void SetInversed(UBTDecorator* Decorator, bool bInversed) { Decorator->bInverseCondition = bInversed; }

	private:
		// Takes a UObject so that composites and tasks can both be passed.
		static void MarkDirty(UObject* Node);
	};
}
