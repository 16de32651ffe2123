#pragma once

#include "UObject/Object.h"

// The engine's object handle; headless it is a plain pointer with the same conversions.
template<typename T>
class TObjectPtr
{
public:
	TObjectPtr() = default;
	TObjectPtr(std::nullptr_t) {}
	template<typename U>
	TObjectPtr(U* InObject)
		: Object(InObject)
	{
	}
	T* Get() const { return Object; }
	operator T*() const { return Object; }
	T* operator->() const { return Object; }
	T& operator*() const { return *Object; }
	explicit operator bool() const { return Object != nullptr; }
	template<typename U>
	bool operator==(const U* Other) const { return Object == Other; }
	bool operator==(std::nullptr_t) const { return Object == nullptr; }

private:
	T* Object = nullptr;
};
