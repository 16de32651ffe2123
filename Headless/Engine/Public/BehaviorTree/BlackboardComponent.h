#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "BehaviorTree/BlackboardData.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "BlackboardComponent.generated.h"

class UBehaviorTreeComponent;
class UBlackboardComponent;
class UBTDecorator_BlackboardBase;

enum class EBlackboardNotificationResult : uint8
{
	RemoveObserver,
	ContinueObserving
};

DECLARE_DELEGATE_RetVal_TwoParams(EBlackboardNotificationResult, FOnBlackboardChangeNotification, const UBlackboardComponent&, FBlackboard::FKey);

// The AI's memory: one value per key of its asset. Writes to keys the asset lacks, or of another type, are
// ignored; object values are held weakly. A write that changes a value notifies the key's observers at once.
UCLASS(ClassGroup = AI)
class UBlackboardComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UBlackboardComponent();

	bool InitializeBlackboard(UBlackboardData& NewAsset);
	UBlackboardData* GetBlackboardAsset() const { return BlackboardAsset; }
	bool HasValidAsset() const { return BlackboardAsset != nullptr; }
	FBlackboard::FKey GetKeyID(const FName& KeyName) const;
	FName GetKeyName(FBlackboard::FKey KeyID) const;
	EBlackboardValueKind GetKeyKind(FBlackboard::FKey KeyID) const;

	UFUNCTION(BlueprintCallable, Category = "AI|Components|Blackboard")
	void SetValueAsBool(const FName& KeyName, bool BoolValue);
	UFUNCTION(BlueprintCallable, Category = "AI|Components|Blackboard")
	void SetValueAsInt(const FName& KeyName, int32 IntValue);
	UFUNCTION(BlueprintCallable, Category = "AI|Components|Blackboard")
	void SetValueAsFloat(const FName& KeyName, float FloatValue);
	UFUNCTION(BlueprintCallable, Category = "AI|Components|Blackboard")
	void SetValueAsVector(const FName& KeyName, FVector VectorValue);
	UFUNCTION(BlueprintCallable, Category = "AI|Components|Blackboard")
	void SetValueAsObject(const FName& KeyName, UObject* ObjectValue);

	UFUNCTION(BlueprintCallable, Category = "AI|Components|Blackboard")
	bool GetValueAsBool(const FName& KeyName) const;
	UFUNCTION(BlueprintCallable, Category = "AI|Components|Blackboard")
	int32 GetValueAsInt(const FName& KeyName) const;
	UFUNCTION(BlueprintCallable, Category = "AI|Components|Blackboard")
	float GetValueAsFloat(const FName& KeyName) const;
	UFUNCTION(BlueprintCallable, Category = "AI|Components|Blackboard")
	FVector GetValueAsVector(const FName& KeyName) const;
	UFUNCTION(BlueprintCallable, Category = "AI|Components|Blackboard")
	UObject* GetValueAsObject(const FName& KeyName) const;

	// Back to the type's default (false, 0, an invalid location, none).
	UFUNCTION(BlueprintCallable, Category = "AI|Components|Blackboard")
	void ClearValue(const FName& KeyName);
	UFUNCTION(BlueprintCallable, Category = "AI|Components|Blackboard")
	bool IsVectorValueSet(const FName& KeyName) const;

	// Whether the key's value counts as set: true, not zero, a valid location, an object.
	bool IsKeySet(FBlackboard::FKey KeyID) const;
	// By key id, for nodes that resolved their keys.
	bool GetBoolValue(FBlackboard::FKey KeyID) const;
	UObject* GetObjectValue(FBlackboard::FKey KeyID) const;
	FVector GetVectorValue(FBlackboard::FKey KeyID) const;

	FDelegateHandle RegisterObserver(FBlackboard::FKey KeyID, const UObject* NotifyOwner, FOnBlackboardChangeNotification ObserverDelegate);
	void UnregisterObserver(FBlackboard::FKey KeyID, FDelegateHandle ObserverHandle);
	void UnregisterObserversFrom(const UObject* NotifyOwner);

private:
	struct FValue
	{
		FVector Vector;
		TWeakObjectPtr<UObject> Object;
		float Float = 0.f;
		int32 Int = 0;
		bool Bool = false;
	};

	struct FObserver
	{
		FOnBlackboardChangeNotification Delegate;
		// A blackboard decorator observing for the tree that registered it is called directly, without a binding:
		// its branch becomes relevant again and again during play, and each binding would be a heap allocation.
		UBTDecorator_BlackboardBase* Decorator = nullptr;
		UBehaviorTreeComponent* DecoratorTree = nullptr;
		const UObject* Owner = nullptr;
		FDelegateHandle Handle;
		FBlackboard::FKey Key = FBlackboard::InvalidKey;
		bool bRemoved = false;
	};

	// The new observer of the key for that owner, or null (and its handle) when it already observes it.
	FObserver* AddObserver(FBlackboard::FKey KeyID, const UObject* NotifyOwner, FDelegateHandle& OutHandle);
	void RegisterDecoratorObserver(FBlackboard::FKey KeyID, UBTDecorator_BlackboardBase& Decorator, UBehaviorTreeComponent& OwnerComp);
	void RemoveUnregisteredObservers();

	FValue* FindValue(const FName& KeyName, EBlackboardValueKind Kind, FBlackboard::FKey& OutKey);
	const FValue* FindValue(const FName& KeyName, EBlackboardValueKind Kind) const;
	bool IsKeyOfKind(FBlackboard::FKey KeyID, EBlackboardValueKind Kind) const;
	void NotifyObservers(FBlackboard::FKey KeyID);

	UPROPERTY(Transient)
	TObjectPtr<UBlackboardData> BlackboardAsset;

	TArray<FValue> Values;
	TArray<FObserver> Observers;
	TArray<int32> NotifyScratch;
	int32 NotifyDepth = 0;

	friend class UBTDecorator_BlackboardBase;
};
