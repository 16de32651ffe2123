#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"
#include <cstddef>
#include <type_traits>

// The engine's handle for object references held in reflected members. Headless it holds a plain pointer, with the
// engine's conversions: implicitly to T*, from T* or a handle or pointer of a derived class, comparison with
// pointers, handles and null, and a bool test. T may be incomplete where only the handle is declared.
template<typename T>
class TObjectPtr
{
public:
	using ElementType = T;

	TObjectPtr() = default;
	TObjectPtr(const TObjectPtr&) = default;
	TObjectPtr& operator=(const TObjectPtr&) = default;

	TObjectPtr(std::nullptr_t)
	{
	}

	TObjectPtr(T* InObject)
		: Object(InObject)
	{
	}

	template<typename U, typename = std::enable_if_t<!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>>>
	TObjectPtr(U* InObject)
		: Object(InObject)
	{
	}

	template<typename U, typename = std::enable_if_t<!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>>>
	TObjectPtr(const TObjectPtr<U>& Other)
		: Object(Other.Get())
	{
	}

	TObjectPtr& operator=(std::nullptr_t)
	{
		Object = nullptr;
		return *this;
	}

	TObjectPtr& operator=(T* InObject)
	{
		Object = InObject;
		return *this;
	}

	template<typename U, typename = std::enable_if_t<!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>>>
	TObjectPtr& operator=(U* InObject)
	{
		Object = InObject;
		return *this;
	}

	template<typename U, typename = std::enable_if_t<!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>>>
	TObjectPtr& operator=(const TObjectPtr<U>& Other)
	{
		Object = Other.Get();
		return *this;
	}

	T* Get() const { return Object; }
	operator T*() const { return Object; }
	T* operator->() const { return Object; }
	T& operator*() const { return *Object; }
	explicit operator bool() const { return Object != nullptr; }

	bool operator==(const TObjectPtr& Other) const { return Object == Other.Object; }
	template<typename U>
	bool operator==(const TObjectPtr<U>& Other) const
	{
		return Object == Other.Get();
	}
	template<typename U>
	bool operator==(U* Other) const
	{
		return Object == Other;
	}
	bool operator==(std::nullptr_t) const { return Object == nullptr; }

	friend uint32 GetTypeHash(const TObjectPtr& Ptr) { return GetTypeHash(Ptr.Object); }

private:
	T* Object = nullptr;
};

template<typename T>
T* ToRawPtr(const TObjectPtr<T>& Ptr)
{
	return Ptr.Get();
}

template<typename T>
T* ToRawPtr(T* Ptr)
{
	return Ptr;
}
