// TFunction (copyable), TUniqueFunction (move-only) and TFunctionRef (non-owning). Calling an unbound function is
// fatal, as in the engine.
#pragma once

#include "CoreTypes.h"
#include "Headless/Fatal.h"
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

template<typename FuncType>
class TFunction;

// Binding, copying and destruction come from std::function, so a callable stored here must be
// copyable; a lambda that owns a unique_ptr needs TUniqueFunction.
template<typename Ret, typename... ParamTypes>
class TFunction<Ret(ParamTypes...)> : public std::function<Ret(ParamTypes...)>
{
	using Super = std::function<Ret(ParamTypes...)>;

public:
	TFunction() = default;
	TFunction(std::nullptr_t)
	{
	}

	// The constraint leaves out TFunction itself, so copies and moves take the implicit
	// constructors instead of wrapping one TFunction inside another.
	template<typename FunctorType>
		requires(!std::is_same_v<std::decay_t<FunctorType>, TFunction> && std::is_invocable_r_v<Ret, std::decay_t<FunctorType>&, ParamTypes...>)
	TFunction(FunctorType&& Functor)
		: Super(std::forward<FunctorType>(Functor))
	{
	}

	Ret operator()(ParamTypes... Params) const
	{
		// Tested first because std::function would throw std::bad_function_call on an empty call.
		if (!static_cast<const Super&>(*this))
		{
			Headless::FatalError("Attempting to call an unbound TFunction!");
		}
		// By-value parameters are moved on to the callable here, while reference parameters still
		// refer to the caller's object.
		return Super::operator()(std::forward<ParamTypes>(Params)...);
	}

	bool IsSet() const { return static_cast<bool>(static_cast<const Super&>(*this)); }
	void Reset() { Super::operator=(nullptr); }
};

template<typename FuncType>
class TUniqueFunction;

template<typename Ret, typename... ParamTypes>
class TUniqueFunction<Ret(ParamTypes...)>
{
public:
	TUniqueFunction() = default;
	TUniqueFunction(std::nullptr_t)
	{
	}

	template<typename FunctorType>
		requires(!std::is_same_v<std::decay_t<FunctorType>, TUniqueFunction> && std::is_invocable_r_v<Ret, std::decay_t<FunctorType>&, ParamTypes...>)
	TUniqueFunction(FunctorType&& Functor)
		: Callable(std::make_unique<TModel<std::decay_t<FunctorType>>>(std::forward<FunctorType>(Functor)))
	{
	}

	// An unset TFunction leaves Callable null. Wrapped in a model, it would make IsSet report true
	// although there is nothing to call.
	TUniqueFunction(TFunction<Ret(ParamTypes...)>&& Function)
	{
		if (Function.IsSet())
		{
			Callable = std::make_unique<TModel<TFunction<Ret(ParamTypes...)>>>(std::move(Function));
		}
	}

	TUniqueFunction(TUniqueFunction&&) noexcept = default;
	TUniqueFunction& operator=(TUniqueFunction&&) noexcept = default;
	TUniqueFunction(const TUniqueFunction&) = delete;
	TUniqueFunction& operator=(const TUniqueFunction&) = delete;

	// Const covers only the pointer, not the model behind it, so a mutable lambda can be called
	// through a const TUniqueFunction and keeps its changed state between calls.
	Ret operator()(ParamTypes... Params) const
	{
		if (!Callable)
		{
			Headless::FatalError("Attempting to call an unbound TUniqueFunction!");
		}
		return Callable->Call(std::forward<ParamTypes>(Params)...);
	}

	explicit operator bool() const { return Callable != nullptr; }
	bool IsSet() const { return Callable != nullptr; }
	void Reset() { Callable.reset(); }

private:
	struct FConcept
	{
		// Callable deletes the model through this base, so the destructor must be virtual for the
		// stored functor to be destroyed.
		virtual ~FConcept() = default;
		virtual Ret Call(ParamTypes... Params) = 0;
	};

	template<typename FunctorType>
	struct TModel final : FConcept
	{
		// ArgType is deduced apart from FunctorType, so an lvalue functor is copied into the model
		// and an rvalue is moved.
		template<typename ArgType>
		explicit TModel(ArgType&& InFunctor)
			: Functor(std::forward<ArgType>(InFunctor))
		{
		}
		Ret Call(ParamTypes... Params) override { return std::invoke(Functor, std::forward<ParamTypes>(Params)...); }
		FunctorType Functor;
	};

	std::unique_ptr<FConcept> Callable;
};

// Refers to a callable owned elsewhere; must not outlive it.
template<typename FuncType>
class TFunctionRef;

template<typename Ret, typename... ParamTypes>
class TFunctionRef<Ret(ParamTypes...)>
{
public:
	// Only the address is kept. A lambda written directly as a call argument lives until that full
	// expression ends, long enough for the callee to use it but not to store the reference.
	template<typename FunctorType>
		requires(!std::is_same_v<std::decay_t<FunctorType>, TFunctionRef> && std::is_invocable_r_v<Ret, FunctorType&, ParamTypes...>)
	TFunctionRef(FunctorType&& Functor)
		: Object(const_cast<void*>(static_cast<const void*>(std::addressof(Functor))))
		, Caller(&CallFunctor<std::remove_reference_t<FunctorType>>)
	{
	}

	TFunctionRef(const TFunctionRef&) = default;

	Ret operator()(ParamTypes... Params) const { return Caller(Object, std::forward<ParamTypes>(Params)...); }

private:
	// Instantiated per callable type, const included, so the cast restores exactly the type whose
	// address the constructor erased.
	template<typename FunctorType>
	static Ret CallFunctor(void* InObject, ParamTypes... Params)
	{
		return std::invoke(*static_cast<FunctorType*>(InObject), std::forward<ParamTypes>(Params)...);
	}

	void* Object;
	Ret (*Caller)(void*, ParamTypes...);
};
