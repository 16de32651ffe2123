// TUniquePtr: single ownership with the engine's member names (IsValid, Get, Release, Reset).
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

// Single ownership over std::unique_ptr, with one form for objects and one for arrays. The default
// deleter is chosen by type, so memory from new is freed with delete and memory from new[] with
// delete[]. MakeUnique allocates to match, and ownership then passes on by move or Release.
template<typename T>
struct TDefaultDelete
{
	TDefaultDelete() = default;
	template<typename U>
		requires std::is_convertible_v<U*, T*>
	TDefaultDelete(const TDefaultDelete<U>&)
	{
	}
	void operator()(T* Ptr) const { delete Ptr; }
};

template<typename T>
struct TDefaultDelete<T[]>
{
	void operator()(T* Ptr) const { delete[] Ptr; }
};

template<typename T, typename Deleter = TDefaultDelete<T>>
class TUniquePtr
{
	// Converting moves need the private Ptr of other instantiations.
	template<typename, typename>
	friend class TUniquePtr;

public:
	using ElementType = T;

	TUniquePtr() = default;
	TUniquePtr(std::nullptr_t)
	{
	}
	explicit TUniquePtr(T* InPtr)
		: Ptr(InPtr)
	{
	}
	TUniquePtr(TUniquePtr&&) noexcept = default;
	// Only the pointer is taken over; this side uses its own default-constructed deleter. With
	// TDefaultDelete, a derived object is then deleted through T, which needs a virtual
	// destructor.
	template<typename OtherT, typename OtherDeleter>
		requires std::is_convertible_v<OtherT*, T*>
	TUniquePtr(TUniquePtr<OtherT, OtherDeleter>&& Other)
		: Ptr(Other.Ptr.release())
	{
	}
	TUniquePtr& operator=(TUniquePtr&&) noexcept = default;
	template<typename OtherT, typename OtherDeleter>
		requires std::is_convertible_v<OtherT*, T*>
	TUniquePtr& operator=(TUniquePtr<OtherT, OtherDeleter>&& Other)
	{
		// Other is emptied first, then the new pointer is stored, and only then is the old object
		// deleted.
		Ptr.reset(Other.Ptr.release());
		return *this;
	}
	TUniquePtr& operator=(std::nullptr_t)
	{
		Ptr.reset();
		return *this;
	}
	TUniquePtr(const TUniquePtr&) = delete;
	TUniquePtr& operator=(const TUniquePtr&) = delete;

	bool IsValid() const { return Ptr != nullptr; }
	explicit operator bool() const { return IsValid(); }
	bool operator!() const { return !IsValid(); }
	T* Get() const { return Ptr.get(); }
	T* operator->() const
	{
		check(IsValid());
		return Ptr.get();
	}
	T& operator*() const
	{
		check(IsValid());
		return *Ptr;
	}
	// The caller must delete the returned object; this pointer is left null.
	[[nodiscard]] T* Release() { return Ptr.release(); }
	// Deletes the old object after storing the new one, so InPtr must not be the pointer already
	// held.
	void Reset(T* InPtr = nullptr) { Ptr.reset(InPtr); }

	template<typename OtherT, typename OtherDeleter>
	bool operator==(const TUniquePtr<OtherT, OtherDeleter>& Other) const { return Get() == Other.Get(); }
	bool operator==(std::nullptr_t) const { return !IsValid(); }

private:
	std::unique_ptr<T, Deleter> Ptr;
};

// Has no converting moves: indexing derived elements through a base pointer would step by the
// wrong size.
template<typename T, typename Deleter>
class TUniquePtr<T[], Deleter>
{
public:
	using ElementType = T;

	TUniquePtr() = default;
	TUniquePtr(std::nullptr_t)
	{
	}
	explicit TUniquePtr(T* InPtr)
		: Ptr(InPtr)
	{
	}
	TUniquePtr(TUniquePtr&&) noexcept = default;
	TUniquePtr& operator=(TUniquePtr&&) noexcept = default;
	TUniquePtr(const TUniquePtr&) = delete;
	TUniquePtr& operator=(const TUniquePtr&) = delete;

	bool IsValid() const { return Ptr != nullptr; }
	explicit operator bool() const { return IsValid(); }
	T* Get() const { return Ptr.get(); }
	// The length is not stored, so the caller must keep Index below the allocated count.
	T& operator[](SIZE_T Index) const { return Ptr[Index]; }
	[[nodiscard]] T* Release() { return Ptr.release(); }
	void Reset(T* InPtr = nullptr) { Ptr.reset(InPtr); }

private:
	std::unique_ptr<T[], Deleter> Ptr;
};

template<typename T, typename... ArgTypes>
	requires(!std::is_array_v<T>)
TUniquePtr<T> MakeUnique(ArgTypes&&... Args)
{
	return TUniquePtr<T>(new T(std::forward<ArgTypes>(Args)...));
}

// Takes T[] with the length at run time; the trailing parentheses value-initialise the elements,
// so integers start at 0.
template<typename T>
	requires std::is_unbounded_array_v<T>
TUniquePtr<T> MakeUnique(SIZE_T Size)
{
	return TUniquePtr<T>(new std::remove_extent_t<T>[Size]());
}

template<typename T>
uint32 GetTypeHash(const TUniquePtr<T>& Ptr)
{
	return GetTypeHash(Ptr.Get());
}
