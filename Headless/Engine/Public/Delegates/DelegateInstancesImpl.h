// The kinds of binding a native delegate can hold. Each copies its payload when bound, so a caller may change or
// destroy what it passed right after binding.
#pragma once

#include "CoreTypes.h"
#include "UObject/NameTypes.h"
#include "Delegates/IDelegateInstance.h"
#include "Headless/DelegateSupport.h"
#include <tuple>
#include <type_traits>
#include <utility>

// Wraps a callable and its bound extra arguments behind one virtual interface, so that a delegate
// can hold a free function, a method, a functor or a reflected function without knowing which. The
// signature-typed base adds Execute and CreateCopy to the untyped target queries, a middle layer
// supplies the handle, and the concrete classes store the target with a tuple of payload values. A
// call goes through Execute into InvokeWithPayload, which joins the call's arguments with the
// stored payload. Execute makes no liveness test of its own, so callers ask IsSafeToExecute first.
template<typename FuncType>
class IBaseDelegateInstance;

template<typename RetValType, typename... ParamTypes>
class IBaseDelegateInstance<RetValType(ParamTypes...)> : public IDelegateInstance
{
public:
	// Returns a new heap object of the same concrete kind, which the caller owns. It can be
	// deleted through a base pointer because IDelegateInstance has a virtual destructor.
	virtual IBaseDelegateInstance* CreateCopy() const = 0;
	virtual RetValType Execute(ParamTypes... Params) const = 0;
};

// The handle is made once per bind and travels with copies, so a copy added to a multicast delegate can be
// removed with the handle of the original.
template<typename FuncType>
class TCommonDelegateInstanceState : public IBaseDelegateInstance<FuncType>
{
public:
	// Runs for a fresh binding only. The CreateCopy overrides go through the implicit copy
	// constructor, which copies Handle instead of generating another.
	TCommonDelegateInstanceState()
		: Handle(FDelegateHandle::GenerateNewHandle)
	{
	}

	FDelegateHandle GetHandle() const final { return Handle; }

private:
	FDelegateHandle Handle;
};

template<typename FuncType, typename... VarTypes>
class TBaseStaticDelegateInstance;

// Two parameter packs can be told apart here because the first is enclosed in the function type:
// for <void(int32), float>, ParamTypes is int32 and VarTypes is float, so FFuncPtr is void
// (*)(int32, float).
template<typename RetValType, typename... ParamTypes, typename... VarTypes>
class TBaseStaticDelegateInstance<RetValType(ParamTypes...), VarTypes...>
	: public TCommonDelegateInstanceState<RetValType(ParamTypes...)>
{
public:
	using FFuncPtr = RetValType (*)(ParamTypes..., VarTypes...);

	// InVarTypes is deduced separately from the class's VarTypes, so an rvalue is moved into the
	// tuple and an lvalue is copied.
	template<typename... InVarTypes>
	explicit TBaseStaticDelegateInstance(FFuncPtr InStaticFuncPtr, InVarTypes&&... Vars)
		: StaticFuncPtr(InStaticFuncPtr)
		, Payload(std::forward<InVarTypes>(Vars)...)
	{
	}

	UObject* GetUObject() const final { return nullptr; }
	const void* GetObjectForTimerManager() const final { return nullptr; }
	// False even for a null argument, so a search by object does not match a binding that has no
	// object.
	bool HasSameObject(const void*) const final { return false; }
	bool IsSafeToExecute() const final { return true; }
	IBaseDelegateInstance<RetValType(ParamTypes...)>* CreateCopy() const final { return new TBaseStaticDelegateInstance(*this); }

	RetValType Execute(ParamTypes... Params) const final
	{
		// Forwarding by ParamTypes keeps reference parameters as references, while by-value
		// parameters are moved on, since this call is their last use.
		return Headless::Delegates::InvokeWithPayload(Payload, StaticFuncPtr, std::forward<ParamTypes>(Params)...);
	}

private:
	FFuncPtr StaticFuncPtr;
	// Mutable because Execute is const yet hands the tuple on as a non-const lvalue.
	mutable std::tuple<VarTypes...> Payload;
};

template<bool bConst, typename UserClass, typename FuncType, typename... VarTypes>
class TBaseRawMethodDelegateInstance;

// The method's signature is the delegate's parameters followed by the payload types, so a method
// that takes them in another order does not match FMethodPtr.
template<bool bConst, typename UserClass, typename RetValType, typename... ParamTypes, typename... VarTypes>
class TBaseRawMethodDelegateInstance<bConst, UserClass, RetValType(ParamTypes...), VarTypes...>
	: public TCommonDelegateInstanceState<RetValType(ParamTypes...)>
{
public:
	using FMethodPtr = typename Headless::Delegates::TMemFunPtrType<bConst, UserClass, RetValType(ParamTypes..., VarTypes...)>::Type;

	template<typename... InVarTypes>
	TBaseRawMethodDelegateInstance(UserClass* InUserObject, FMethodPtr InMethodPtr, InVarTypes&&... Vars)
		: UserObject(InUserObject)
		, MethodPtr(InMethodPtr)
		, Payload(std::forward<InVarTypes>(Vars)...)
	{
	}

	UObject* GetUObject() const final { return nullptr; }
	const void* GetObjectForTimerManager() const final { return UserObject; }
	bool HasSameObject(const void* InUserObject) const final { return UserObject == InUserObject; }
	// A raw pointer offers nothing to ask about lifetime, so this is true whatever has happened to
	// the object. Whoever binds must unbind before the object is destroyed.
	bool IsSafeToExecute() const final { return true; }
	IBaseDelegateInstance<RetValType(ParamTypes...)>* CreateCopy() const final { return new TBaseRawMethodDelegateInstance(*this); }

	// The object pointer goes in right after the method pointer, ahead of the call's arguments, as
	// the target of the member call.
	RetValType Execute(ParamTypes... Params) const final
	{
		return Headless::Delegates::InvokeWithPayload(Payload, MethodPtr, UserObject, std::forward<ParamTypes>(Params)...);
	}

private:
	UserClass* UserObject;
	FMethodPtr MethodPtr;
	mutable std::tuple<VarTypes...> Payload;
};

// Holds the object by pointer and asks whether it is still alive before every call: a destroyed object's memory
// stays readable until the world goes away, so the check is all a weak reference needs here.
template<bool bConst, typename UserClass, typename FuncType, typename... VarTypes>
class TBaseUObjectMethodDelegateInstance;

template<bool bConst, typename UserClass, typename RetValType, typename... ParamTypes, typename... VarTypes>
class TBaseUObjectMethodDelegateInstance<bConst, UserClass, RetValType(ParamTypes...), VarTypes...>
	: public TCommonDelegateInstanceState<RetValType(ParamTypes...)>
{
public:
	using FMethodPtr = typename Headless::Delegates::TMemFunPtrType<bConst, UserClass, RetValType(ParamTypes..., VarTypes...)>::Type;

	template<typename... InVarTypes>
	TBaseUObjectMethodDelegateInstance(UserClass* InUserObject, FMethodPtr InMethodPtr, InVarTypes&&... Vars)
		: UserObject(InUserObject)
		, MethodPtr(InMethodPtr)
		, Payload(std::forward<InVarTypes>(Vars)...)
	{
	}

	// Null once the object is destroyed, which also makes GetObjectForTimerManager null, whereas
	// HasSameObject keeps comparing the stored pointer.
	UObject* GetUObject() const final { return IsSafeToExecute() ? AsObject() : nullptr; }
	const void* GetObjectForTimerManager() const final { return GetUObject(); }
	// Liveness is left out on purpose of the comparison: a binding to a destroyed object still
	// matches its address and can be found by it.
	bool HasSameObject(const void* InUserObject) const final { return AsObject() == InUserObject; }
	bool IsSafeToExecute() const final { return Headless::Delegates::IsLiveObject(AsObject()); }
	IBaseDelegateInstance<RetValType(ParamTypes...)>* CreateCopy() const final { return new TBaseUObjectMethodDelegateInstance(*this); }

	RetValType Execute(ParamTypes... Params) const final
	{
		return Headless::Delegates::InvokeWithPayload(Payload, MethodPtr, UserObject, std::forward<ParamTypes>(Params)...);
	}

private:
	// Converts to UObject* before any comparison with an untyped pointer, so the address compared
	// is that of the UObject base.
	UObject* AsObject() const { return UserObject; }

	UserClass* UserObject;
	FMethodPtr MethodPtr;
	mutable std::tuple<VarTypes...> Payload;
};

template<typename FuncType, typename FunctorType, typename... VarTypes>
class TBaseFunctorDelegateInstance;

template<typename RetValType, typename... ParamTypes, typename FunctorType, typename... VarTypes>
class TBaseFunctorDelegateInstance<RetValType(ParamTypes...), FunctorType, VarTypes...>
	: public TCommonDelegateInstanceState<RetValType(ParamTypes...)>
{
public:
	template<typename InFunctorType, typename... InVarTypes>
	explicit TBaseFunctorDelegateInstance(InFunctorType&& InFunctor, InVarTypes&&... Vars)
		: Functor(std::forward<InFunctorType>(InFunctor))
		, Payload(std::forward<InVarTypes>(Vars)...)
	{
	}

	UObject* GetUObject() const final { return nullptr; }
	const void* GetObjectForTimerManager() const final { return nullptr; }
	bool HasSameObject(const void*) const final { return false; }
	bool IsSafeToExecute() const final { return true; }
	// Inside a const method *this is a const lvalue, so the copy constructor wins over the equally
	// good forwarding constructor template. The functor and payload must be copyable, or this does
	// not compile. A copy carries its own functor state: a by-value counter at 3 when copied goes
	// to 4 separately in each.
	IBaseDelegateInstance<RetValType(ParamTypes...)>* CreateCopy() const final { return new TBaseFunctorDelegateInstance(*this); }

	RetValType Execute(ParamTypes... Params) const final
	{
		return Headless::Delegates::InvokeWithPayload(Payload, Functor, std::forward<ParamTypes>(Params)...);
	}

private:
	// Lambdas with mutable state keep it between calls.
	mutable FunctorType Functor;
	mutable std::tuple<VarTypes...> Payload;
};

// A lambda that only runs while its context object is alive.
template<typename FuncType, typename FunctorType, typename... VarTypes>
class TWeakBaseFunctorDelegateInstance;

template<typename RetValType, typename... ParamTypes, typename FunctorType, typename... VarTypes>
class TWeakBaseFunctorDelegateInstance<RetValType(ParamTypes...), FunctorType, VarTypes...>
	: public TCommonDelegateInstanceState<RetValType(ParamTypes...)>
{
public:
	template<typename InFunctorType, typename... InVarTypes>
	TWeakBaseFunctorDelegateInstance(UObject* InContextObject, InFunctorType&& InFunctor, InVarTypes&&... Vars)
		: ContextObject(InContextObject)
		, Functor(std::forward<InFunctorType>(InFunctor))
		, Payload(std::forward<InVarTypes>(Vars)...)
	{
	}

	UObject* GetUObject() const final { return IsSafeToExecute() ? ContextObject : nullptr; }
	const void* GetObjectForTimerManager() const final { return GetUObject(); }
	bool HasSameObject(const void* InUserObject) const final { return ContextObject == InUserObject; }
	// Tests the context object alone; objects the lambda captured are not examined.
	bool IsSafeToExecute() const final { return Headless::Delegates::IsLiveObject(ContextObject); }
	IBaseDelegateInstance<RetValType(ParamTypes...)>* CreateCopy() const final { return new TWeakBaseFunctorDelegateInstance(*this); }

	RetValType Execute(ParamTypes... Params) const final
	{
		// The context object is not passed to the functor, which gets just the call's arguments
		// and the payload; it decides only whether the call may run.
		return Headless::Delegates::InvokeWithPayload(Payload, Functor, std::forward<ParamTypes>(Params)...);
	}

private:
	UObject* ContextObject;
	mutable FunctorType Functor;
	mutable std::tuple<VarTypes...> Payload;
};

// Calls a reflected function by name through ProcessEvent, with the call's arguments followed by the payload in
// one parameter tuple. The function is looked up once, at bind time: an object's class never changes after it
// has been constructed.
template<typename UserClass, typename FuncType, typename... VarTypes>
class TBaseUFunctionDelegateInstance;

template<typename UserClass, typename RetValType, typename... ParamTypes, typename... VarTypes>
class TBaseUFunctionDelegateInstance<UserClass, RetValType(ParamTypes...), VarTypes...>
	: public TCommonDelegateInstanceState<RetValType(ParamTypes...)>
{
public:
	using FParms = typename Headless::Delegates::TParmsTuple<RetValType, ParamTypes..., VarTypes...>::Type;

	template<typename... InVarTypes>
	TBaseUFunctionDelegateInstance(UserClass* InUserObject, const FName& InFunctionName, InVarTypes&&... Vars)
		: UserObject(InUserObject)
		, FunctionName(InFunctionName)
		, Payload(std::forward<InVarTypes>(Vars)...)
	{
		// With a null object the lookup is skipped and CachedFunction stays null, which makes
		// IsSafeToExecute false.
		if (UserObject)
		{
			// The type of the whole parameter tuple goes along with the name, so the lookup has
			// the bound signature at hand as well.
			CachedFunction = Headless::Delegates::FindFunctionForNativeBinding(UserObject, FunctionName, typeid(FParms));
		}
	}

	UObject* GetUObject() const final { return IsSafeToExecute() ? AsObject() : nullptr; }
	const void* GetObjectForTimerManager() const final { return GetUObject(); }
	bool HasSameObject(const void* InUserObject) const final { return AsObject() == InUserObject; }
	// Both conditions are needed: a live object whose function was not found at bind time has
	// nothing to call.
	bool IsSafeToExecute() const final { return CachedFunction && Headless::Delegates::IsLiveObject(AsObject()); }
	IBaseDelegateInstance<RetValType(ParamTypes...)>* CreateCopy() const final { return new TBaseUFunctionDelegateInstance(*this); }

	RetValType Execute(ParamTypes... Params) const final
	{
		// Reuses the payload joining of the other bindings, but with a functor that builds the
		// parameter tuple instead of calling the target. The tuple is local to this call, so its
		// result slot starts fresh each time.
		FParms Parms = Headless::Delegates::InvokeWithPayload(Payload, FMakeParms(), std::forward<ParamTypes>(Params)...);
		Headless::Delegates::CallFunction(AsObject(), CachedFunction, &Parms);
		if constexpr (!std::is_void_v<RetValType>)
		{
			// The result sits after all arguments and payload values, and indices start at zero.
			// With one parameter and one payload value the index is 1 + 1 = 2, the third element.
			// It must be read after CallFunction, which receives the tuple's address.
			return std::get<sizeof...(ParamTypes) + sizeof...(VarTypes)>(std::move(Parms));
		}
	}

private:
	// The call's arguments and the payload, with a default result slot when there is a result.
	struct FMakeParms
	{
		template<typename... ValueTypes>
		FParms operator()(ValueTypes&&... Values) const
		{
			if constexpr (std::is_void_v<RetValType>)
			{
				return FParms(std::forward<ValueTypes>(Values)...);
			}
			else
			{
				// For bool(int32) with a float payload, a call with 5 and a stored 2.0 builds (5,
				// 2.0, false). The result type must be default-constructible, and that default is
				// what Execute returns if the function writes no result.
				return FParms(std::forward<ValueTypes>(Values)..., std::decay_t<RetValType>());
			}
		}
	};

	UObject* AsObject() const { return UserObject; }

	UserClass* UserObject;
	FName FunctionName;
	// Set in the constructor body and copied by CreateCopy, so copies do not repeat the lookup.
	UFunction* CachedFunction = nullptr;
	mutable std::tuple<VarTypes...> Payload;
};
