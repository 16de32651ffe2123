#pragma once

#include "UObject/Object.h"

// A reference that reads back as null once its object has been destroyed. Objects keep their memory until the
// world is torn down, so checking the object's flags is enough.
template<typename T>
class TWeakObjectPtr
{
public:
	TWeakObjectPtr() = default;
	TWeakObjectPtr(std::nullptr_t) {}
	template<typename U>
	TWeakObjectPtr(U* InObject)
		: Object(InObject)
	{
	}
	template<typename U>
	TWeakObjectPtr(const TWeakObjectPtr<U>& Other)
		: Object(Other.GetEvenIfUnreachable())
	{
	}

	T* Get() const { return IsValid() ? Object : nullptr; }
	T* GetEvenIfUnreachable() const { return Object; }
	bool IsValid() const { return Object && ::IsValid(static_cast<const UObject*>(Object)); }
	bool IsStale() const { return Object && !IsValid(); }
	void Reset() { Object = nullptr; }
	T* operator->() const { return Get(); }
	T& operator*() const { return *Get(); }
	explicit operator bool() const { return IsValid(); }
	bool operator==(const TWeakObjectPtr& Other) const { return Object == Other.Object; }
	bool operator==(const T* Other) const { return Object == Other; }

private:
	T* Object = nullptr;
};

using FWeakObjectPtr = TWeakObjectPtr<UObject>;

template<typename T>
uint32 GetTypeHash(const TWeakObjectPtr<T>& Ptr)
{
	return GetTypeHash(Ptr.GetEvenIfUnreachable());
}
