/*
 * Binds objects to functions by name and calls them through UObject::ProcessEvent, one at a time
 * or as a multicast list. A single delegate remembers the function it resolved and the class it
 * resolved it for. Multicast delegates share a counted invocation list that is copied before a
 * change if anyone else holds it. A broadcast holds such a reference, so handlers may add, remove
 * or clear bindings while it runs.
 */
#include "UObject/ScriptDelegates.h"

#include "Headless/Fatal.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include <vector>

void FScriptDelegate::BindUFunction(UObject* InObject, const FName& InFunctionName)
{
	Object = InObject;
	FunctionName = InFunctionName;
	// The remembered result belongs to the old name, and a new object of the same class would
	// otherwise keep it.
	ResolvedClass = nullptr;
	ResolvedFunction = nullptr;
	if (Object)
	{
		ResolveFunction();
	}
}

// Object must not be null here, so callers test it first. The name is looked up again only when
// the object's class differs from the remembered one, and a failed lookup is remembered in the
// same way.
UFunction* FScriptDelegate::ResolveFunction() const
{
	const UClass* Class = Object->GetClass();
	if (Class != ResolvedClass)
	{
		ResolvedClass = Class;
		ResolvedFunction = FunctionName.IsNone() ? nullptr : Object->FindFunction(FunctionName);
	}
	return ResolvedFunction;
}

bool FScriptDelegate::IsBound() const
{
	return ::IsValid(Object) && ResolveFunction() != nullptr;
}

bool FScriptDelegate::IsBoundToObject(const void* InUserObject) const
{
	return InUserObject && InUserObject == GetUObject();
}

bool FScriptDelegate::IsBoundToObjectEvenIfUnreachable(const void* InUserObject) const
{
	// Compares the bare address without asking whether the object is still valid, so a binding to
	// a destroyed object can still be found and removed.
	return InUserObject && InUserObject == Object;
}

bool FScriptDelegate::IsCompactable() const
{
	return FunctionName.IsNone() || !Object;
}

void FScriptDelegate::Unbind()
{
	*this = FScriptDelegate();
}

UObject* FScriptDelegate::GetUObject() const
{
	return ::IsValid(Object) ? Object : nullptr;
}

void FScriptDelegate::ProcessDelegateInternal(void* Parameters) const
{
	// Executing an unbound delegate is a fatal error here, whereas a broadcast skips such bindings
	// silently.
	if (!::IsValid(Object))
	{
		Headless::FatalError("ProcessDelegate() called with no object bound to delegate!");
	}
	UFunction* Function = ResolveFunction();
	if (!Function)
	{
		Headless::FatalErrorf("Failed to find function %s in %s", *FunctionName.ToString(), *Object->GetPathName());
	}
	Object->ProcessEvent(Function, Parameters);
}

// The count is a plain integer, so delegates that share a list must be used from one thread.
struct FMulticastScriptDelegate::FInvocationList
{
	// The owning delegate holds one reference, and every broadcast running over this list one more.
	int32 RefCount = 1;
	std::vector<FScriptDelegate> Bindings;
};

FMulticastScriptDelegate::FMulticastScriptDelegate(const FMulticastScriptDelegate& Other)
	: List(Other.List)
{
	if (List)
	{
		++List->RefCount;
	}
}

FMulticastScriptDelegate::FMulticastScriptDelegate(FMulticastScriptDelegate&& Other) noexcept
	: List(Other.List)
{
	Other.List = nullptr;
}

FMulticastScriptDelegate& FMulticastScriptDelegate::operator=(const FMulticastScriptDelegate& Other)
{
	// The copy takes its reference first and, after the swap, drops the old list in its
	// destructor. Assigning a delegate to itself therefore leaves the count as it was.
	FMulticastScriptDelegate Copy(Other);
	std::swap(List, Copy.List);
	return *this;
}

FMulticastScriptDelegate& FMulticastScriptDelegate::operator=(FMulticastScriptDelegate&& Other) noexcept
{
	// Without this test, moving a delegate onto itself would release its list and then lose the
	// pointer.
	if (this != &Other)
	{
		Release(List);
		List = Other.List;
		Other.List = nullptr;
	}
	return *this;
}

FMulticastScriptDelegate::~FMulticastScriptDelegate()
{
	Release(List);
}

void FMulticastScriptDelegate::Release(FInvocationList* InList)
{
	if (InList && --InList->RefCount == 0)
	{
		delete InList;
	}
}

// Every change to the bindings goes through here. With two delegates sharing a list the count is
// 2: the one that changes gets a copy with count 1, and the old list drops to 1 for the other.
FMulticastScriptDelegate::FInvocationList& FMulticastScriptDelegate::GetMutableList()
{
	if (!List)
	{
		List = new FInvocationList();
		return *List;
	}
	if (List->RefCount > 1)
	{
		// Someone else (a running broadcast, or a copy of this delegate) still reads the current list.
		FInvocationList* Copy = new FInvocationList();
		Copy->Bindings = List->Bindings;
		Release(List);
		List = Copy;
	}
	return *List;
}

bool FMulticastScriptDelegate::IsBound() const
{
	return List && !List->Bindings.empty();
}

bool FMulticastScriptDelegate::Contains(const FScriptDelegate& InDelegate) const
{
	return IndexOf(InDelegate.Object, InDelegate.FunctionName) != INDEX_NONE;
}

bool FMulticastScriptDelegate::Contains(const UObject* InObject, FName InFunctionName) const
{
	return IndexOf(InObject, InFunctionName) != INDEX_NONE;
}

int32 FMulticastScriptDelegate::IndexOf(const UObject* InObject, FName InFunctionName) const
{
	if (!List)
	{
		return INDEX_NONE;
	}
	for (size_t Index = 0; Index < List->Bindings.size(); ++Index)
	{
		const FScriptDelegate& Binding = List->Bindings[Index];
		// A null InObject matches nothing, so bindings without an object are not found by Contains
		// or Remove.
		if (Binding.FunctionName == InFunctionName && Binding.IsBoundToObjectEvenIfUnreachable(InObject))
		{
			return int32(Index);
		}
	}
	return INDEX_NONE;
}

void FMulticastScriptDelegate::Add(const FScriptDelegate& InDelegate)
{
	// Duplicates are allowed, and a binding added twice is called twice.
	GetMutableList().Bindings.push_back(InDelegate);
}

void FMulticastScriptDelegate::AddUnique(const FScriptDelegate& InDelegate)
{
	if (Contains(InDelegate))
	{
		return;
	}
	Add(InDelegate);
}

void FMulticastScriptDelegate::Remove(const FScriptDelegate& InDelegate)
{
	Remove(InDelegate.Object, InDelegate.FunctionName);
}

void FMulticastScriptDelegate::Remove(const UObject* InObject, FName InFunctionName)
{
	// Removes the first match only, so a binding added twice needs two calls.
	const int32 Index = IndexOf(InObject, InFunctionName);
	if (Index == INDEX_NONE)
	{
		return;
	}
	RemoveAtSwap(Index);
}

void FMulticastScriptDelegate::RemoveAll(const UObject* InObject)
{
	// Same walk as the engine's swap-removal of every match: the element moved into a hole is looked at next.
	int32 Index = 0;
	// List is read afresh on each pass because RemoveAtSwap may have replaced it with a private
	// copy.
	while (List && Index < int32(List->Bindings.size()))
	{
		if (List->Bindings[size_t(Index)].IsBoundToObjectEvenIfUnreachable(InObject))
		{
			RemoveAtSwap(Index);
			continue;
		}
		++Index;
	}
}

void FMulticastScriptDelegate::RemoveAtSwap(int32 Index)
{
	std::vector<FScriptDelegate>& Bindings = GetMutableList().Bindings;
	if (size_t(Index) + 1 != Bindings.size())
	{
		// The last binding fills the hole, so order is not kept: removing index 1 from A, B, C, D
		// leaves A, D, C.
		Bindings[size_t(Index)] = Bindings.back();
	}
	Bindings.pop_back();
}

void FMulticastScriptDelegate::Clear()
{
	// A broadcast in progress keeps its own reference and still goes through the old bindings.
	Release(List);
	List = nullptr;
}

void FMulticastScriptDelegate::ProcessMulticastDelegateInternal(void* Parameters) const
{
	FInvocationList* Snapshot = List;
	if (!Snapshot)
	{
		return;
	}
	// With this extra reference the count is at least 2, so a handler that changes the delegate
	// gets a copy and the vector walked here stays untouched. Bindings added meanwhile wait for
	// the next broadcast, and removed ones are still called in this one.
	++Snapshot->RefCount;
	for (const FScriptDelegate& Binding : Snapshot->Bindings)
	{
		// Checked per call: an earlier handler of this broadcast may have destroyed this binding's object.
		if (Binding.IsBound())
		{
			// IsBound has just resolved the function for the object's current class, so
			// ResolvedFunction is up to date and not null.
			Binding.Object->ProcessEvent(Binding.ResolvedFunction, Parameters);
		}
	}
	Release(Snapshot);
}
