#pragma once

#include "UObject/Class.h"

// A class reference that only holds T or one of its subclasses (anything else reads back as null).
template<typename T>
class TSubclassOf
{
public:
	TSubclassOf() = default;
	TSubclassOf(UClass* From)
		: Class(From)
	{
	}
	template<typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
	TSubclassOf(const TSubclassOf<U>& From)
		: Class(*From)
	{
	}

	UClass* Get() const
	{
		return Class && Class->IsChildOf(T::StaticClass()) ? Class : nullptr;
	}
	UClass* operator*() const { return Get(); }
	UClass* operator->() const { return Get(); }
	operator UClass*() const { return Get(); }
	T* GetDefaultObject() const
	{
		UClass* Resolved = Get();
		return Resolved ? static_cast<T*>(Resolved->GetDefaultObject()) : nullptr;
	}
	bool operator==(const TSubclassOf& Other) const { return Class == Other.Class; }

private:
	UClass* Class = nullptr;
};
