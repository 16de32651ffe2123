/*
 * Stores the values of one blackboard and tells observers when a key changes. A key's ID is its
 * index both in the asset's key list and in the value array, and access by name or ID first checks
 * that the key has the expected kind. Setters store a value and notify only if it differs from the
 * old one. Observers are either delegates or decorators called directly; during a notification
 * they are merely marked as removed, and the outermost notification sweeps them out at its end.
 */
#include "BehaviorTree/BlackboardComponent.h"

#include "AITypes.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/Decorators/BTDecorator_BlackboardBase.h"

UBlackboardComponent::UBlackboardComponent()
{
	PrimaryComponentTick.bCanEverTick = false;
}

// Starts over with one slot per key of the asset. Observers stay registered and are not told about
// the reset.
bool UBlackboardComponent::InitializeBlackboard(UBlackboardData& NewAsset)
{
	BlackboardAsset = &NewAsset;
	Values.Reset();
	Values.SetNum(NewAsset.GetNumKeys());
	for (FValue& Value : Values)
	{
		// An invalid location marks a vector as not set, which keeps the world origin usable as a
		// real value.
		Value.Vector = FAISystem::InvalidLocation;
	}
	return true;
}

FBlackboard::FKey UBlackboardComponent::GetKeyID(const FName& KeyName) const
{
	return BlackboardAsset ? BlackboardAsset->GetKeyID(KeyName) : FBlackboard::InvalidKey;
}

FName UBlackboardComponent::GetKeyName(FBlackboard::FKey KeyID) const
{
	const FBlackboardEntry* Entry = BlackboardAsset ? BlackboardAsset->GetKey(KeyID) : nullptr;
	return Entry ? Entry->EntryName : NAME_None;
}

EBlackboardValueKind UBlackboardComponent::GetKeyKind(FBlackboard::FKey KeyID) const
{
	const FBlackboardEntry* Entry = BlackboardAsset ? BlackboardAsset->GetKey(KeyID) : nullptr;
	// None covers a missing asset, an unknown ID and an entry without a key type.
	return Entry && Entry->KeyType ? Entry->KeyType->GetValueKind() : EBlackboardValueKind::None;
}

bool UBlackboardComponent::IsKeyOfKind(FBlackboard::FKey KeyID, EBlackboardValueKind Kind) const
{
	// The range check is what lets callers index Values directly after a true result.
	return Values.IsValidIndex(KeyID) && GetKeyKind(KeyID) == Kind;
}

UBlackboardComponent::FValue* UBlackboardComponent::FindValue(const FName& KeyName, EBlackboardValueKind Kind, FBlackboard::FKey& OutKey)
{
	// OutKey is filled even when the result is null, and may then name a key of another kind, so
	// use it only with a non-null result.
	OutKey = GetKeyID(KeyName);
	return IsKeyOfKind(OutKey, Kind) ? &Values[OutKey] : nullptr;
}

const UBlackboardComponent::FValue* UBlackboardComponent::FindValue(const FName& KeyName, EBlackboardValueKind Kind) const
{
	const FBlackboard::FKey Key = GetKeyID(KeyName);
	return IsKeyOfKind(Key, Kind) ? &Values[Key] : nullptr;
}

void UBlackboardComponent::SetValueAsBool(const FName& KeyName, bool BoolValue)
{
	FBlackboard::FKey Key;
	// Writing the value already held, such as true over true, notifies nobody; the other setters
	// follow the same rule.
	if (FValue* Value = FindValue(KeyName, EBlackboardValueKind::Bool, Key); Value && Value->Bool != BoolValue)
	{
		// Stored before notifying, so observers that read the key see the new value.
		Value->Bool = BoolValue;
		NotifyObservers(Key);
	}
}

void UBlackboardComponent::SetValueAsInt(const FName& KeyName, int32 IntValue)
{
	FBlackboard::FKey Key;
	if (FValue* Value = FindValue(KeyName, EBlackboardValueKind::Int, Key); Value && Value->Int != IntValue)
	{
		Value->Int = IntValue;
		NotifyObservers(Key);
	}
}

void UBlackboardComponent::SetValueAsFloat(const FName& KeyName, float FloatValue)
{
	FBlackboard::FKey Key;
	if (FValue* Value = FindValue(KeyName, EBlackboardValueKind::Float, Key); Value && Value->Float != FloatValue)
	{
		Value->Float = FloatValue;
		NotifyObservers(Key);
	}
}

void UBlackboardComponent::SetValueAsVector(const FName& KeyName, FVector VectorValue)
{
	FBlackboard::FKey Key;
	if (FValue* Value = FindValue(KeyName, EBlackboardValueKind::Vector, Key); Value && !(Value->Vector == VectorValue))
	{
		Value->Vector = VectorValue;
		NotifyObservers(Key);
	}
}

// An object of the wrong class for the key is ignored, as the key type refuses it.
void UBlackboardComponent::SetValueAsObject(const FName& KeyName, UObject* ObjectValue)
{
	FBlackboard::FKey Key;
	FValue* Value = FindValue(KeyName, EBlackboardValueKind::Object, Key);
	if (!Value)
	{
		return;
	}
	// The entry and its key type exist here, because FindValue has just matched the kind through
	// them.
	const UBlackboardKeyType_Object* KeyType = Cast<UBlackboardKeyType_Object>(BlackboardAsset->GetKey(Key)->KeyType.Get());
	// Null skips the class check, so it can be written to clear an object key.
	if (ObjectValue && KeyType && KeyType->BaseClass && !ObjectValue->IsA(KeyType->BaseClass))
	{
		return;
	}
	if (Value->Object.Get() != ObjectValue)
	{
		Value->Object = ObjectValue;
		NotifyObservers(Key);
	}
}

bool UBlackboardComponent::GetValueAsBool(const FName& KeyName) const
{
	const FValue* Value = FindValue(KeyName, EBlackboardValueKind::Bool);
	return Value && Value->Bool;
}

int32 UBlackboardComponent::GetValueAsInt(const FName& KeyName) const
{
	const FValue* Value = FindValue(KeyName, EBlackboardValueKind::Int);
	return Value ? Value->Int : 0;
}

float UBlackboardComponent::GetValueAsFloat(const FName& KeyName) const
{
	const FValue* Value = FindValue(KeyName, EBlackboardValueKind::Float);
	return Value ? Value->Float : 0.f;
}

FVector UBlackboardComponent::GetValueAsVector(const FName& KeyName) const
{
	const FValue* Value = FindValue(KeyName, EBlackboardValueKind::Vector);
	// A missing key or one of another kind gives the same answer as a vector that was never set.
	return Value ? Value->Vector : FAISystem::InvalidLocation;
}

UObject* UBlackboardComponent::GetValueAsObject(const FName& KeyName) const
{
	const FValue* Value = FindValue(KeyName, EBlackboardValueKind::Object);
	return Value ? Value->Object.Get() : nullptr;
}

bool UBlackboardComponent::GetBoolValue(FBlackboard::FKey KeyID) const
{
	return IsKeyOfKind(KeyID, EBlackboardValueKind::Bool) && Values[KeyID].Bool;
}

UObject* UBlackboardComponent::GetObjectValue(FBlackboard::FKey KeyID) const
{
	return IsKeyOfKind(KeyID, EBlackboardValueKind::Object) ? Values[KeyID].Object.Get() : nullptr;
}

FVector UBlackboardComponent::GetVectorValue(FBlackboard::FKey KeyID) const
{
	return IsKeyOfKind(KeyID, EBlackboardValueKind::Vector) ? Values[KeyID].Vector : FAISystem::InvalidLocation;
}

void UBlackboardComponent::ClearValue(const FName& KeyName)
{
	const FBlackboard::FKey Key = GetKeyID(KeyName);
	if (!Values.IsValidIndex(Key))
	{
		return;
	}
	// Asked before the reset, which would lose the answer. Clearing an int key that holds 5
	// notifies, while clearing one that holds 0 does not.
	const bool bWasSet = IsKeySet(Key);
	Values[Key] = FValue();
	Values[Key].Vector = FAISystem::InvalidLocation;
	if (bWasSet)
	{
		NotifyObservers(Key);
	}
}

bool UBlackboardComponent::IsVectorValueSet(const FName& KeyName) const
{
	const FValue* Value = FindValue(KeyName, EBlackboardValueKind::Vector);
	return Value && FAISystem::IsValidLocation(Value->Vector);
}

// Set means different from the kind's empty value, not written to: an int key explicitly set to 0
// or a bool key set to false still counts as not set.
bool UBlackboardComponent::IsKeySet(FBlackboard::FKey KeyID) const
{
	if (!Values.IsValidIndex(KeyID))
	{
		return false;
	}
	const FValue& Value = Values[KeyID];
	switch (GetKeyKind(KeyID))
	{
	case EBlackboardValueKind::Bool:
		return Value.Bool;
	case EBlackboardValueKind::Int:
		return Value.Int != 0;
	case EBlackboardValueKind::Float:
		return Value.Float != 0.f;
	case EBlackboardValueKind::Vector:
		return FAISystem::IsValidLocation(Value.Vector);
	case EBlackboardValueKind::Object:
		return Value.Object.Get() != nullptr;
	default:
		return false;
	}
}

// ---- Observers -------------------------------------------------------------------------------------------------

UBlackboardComponent::FObserver* UBlackboardComponent::AddObserver(FBlackboard::FKey KeyID, const UObject* NotifyOwner, FDelegateHandle& OutHandle)
{
	for (const FObserver& Existing : Observers)
	{
		// One observer per owner and key: a repeat gets the existing handle and a null result.
		// Entries marked as removed are passed over, so an owner can register again during a
		// notification.
		if (!Existing.bRemoved && Existing.Key == KeyID && Existing.Owner == NotifyOwner)
		{
			OutHandle = Existing.Handle;
			return nullptr;
		}
	}
	FObserver& Observer = Observers.AddDefaulted_GetRef();
	Observer.Owner = NotifyOwner;
	Observer.Key = KeyID;
	Observer.Handle = FDelegateHandle(FDelegateHandle::GenerateNewHandle);
	OutHandle = Observer.Handle;
	// Points into the array and is valid only until the list next changes, so callers fill it in
	// immediately.
	return &Observer;
}

FDelegateHandle UBlackboardComponent::RegisterObserver(FBlackboard::FKey KeyID, const UObject* NotifyOwner,
													  FOnBlackboardChangeNotification ObserverDelegate)
{
	FDelegateHandle Handle;
	// For a repeated registration the new delegate is dropped, and the returned handle belongs to
	// the first one.
	if (FObserver* Observer = AddObserver(KeyID, NotifyOwner, Handle))
	{
		Observer->Delegate = MoveTemp(ObserverDelegate);
	}
	return Handle;
}

void UBlackboardComponent::RegisterDecoratorObserver(FBlackboard::FKey KeyID, UBTDecorator_BlackboardBase& Decorator, UBehaviorTreeComponent& OwnerComp)
{
	// The handle is not passed on, so the decorator is removed through its owner pointer, or by
	// returning RemoveObserver.
	FDelegateHandle Handle;
	if (FObserver* Observer = AddObserver(KeyID, &Decorator, Handle))
	{
		Observer->Decorator = &Decorator;
		Observer->DecoratorTree = &OwnerComp;
	}
}

void UBlackboardComponent::UnregisterObserver(FBlackboard::FKey KeyID, FDelegateHandle ObserverHandle)
{
	for (FObserver& Observer : Observers)
	{
		if (Observer.Key == KeyID && Observer.Handle == ObserverHandle)
		{
			Observer.bRemoved = true;
		}
	}
	RemoveUnregisteredObservers();
}

void UBlackboardComponent::UnregisterObserversFrom(const UObject* NotifyOwner)
{
	bool bAnyRemoved = false;
	for (FObserver& Observer : Observers)
	{
		if (Observer.Owner == NotifyOwner)
		{
			Observer.bRemoved = true;
			bAnyRemoved = true;
		}
	}
	if (bAnyRemoved)
	{
		RemoveUnregisteredObservers();
	}
}

// Not while observers are being notified: the notification walks the list by index.
void UBlackboardComponent::RemoveUnregisteredObservers()
{
	// A depth rather than a flag, because an observer may set another key and start a nested
	// notification. Only the outermost one brings it back to 0.
	if (NotifyDepth == 0)
	{
		Observers.RemoveAll([](const FObserver& Observer) { return Observer.bRemoved; });
	}
}

// Observers registered during the notification hear from the next change on.
void UBlackboardComponent::NotifyObservers(FBlackboard::FKey KeyID)
{
	++NotifyDepth;
	const int32 NumObservers = Observers.Num();
	for (int32 Index = 0; Index < NumObservers; ++Index)
	{
		const FObserver& Observer = Observers[Index];
		// Checked on each pass, so an observer unregistered by an earlier one in this round is no
		// longer called.
		if (Observer.bRemoved || Observer.Key != KeyID)
		{
			continue;
		}
		EBlackboardNotificationResult Result = EBlackboardNotificationResult::ContinueObserving;
		if (UBTDecorator_BlackboardBase* Decorator = Observer.Decorator)
		{
			Result = Decorator->OnObservedKeyChange(*Observer.DecoratorTree, *this, KeyID);
		}
		else if (Observer.Delegate.IsBound())
		{
			// A copy: an observer registered by the callee may move the list.
			const FOnBlackboardChangeNotification Delegate = Observer.Delegate;
			Result = Delegate.Execute(*this, KeyID);
		}
		else
		{
			continue;
		}
		if (Result == EBlackboardNotificationResult::RemoveObserver)
		{
			// Indexed again instead of using the reference, which is stale if the callee's
			// registrations moved the array. The index still fits, as nothing is erased while the
			// depth is above 0.
			Observers[Index].bRemoved = true;
		}
	}
	// Lowered first, otherwise the sweep would see a notification in progress and do nothing.
	--NotifyDepth;
	RemoveUnregisteredObservers();
}
