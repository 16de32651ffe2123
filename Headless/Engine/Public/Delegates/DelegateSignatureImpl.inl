// Native and dynamic delegate templates; included by Delegates/Delegate.h only.
#pragma once

#include "CoreTypes.h"
#include "UObject/NameTypes.h"
#include "Delegates/DelegateInstancesImpl.h"
#include "Headless/DelegateSupport.h"
#include "UObject/ScriptDelegates.h"
#include <algorithm>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

class UObject;

template<typename DelegateSignature>
class TDelegate;

template<typename DelegateSignature>
class TMulticastDelegate;

// A single-cast native delegate: at most one binding, owned by the delegate and copied with it.
template<typename InRetValType, typename... ParamTypes>
class TDelegate<InRetValType(ParamTypes...)>
{
	using FuncType = InRetValType(ParamTypes...);
	using DelegateInstanceInterfaceType = IBaseDelegateInstance<FuncType>;

	template<typename>
	friend class TMulticastDelegate;

public:
	using RetValType = InRetValType;
	using TFuncType = FuncType;

	// Resolved through a nested type so that a base class's method binds to a derived object: the class is taken
	// from the object argument alone.
	template<typename UserClass, typename... VarTypes>
	using TMethodPtr = typename Headless::Delegates::TMemFunPtrType<false, UserClass, RetValType(ParamTypes..., VarTypes...)>::Type;
	template<typename UserClass, typename... VarTypes>
	using TConstMethodPtr = typename Headless::Delegates::TMemFunPtrType<true, UserClass, RetValType(ParamTypes..., VarTypes...)>::Type;

	TDelegate() = default;
	TDelegate(std::nullptr_t) {}
	~TDelegate() { Unbind(); }

	TDelegate(const TDelegate& Other)
		: Instance(Other.Instance ? Other.Instance->CreateCopy() : nullptr)
	{
	}

	TDelegate(TDelegate&& Other) noexcept
		: Instance(std::exchange(Other.Instance, nullptr))
	{
	}

	TDelegate& operator=(const TDelegate& Other)
	{
		if (this != &Other)
		{
			TDelegate Copy(Other);
			std::swap(Instance, Copy.Instance);
		}
		return *this;
	}

	TDelegate& operator=(TDelegate&& Other) noexcept
	{
		if (this != &Other)
		{
			Unbind();
			Instance = std::exchange(Other.Instance, nullptr);
		}
		return *this;
	}

	template<typename... VarTypes>
	[[nodiscard]] static TDelegate CreateStatic(std::type_identity_t<RetValType (*)(ParamTypes..., std::decay_t<VarTypes>...)> InFunc,
		VarTypes&&... Vars)
	{
		return TDelegate(new TBaseStaticDelegateInstance<FuncType, std::decay_t<VarTypes>...>(InFunc, std::forward<VarTypes>(Vars)...));
	}

	template<typename FunctorType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateLambda(FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		using FInstance = TBaseFunctorDelegateInstance<FuncType, std::remove_cvref_t<FunctorType>, std::decay_t<VarTypes>...>;
		return TDelegate(new FInstance(std::forward<FunctorType>(InFunctor), std::forward<VarTypes>(Vars)...));
	}

	template<typename UserClass, typename FunctorType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateWeakLambda(UserClass* InUserObject, FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		using FInstance = TWeakBaseFunctorDelegateInstance<FuncType, std::remove_cvref_t<FunctorType>, std::decay_t<VarTypes>...>;
		return TDelegate(new FInstance(InUserObject, std::forward<FunctorType>(InFunctor), std::forward<VarTypes>(Vars)...));
	}

	template<typename UserClass, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateRaw(UserClass* InUserObject, TMethodPtr<UserClass, std::decay_t<VarTypes>...> InFunc,
		VarTypes&&... Vars)
	{
		using FInstance = TBaseRawMethodDelegateInstance<false, UserClass, FuncType, std::decay_t<VarTypes>...>;
		return TDelegate(new FInstance(InUserObject, InFunc, std::forward<VarTypes>(Vars)...));
	}

	template<typename UserClass, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateRaw(UserClass* InUserObject, TConstMethodPtr<UserClass, std::decay_t<VarTypes>...> InFunc,
		VarTypes&&... Vars)
	{
		using FInstance = TBaseRawMethodDelegateInstance<true, UserClass, FuncType, std::decay_t<VarTypes>...>;
		return TDelegate(new FInstance(InUserObject, InFunc, std::forward<VarTypes>(Vars)...));
	}

	template<typename UserClass, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateUObject(UserClass* InUserObject, TMethodPtr<UserClass, std::decay_t<VarTypes>...> InFunc,
		VarTypes&&... Vars)
	{
		using FInstance = TBaseUObjectMethodDelegateInstance<false, UserClass, FuncType, std::decay_t<VarTypes>...>;
		return TDelegate(new FInstance(InUserObject, InFunc, std::forward<VarTypes>(Vars)...));
	}

	template<typename UserClass, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateUObject(UserClass* InUserObject, TConstMethodPtr<UserClass, std::decay_t<VarTypes>...> InFunc,
		VarTypes&&... Vars)
	{
		using FInstance = TBaseUObjectMethodDelegateInstance<true, UserClass, FuncType, std::decay_t<VarTypes>...>;
		return TDelegate(new FInstance(InUserObject, InFunc, std::forward<VarTypes>(Vars)...));
	}

	template<typename UObjectTemplate, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateUFunction(UObjectTemplate* InUserObject, const FName& InFunctionName, VarTypes&&... Vars)
	{
		using FInstance = TBaseUFunctionDelegateInstance<UObjectTemplate, FuncType, std::decay_t<VarTypes>...>;
		return TDelegate(new FInstance(InUserObject, InFunctionName, std::forward<VarTypes>(Vars)...));
	}

	template<typename... VarTypes>
	void BindStatic(std::type_identity_t<RetValType (*)(ParamTypes..., std::decay_t<VarTypes>...)> InFunc, VarTypes&&... Vars)
	{
		*this = CreateStatic(InFunc, std::forward<VarTypes>(Vars)...);
	}

	template<typename FunctorType, typename... VarTypes>
	void BindLambda(FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		*this = CreateLambda(std::forward<FunctorType>(InFunctor), std::forward<VarTypes>(Vars)...);
	}

	template<typename UserClass, typename FunctorType, typename... VarTypes>
	void BindWeakLambda(UserClass* InUserObject, FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		*this = CreateWeakLambda(InUserObject, std::forward<FunctorType>(InFunctor), std::forward<VarTypes>(Vars)...);
	}

	template<typename UserClass, typename... VarTypes>
	void BindRaw(UserClass* InUserObject, TMethodPtr<UserClass, std::decay_t<VarTypes>...> InFunc, VarTypes&&... Vars)
	{
		*this = CreateRaw(InUserObject, InFunc, std::forward<VarTypes>(Vars)...);
	}

	template<typename UserClass, typename... VarTypes>
	void BindRaw(UserClass* InUserObject, TConstMethodPtr<UserClass, std::decay_t<VarTypes>...> InFunc, VarTypes&&... Vars)
	{
		*this = CreateRaw(InUserObject, InFunc, std::forward<VarTypes>(Vars)...);
	}

	template<typename UserClass, typename... VarTypes>
	void BindUObject(UserClass* InUserObject, TMethodPtr<UserClass, std::decay_t<VarTypes>...> InFunc, VarTypes&&... Vars)
	{
		*this = CreateUObject(InUserObject, InFunc, std::forward<VarTypes>(Vars)...);
	}

	template<typename UserClass, typename... VarTypes>
	void BindUObject(UserClass* InUserObject, TConstMethodPtr<UserClass, std::decay_t<VarTypes>...> InFunc, VarTypes&&... Vars)
	{
		*this = CreateUObject(InUserObject, InFunc, std::forward<VarTypes>(Vars)...);
	}

	template<typename UObjectTemplate, typename... VarTypes>
	void BindUFunction(UObjectTemplate* InUserObject, const FName& InFunctionName, VarTypes&&... Vars)
	{
		*this = CreateUFunction(InUserObject, InFunctionName, std::forward<VarTypes>(Vars)...);
	}

	// False when nothing is bound and when the bound object has been destroyed.
	bool IsBound() const { return Instance && Instance->IsSafeToExecute(); }
	bool IsBoundToObject(const void* InUserObject) const { return InUserObject && Instance && Instance->HasSameObject(InUserObject); }
	UObject* GetUObject() const { return Instance ? Instance->GetUObject() : nullptr; }
	const void* GetObjectForTimerManager() const { return Instance ? Instance->GetObjectForTimerManager() : nullptr; }
	FDelegateHandle GetHandle() const { return Instance ? Instance->GetHandle() : FDelegateHandle(); }

	void Unbind()
	{
		delete std::exchange(Instance, nullptr);
	}

	RetValType Execute(ParamTypes... Params) const
	{
		if (!IsBound())
		{
			Headless::Delegates::FatalUnboundExecute();
		}
		return Instance->Execute(std::forward<ParamTypes>(Params)...);
	}

	bool ExecuteIfBound(ParamTypes... Params) const
		requires std::is_void_v<RetValType>
	{
		if (!IsBound())
		{
			return false;
		}
		Instance->Execute(std::forward<ParamTypes>(Params)...);
		return true;
	}

private:
	explicit TDelegate(DelegateInstanceInterfaceType* InInstance)
		: Instance(InInstance)
	{
	}

	DelegateInstanceInterfaceType* Instance = nullptr;
};

// A native multicast delegate. Broadcast runs the bindings from the last added to the first, so one added by a
// callee lands past the starting point and waits for the next broadcast. Removal during a broadcast leaves an
// empty slot (the list never shrinks under a running broadcast); slots are compacted afterwards by moving the
// last binding into each hole, which is why the order after a removal is not simply the old order minus one.
template<typename... ParamTypes>
class TMulticastDelegate<void(ParamTypes...)>
{
public:
	using FDelegate = TDelegate<void(ParamTypes...)>;

	template<typename UserClass, typename... VarTypes>
	using TMethodPtr = typename FDelegate::template TMethodPtr<UserClass, VarTypes...>;
	template<typename UserClass, typename... VarTypes>
	using TConstMethodPtr = typename FDelegate::template TConstMethodPtr<UserClass, VarTypes...>;

	TMulticastDelegate() = default;
	TMulticastDelegate(const TMulticastDelegate& Other) { CopyBindingsFrom(Other); }
	TMulticastDelegate& operator=(const TMulticastDelegate& Other)
	{
		if (this != &Other)
		{
			Clear();
			CopyBindingsFrom(Other);
		}
		return *this;
	}

	FDelegateHandle Add(const FDelegate& InNewDelegate) { return AddDelegateInstance(FDelegate(InNewDelegate)); }
	FDelegateHandle Add(FDelegate&& InNewDelegate) { return AddDelegateInstance(std::move(InNewDelegate)); }

	template<typename... VarTypes>
	FDelegateHandle AddStatic(std::type_identity_t<void (*)(ParamTypes..., std::decay_t<VarTypes>...)> InFunc, VarTypes&&... Vars)
	{
		return AddDelegateInstance(FDelegate::CreateStatic(InFunc, std::forward<VarTypes>(Vars)...));
	}

	template<typename FunctorType, typename... VarTypes>
	FDelegateHandle AddLambda(FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		return AddDelegateInstance(FDelegate::CreateLambda(std::forward<FunctorType>(InFunctor), std::forward<VarTypes>(Vars)...));
	}

	template<typename UserClass, typename FunctorType, typename... VarTypes>
	FDelegateHandle AddWeakLambda(UserClass* InUserObject, FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		return AddDelegateInstance(FDelegate::CreateWeakLambda(InUserObject, std::forward<FunctorType>(InFunctor),
			std::forward<VarTypes>(Vars)...));
	}

	template<typename UserClass, typename... VarTypes>
	FDelegateHandle AddRaw(UserClass* InUserObject, TMethodPtr<UserClass, std::decay_t<VarTypes>...> InFunc, VarTypes&&... Vars)
	{
		return AddDelegateInstance(FDelegate::CreateRaw(InUserObject, InFunc, std::forward<VarTypes>(Vars)...));
	}

	template<typename UserClass, typename... VarTypes>
	FDelegateHandle AddRaw(UserClass* InUserObject, TConstMethodPtr<UserClass, std::decay_t<VarTypes>...> InFunc, VarTypes&&... Vars)
	{
		return AddDelegateInstance(FDelegate::CreateRaw(InUserObject, InFunc, std::forward<VarTypes>(Vars)...));
	}

	template<typename UserClass, typename... VarTypes>
	FDelegateHandle AddUObject(UserClass* InUserObject, TMethodPtr<UserClass, std::decay_t<VarTypes>...> InFunc, VarTypes&&... Vars)
	{
		return AddDelegateInstance(FDelegate::CreateUObject(InUserObject, InFunc, std::forward<VarTypes>(Vars)...));
	}

	template<typename UserClass, typename... VarTypes>
	FDelegateHandle AddUObject(UserClass* InUserObject, TConstMethodPtr<UserClass, std::decay_t<VarTypes>...> InFunc, VarTypes&&... Vars)
	{
		return AddDelegateInstance(FDelegate::CreateUObject(InUserObject, InFunc, std::forward<VarTypes>(Vars)...));
	}

	template<typename UObjectTemplate, typename... VarTypes>
	FDelegateHandle AddUFunction(UObjectTemplate* InUserObject, const FName& InFunctionName, VarTypes&&... Vars)
	{
		return AddDelegateInstance(FDelegate::CreateUFunction(InUserObject, InFunctionName, std::forward<VarTypes>(Vars)...));
	}

	bool Remove(FDelegateHandle Handle)
	{
		for (FDelegate& Entry : InvocationList)
		{
			if (Entry.Instance && Entry.Instance->GetHandle() == Handle)
			{
				UnbindEntry(Entry);
				CompactInvocationList();
				return true;
			}
		}
		return false;
	}

	int32 RemoveAll(const void* InUserObject)
	{
		if (InvocationListLockCount > 0)
		{
			return UnbindAllWhileLocked(InUserObject);
		}
		int32 NumRemoved = 0;
		for (size_t Index = 0; Index < InvocationList.size();)
		{
			IDelegateInstance* Entry = InvocationList[Index].Instance;
			if (!Entry || Entry->HasSameObject(InUserObject) || Entry->IsCompactable())
			{
				NumRemoved += Entry && Entry->HasSameObject(InUserObject) ? 1 : 0;
				RemoveAtSwap(Index);
				continue;
			}
			++Index;
		}
		CompactionThreshold = std::max(2, 2 * int32(InvocationList.size()));
		return NumRemoved;
	}

	void Clear()
	{
		for (FDelegate& Entry : InvocationList)
		{
			UnbindEntry(Entry);
		}
		CompactInvocationList();
	}

	bool IsBound() const
	{
		// Most events have no listener at all: the empty list is answered before the search is set up.
		return !InvocationList.empty() && std::any_of(InvocationList.begin(), InvocationList.end(), [](const FDelegate& Entry) { return Entry.Instance != nullptr; });
	}

	bool IsBoundToObject(const void* InUserObject) const
	{
		return std::any_of(InvocationList.begin(), InvocationList.end(), [InUserObject](const FDelegate& Entry)
		{
			return Entry.Instance && Entry.Instance->HasSameObject(InUserObject);
		});
	}

	void Broadcast(ParamTypes... Params) const
	{
		bool bNeedsCompaction = false;
		++InvocationListLockCount;
		// Index, not iterator or reference: a callee may add bindings and so reallocate the list.
		for (int32 Index = int32(InvocationList.size()) - 1; Index >= 0; --Index)
		{
			IBaseDelegateInstance<void(ParamTypes...)>* Entry = InvocationList[size_t(Index)].Instance;
			if (!Entry || !Entry->IsSafeToExecute())
			{
				bNeedsCompaction = true;
				continue;
			}
			Entry->Execute(Params...);
		}
		--InvocationListLockCount;
		if (InvocationListLockCount == 0)
		{
			RetiredWhileLocked.clear();
		}
		if (bNeedsCompaction)
		{
			CompactInvocationList();
		}
	}

private:
	FDelegateHandle AddDelegateInstance(FDelegate&& NewDelegate)
	{
		if (!NewDelegate.Instance)
		{
			return FDelegateHandle();
		}
		FDelegateHandle Result = NewDelegate.GetHandle();
		CompactInvocationList(true);
		InvocationList.push_back(std::move(NewDelegate));
		return Result;
	}

	// A binding removed while a broadcast runs may be the one executing: it is parked until the outermost
	// broadcast returns instead of being destroyed under its own call.
	void UnbindEntry(FDelegate& Entry) const
	{
		if (!Entry.Instance)
		{
			return;
		}
		if (InvocationListLockCount > 0)
		{
			RetiredWhileLocked.push_back(std::move(Entry));
			return;
		}
		Entry.Unbind();
	}

	int32 UnbindAllWhileLocked(const void* InUserObject)
	{
		int32 NumRemoved = 0;
		for (FDelegate& Entry : InvocationList)
		{
			if (Entry.Instance && Entry.Instance->HasSameObject(InUserObject))
			{
				UnbindEntry(Entry);
				++NumRemoved;
			}
		}
		if (NumRemoved > 0)
		{
			// The next add compacts.
			CompactionThreshold = 0;
		}
		return NumRemoved;
	}

	void CompactInvocationList(bool bCheckThreshold = false) const
	{
		if (InvocationListLockCount > 0)
		{
			return;
		}
		// Adds compact only now and then, so that a list that only grows does not pay for a scan on every add.
		if (bCheckThreshold && --CompactionThreshold > int32(InvocationList.size()))
		{
			return;
		}
		for (size_t Index = 0; Index < InvocationList.size();)
		{
			const IDelegateInstance* Entry = InvocationList[Index].Instance;
			if (!Entry || Entry->IsCompactable())
			{
				RemoveAtSwap(Index);
				continue;
			}
			++Index;
		}
		CompactionThreshold = std::max(2, 2 * int32(InvocationList.size()));
	}

	void RemoveAtSwap(size_t Index) const
	{
		if (Index + 1 != InvocationList.size())
		{
			InvocationList[Index] = std::move(InvocationList.back());
		}
		InvocationList.pop_back();
	}

	void CopyBindingsFrom(const TMulticastDelegate& Other)
	{
		for (const FDelegate& Entry : Other.InvocationList)
		{
			if (Entry.Instance)
			{
				InvocationList.push_back(Entry);
			}
		}
	}

	mutable std::vector<FDelegate> InvocationList;
	mutable std::vector<FDelegate> RetiredWhileLocked;
	mutable int32 InvocationListLockCount = 0;
	mutable int32 CompactionThreshold = 2;
};

namespace Headless::Delegates
{
	template<typename TParms, typename UserClass, typename TMethodPtrType>
	bool BindDynamicChecked(FScriptDelegate& OutDelegate, UserClass* InUserObject, TMethodPtrType InMethodPtr, FName InFunctionName)
	{
		if (!InUserObject || !InMethodPtr)
		{
			FatalNullObject(TEXT("A dynamic delegate binding"));
		}
		return BindReflectedFunction(OutDelegate, InUserObject, InFunctionName, typeid(TParms));
	}
}

// A single-cast dynamic delegate: an object and a function name, called through ProcessEvent.
template<typename FuncType>
class TBaseDynamicDelegate;

template<typename RetValType, typename... ParamTypes>
class TBaseDynamicDelegate<RetValType(ParamTypes...)> : public FScriptDelegate
{
public:
	using FParms = typename Headless::Delegates::TParmsTuple<RetValType, ParamTypes...>::Type;

	template<class UserClass>
	struct TMethodPtrResolver
	{
		using FMethodPtr = RetValType (UserClass::*)(ParamTypes...);
	};

	TBaseDynamicDelegate() = default;
	explicit TBaseDynamicDelegate(const FScriptDelegate& InScriptDelegate)
		: FScriptDelegate(InScriptDelegate)
	{
	}

	// Behind BindDynamic: the method pointer only type-checks the signature; the binding is by name. A name that
	// is not a reflected function of the object's class leaves the delegate unbound.
	template<class UserClass>
	void __Internal_BindDynamic(UserClass* InUserObject, typename TMethodPtrResolver<UserClass>::FMethodPtr InMethodPtr,
		FName InFunctionName)
	{
		Headless::Delegates::BindDynamicChecked<FParms>(*this, InUserObject, InMethodPtr, InFunctionName);
	}

	RetValType Execute(ParamTypes... Params) const
	{
		FParms Parms = MakeParms(Params...);
		this->template ProcessDelegate<UObject>(&Parms);
		Headless::Delegates::TOutParams<ParamTypes...>::CopyOut(Parms, Params...);
		if constexpr (!std::is_void_v<RetValType>)
		{
			return std::get<sizeof...(ParamTypes)>(std::move(Parms));
		}
	}

	bool ExecuteIfBound(ParamTypes... Params) const
		requires std::is_void_v<RetValType>
	{
		if (!this->IsBound())
		{
			return false;
		}
		Execute(Params...);
		return true;
	}

private:
	static FParms MakeParms(std::add_lvalue_reference_t<ParamTypes>... Params)
	{
		if constexpr (std::is_void_v<RetValType>)
		{
			return FParms(Params...);
		}
		else
		{
			return FParms(Params..., std::decay_t<RetValType>());
		}
	}
};

// A multicast dynamic delegate. Broadcast works on a snapshot of the bindings (see FMulticastScriptDelegate), in
// binding order, with one parameter tuple on the stack shared by every call.
template<typename FuncType>
class TBaseDynamicMulticastDelegate;

template<typename... ParamTypes>
class TBaseDynamicMulticastDelegate<void(ParamTypes...)> : public FMulticastScriptDelegate
{
public:
	using FDelegate = TBaseDynamicDelegate<void(ParamTypes...)>;
	using FParms = typename FDelegate::FParms;

	TBaseDynamicMulticastDelegate() = default;
	explicit TBaseDynamicMulticastDelegate(const FMulticastScriptDelegate& InMulticastScriptDelegate)
		: FMulticastScriptDelegate(InMulticastScriptDelegate)
	{
	}

	// Behind AddDynamic. Adding the same object and function again changes nothing: handlers bound from BeginPlay
	// or from a re-possession must not run twice.
	template<class UserClass>
	void __Internal_AddDynamic(UserClass* InUserObject,
		typename FDelegate::template TMethodPtrResolver<UserClass>::FMethodPtr InMethodPtr, FName InFunctionName)
	{
		FScriptDelegate NewDelegate;
		if (Headless::Delegates::BindDynamicChecked<FParms>(NewDelegate, InUserObject, InMethodPtr, InFunctionName))
		{
			this->AddUnique(NewDelegate);
		}
	}

	template<class UserClass>
	void __Internal_AddUniqueDynamic(UserClass* InUserObject,
		typename FDelegate::template TMethodPtrResolver<UserClass>::FMethodPtr InMethodPtr, FName InFunctionName)
	{
		__Internal_AddDynamic(InUserObject, InMethodPtr, InFunctionName);
	}

	template<class UserClass>
	void __Internal_RemoveDynamic(UserClass* InUserObject, typename FDelegate::template TMethodPtrResolver<UserClass>::FMethodPtr,
		FName InFunctionName)
	{
		this->Remove(InUserObject, InFunctionName);
	}

	template<class UserClass>
	bool __Internal_IsAlreadyBound(UserClass* InUserObject, typename FDelegate::template TMethodPtrResolver<UserClass>::FMethodPtr,
		FName InFunctionName) const
	{
		return this->Contains(InUserObject, InFunctionName);
	}

	void Broadcast(ParamTypes... Params) const
	{
		FParms Parms(Params...);
		this->template ProcessMulticastDelegate<UObject>(&Parms);
		Headless::Delegates::TOutParams<ParamTypes...>::CopyOut(Parms, Params...);
	}
};
