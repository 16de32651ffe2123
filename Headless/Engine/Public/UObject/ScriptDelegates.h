// The untyped halves of dynamic delegates: a binding is an object and the name of one of its reflected functions,
// and every call goes through ProcessEvent with a parameter tuple (see Headless/Reflection.h).
#pragma once

#include "CoreTypes.h"
#include "UObject/NameTypes.h"

class UObject;
class UClass;
class UFunction;

class FScriptDelegate
{
public:
	FScriptDelegate() = default;

	// Stores the pair as given; whether the name is a reflected function shows in IsBound.
	void BindUFunction(UObject* InObject, const FName& InFunctionName);

	// An object that is alive and has a reflected function of that name.
	bool IsBound() const;
	bool IsBoundToObject(const void* InUserObject) const;
	bool IsBoundToObjectEvenIfUnreachable(const void* InUserObject) const;
	// Nothing is collected during play, so only an empty binding can be dropped from a list.
	bool IsCompactable() const;
	void Unbind();
	void Clear() { Unbind(); }

	// Null once the object has been destroyed.
	UObject* GetUObject() const;
	UObject* GetUObjectEvenIfUnreachable() const { return Object; }
	FName GetFunctionName() const { return FunctionName; }

	// Calling an unbound delegate is a fatal error, as in the engine.
	template<class UObjectTemplate>
	void ProcessDelegate(void* Parameters) const
	{
		ProcessDelegateInternal(Parameters);
	}

	bool operator==(const FScriptDelegate& Other) const { return Object == Other.Object && FunctionName == Other.FunctionName; }
	bool operator!=(const FScriptDelegate& Other) const { return !(*this == Other); }

private:
	friend class FMulticastScriptDelegate;

	UFunction* ResolveFunction() const;
	void ProcessDelegateInternal(void* Parameters) const;

	UObject* Object = nullptr;
	FName FunctionName;
	// The function found for the object's class when last asked. A content class is stamped on an object during
	// its construction, so a binding made that early looks again once the class it saw has changed.
	mutable const UClass* ResolvedClass = nullptr;
	mutable UFunction* ResolvedFunction = nullptr;
};

// The invocation list of a multicast dynamic delegate. It is shared, reference-counted and copied on write: a
// broadcast holds a reference to the list it started with, so callees may add and remove bindings (which then
// copy the list) without disturbing the calls still to come, and a broadcast with nobody changing anything
// allocates nothing.
class FMulticastScriptDelegate
{
public:
	FMulticastScriptDelegate() = default;
	FMulticastScriptDelegate(const FMulticastScriptDelegate& Other);
	FMulticastScriptDelegate(FMulticastScriptDelegate&& Other) noexcept;
	FMulticastScriptDelegate& operator=(const FMulticastScriptDelegate& Other);
	FMulticastScriptDelegate& operator=(FMulticastScriptDelegate&& Other) noexcept;
	~FMulticastScriptDelegate();

	// Any binding at all, also one whose object has since been destroyed.
	bool IsBound() const;
	bool Contains(const FScriptDelegate& InDelegate) const;
	bool Contains(const UObject* InObject, FName InFunctionName) const;

	void Add(const FScriptDelegate& InDelegate);
	// Appends only when that object and function are not bound yet.
	void AddUnique(const FScriptDelegate& InDelegate);
	// The removals move the last binding into the hole, so the broadcast order of the others can change.
	void Remove(const FScriptDelegate& InDelegate);
	void Remove(const UObject* InObject, FName InFunctionName);
	void RemoveAll(const UObject* Object);
	void Clear();

	template<class UObjectTemplate>
	void ProcessMulticastDelegate(void* Parameters) const
	{
		ProcessMulticastDelegateInternal(Parameters);
	}

private:
	struct FInvocationList;

	void ProcessMulticastDelegateInternal(void* Parameters) const;
	FInvocationList& GetMutableList();
	void RemoveAtSwap(int32 Index);
	int32 IndexOf(const UObject* InObject, FName InFunctionName) const;
	static void Release(FInvocationList* List);

	FInvocationList* List = nullptr;
};
