// TSharedPtr, TSharedRef, TWeakPtr and TSharedFromThis over std::shared_ptr, with the engine's member names.
// A TSharedRef is never null: making one from null is fatal. The thread-safety mode is accepted and ignored (the
// reference counts are always atomic).
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

// Shared and weak ownership built by wrapping the standard smart pointers. An object comes in as a
// raw pointer, through the proxy from MakeShareable, or from MakeShared, and after that
// conversions and casts copy the inner std::shared_ptr, so they share one reference count. FAccess
// is the friend through which wrappers, casts and TSharedFromThis read or build that inner
// pointer. A weak pointer does not keep the object alive and becomes a strong one again through
// Pin. Wrappers of different modes are separate types that do not convert into one another.
enum class ESPMode : uint8
{
	NotThreadSafe = 0,
	ThreadSafe = 1,
	Fast = ThreadSafe
};

// A default template argument may be given only once, so the default mode sits on these forward
// declarations and the class definitions leave it out.
template<typename ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TSharedRef;
template<typename ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TSharedPtr;
template<typename ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TWeakPtr;
template<typename ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TSharedFromThis;

namespace SharedPointerInternals
{
	// What MakeShareable returns: a raw pointer on its way into a shared pointer.
	template<typename ObjectType>
	struct TRawPtrProxy
	{
		// Not owned: dropping the proxy deletes nothing, and converting one proxy twice would give
		// the object two separate counts and so two deletions.
		ObjectType* Object;

		explicit TRawPtrProxy(ObjectType* InObject)
			: Object(InObject)
		{
		}
	};

	// Lets the wrappers and casts reach each other's std::shared_ptr.
	struct FAccess
	{
		// Returns a reference, so reading the inner pointer leaves the count alone; it rises only
		// where a caller stores a copy.
		template<typename PointerType>
		static const auto& Get(const PointerType& Pointer)
		{
			return Pointer.Pointer;
		}

		// Fills an empty pointer through friendship, so TSharedPtr needs no constructor from
		// std::shared_ptr. Null in gives null out.
		template<typename ObjectType, ESPMode Mode>
		static TSharedPtr<ObjectType, Mode> MakePtr(std::shared_ptr<ObjectType> Pointer)
		{
			TSharedPtr<ObjectType, Mode> Result;
			Result.Pointer = std::move(Pointer);
			return Result;
		}

		// Uses the private constructor, whose check also catches a null pointer arriving this way.
		template<typename ObjectType, ESPMode Mode>
		static TSharedRef<ObjectType, Mode> MakeRef(std::shared_ptr<ObjectType> Pointer)
		{
			return TSharedRef<ObjectType, Mode>(std::move(Pointer));
		}
	};
}

template<typename ObjectType, ESPMode Mode>
class TSharedRef
{
	friend struct SharedPointerInternals::FAccess;

public:
	using ElementType = ObjectType;

	// Takes ownership, so InObject must not already belong to another shared pointer. The
	// std::shared_ptr remembers OtherType for deletion, so a derived object is destroyed as its
	// own type even if ObjectType has no virtual destructor.
	template<typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	explicit TSharedRef(OtherType* InObject)
		: Pointer(InObject)
	{
		check(InObject != nullptr);
	}

	// Implicit, so the result of MakeShareable can initialise a reference directly.
	template<typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedRef(const SharedPointerInternals::TRawPtrProxy<OtherType>& Proxy)
		: Pointer(Proxy.Object)
	{
		check(Proxy.Object != nullptr);
	}

	// Needs no null check, because Other already holds an object.
	template<typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedRef(const TSharedRef<OtherType, Mode>& Other)
		: Pointer(SharedPointerInternals::FAccess::Get(Other))
	{
	}

	// Declaring only the copy operations leaves the class without moves: moving from a reference
	// copies it, and the source keeps its object. A defaulted move would leave a null reference
	// behind.
	TSharedRef(const TSharedRef&) = default;
	TSharedRef& operator=(const TSharedRef&) = default;

	ObjectType& Get() const { return *Pointer; }
	ObjectType* operator->() const { return Pointer.get(); }
	ObjectType& operator*() const { return *Pointer; }

	// Always true: a reference cannot be null.
	bool IsValid() const { return true; }
	int32 GetSharedReferenceCount() const { return int32(Pointer.use_count()); }
	bool IsUnique() const { return Pointer.use_count() == 1; }

	TSharedPtr<ObjectType, Mode> ToSharedPtr() const { return SharedPointerInternals::FAccess::MakePtr<ObjectType, Mode>(Pointer); }
	TWeakPtr<ObjectType, Mode> ToWeakPtr() const { return TWeakPtr<ObjectType, Mode>(*this); }

	// Compares addresses, not the contents of the objects.
	template<typename OtherType>
	bool operator==(const TSharedRef<OtherType, Mode>& Other) const { return Pointer.get() == Other.operator->(); }
	template<typename OtherType>
	bool operator!=(const TSharedRef<OtherType, Mode>& Other) const { return !(*this == Other); }

private:
	explicit TSharedRef(std::shared_ptr<ObjectType> InPointer)
		: Pointer(std::move(InPointer))
	{
		check(Pointer != nullptr);
	}

	std::shared_ptr<ObjectType> Pointer;
};

template<typename ObjectType, ESPMode Mode>
class TSharedPtr
{
	friend struct SharedPointerInternals::FAccess;

public:
	using ElementType = ObjectType;

	TSharedPtr() = default;
	TSharedPtr(std::nullptr_t)
	{
	}

	template<typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	explicit TSharedPtr(OtherType* InObject)
		: Pointer(InObject)
	{
	}

	// Unlike TSharedRef, this accepts a proxy holding null and gives a null pointer.
	template<typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedPtr(const SharedPointerInternals::TRawPtrProxy<OtherType>& Proxy)
		: Pointer(Proxy.Object)
	{
	}

	template<typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedPtr(const TSharedPtr<OtherType, Mode>& Other)
		: Pointer(SharedPointerInternals::FAccess::Get(Other))
	{
	}

	template<typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedPtr(TSharedPtr<OtherType, Mode>&& Other)
		: Pointer(SharedPointerInternals::FAccess::Get(Other))
	{
		// The inner pointer was reachable only as const, so it was copied, not moved. Emptying
		// Other completes the move: a count of 1 goes to 2 and back to 1.
		Other.Reset();
	}

	template<typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedPtr(const TSharedRef<OtherType, Mode>& Other)
		: Pointer(SharedPointerInternals::FAccess::Get(Other))
	{
	}

	TSharedPtr(const TSharedPtr&) = default;
	TSharedPtr(TSharedPtr&&) noexcept = default;
	TSharedPtr& operator=(const TSharedPtr&) = default;
	TSharedPtr& operator=(TSharedPtr&&) noexcept = default;
	TSharedPtr& operator=(std::nullptr_t)
	{
		Pointer.reset();
		return *this;
	}

	bool IsValid() const { return Pointer != nullptr; }
	explicit operator bool() const { return IsValid(); }
	ObjectType* Get() const { return Pointer.get(); }
	ObjectType* operator->() const
	{
		check(IsValid());
		return Pointer.get();
	}
	ObjectType& operator*() const
	{
		check(IsValid());
		return *Pointer;
	}
	void Reset() { Pointer.reset(); }
	// 0 after default construction or Reset. A null that came in as a typed raw pointer still has
	// its own count, so it reports 1.
	int32 GetSharedReferenceCount() const { return int32(Pointer.use_count()); }
	bool IsUnique() const { return Pointer.use_count() == 1; }

	// Fatal when null.
	TSharedRef<ObjectType, Mode> ToSharedRef() const
	{
		check(IsValid());
		return SharedPointerInternals::FAccess::MakeRef<ObjectType, Mode>(Pointer);
	}

	template<typename OtherType>
	bool operator==(const TSharedPtr<OtherType, Mode>& Other) const { return Pointer.get() == Other.Get(); }
	template<typename OtherType>
	bool operator!=(const TSharedPtr<OtherType, Mode>& Other) const { return !(*this == Other); }
	bool operator==(std::nullptr_t) const { return !IsValid(); }
	bool operator!=(std::nullptr_t) const { return IsValid(); }

private:
	std::shared_ptr<ObjectType> Pointer;
};

template<typename ObjectType, ESPMode Mode>
class TWeakPtr
{
	friend struct SharedPointerInternals::FAccess;

public:
	using ElementType = ObjectType;

	TWeakPtr() = default;
	TWeakPtr(std::nullptr_t)
	{
	}

	// Adds no strong owner, so the object can be destroyed while this pointer still exists.
	template<typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TWeakPtr(const TSharedPtr<OtherType, Mode>& Shared)
		: Pointer(SharedPointerInternals::FAccess::Get(Shared))
	{
	}

	template<typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TWeakPtr(const TSharedRef<OtherType, Mode>& Shared)
		: Pointer(SharedPointerInternals::FAccess::Get(Shared))
	{
	}

	template<typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TWeakPtr(const TWeakPtr<OtherType, Mode>& Other)
		: Pointer(SharedPointerInternals::FAccess::Get(Other))
	{
	}

	TWeakPtr(const TWeakPtr&) = default;
	TWeakPtr& operator=(const TWeakPtr&) = default;
	TWeakPtr& operator=(std::nullptr_t)
	{
		Pointer.reset();
		return *this;
	}

	// A strong pointer, null once the object is gone.
	TSharedPtr<ObjectType, Mode> Pin() const { return SharedPointerInternals::FAccess::MakePtr<ObjectType, Mode>(Pointer.lock()); }
	// With several threads the answer can be out of date at once; to use the object, call Pin and
	// test the result, which then keeps it alive.
	bool IsValid() const { return !Pointer.expired(); }
	void Reset() { Pointer.reset(); }
	// An expired pointer counts as null here, so once the object is gone HasSameObject(nullptr) is
	// true.
	bool HasSameObject(const void* InOtherPtr) const { return Pin().Get() == InOtherPtr; }

	// The pinned temporaries keep both objects alive until the comparison ends. Two expired
	// pointers are equal, even if they once watched different objects.
	template<typename OtherType>
	bool operator==(const TWeakPtr<OtherType, Mode>& Other) const { return Pin().Get() == Other.Pin().Get(); }
	bool operator==(std::nullptr_t) const { return !IsValid(); }

private:
	std::weak_ptr<ObjectType> Pointer;
};

// ObjectType must be the class that derives from this. The inherited weak pointer is filled when a
// shared pointer first takes the object, so AsShared cannot be used in the object's own
// constructor.
template<typename ObjectType, ESPMode Mode>
class TSharedFromThis : public std::enable_shared_from_this<ObjectType>
{
public:
	// Fatal when the object is not owned by a shared pointer.
	TSharedRef<ObjectType, Mode> AsShared()
	{
		// Locking yields null when there is no owner, where shared_from_this would throw, so the
		// failure reaches the check below.
		std::shared_ptr<ObjectType> Shared = this->weak_from_this().lock();
		check(Shared != nullptr);
		return SharedPointerInternals::FAccess::MakeRef<ObjectType, Mode>(std::move(Shared));
	}

	TSharedRef<const ObjectType, Mode> AsShared() const
	{
		std::shared_ptr<const ObjectType> Shared = this->weak_from_this().lock();
		check(Shared != nullptr);
		return SharedPointerInternals::FAccess::MakeRef<const ObjectType, Mode>(std::move(Shared));
	}

	// Goes through AsShared, so it too is fatal when no shared pointer owns the object.
	TWeakPtr<ObjectType, Mode> AsWeak() { return TWeakPtr<ObjectType, Mode>(AsShared()); }
	bool DoesSharedInstanceExist() const { return !this->weak_from_this().expired(); }

protected:
	TSharedFromThis() = default;
	TSharedFromThis(const TSharedFromThis&) = default;
	// Ownership belongs to the object, not its value: assigning one object to another leaves the
	// target's owners as they were.
	TSharedFromThis& operator=(const TSharedFromThis&) { return *this; }
	~TSharedFromThis() = default;
};

// The object and its counts normally share one allocation, so the object is destroyed with its
// last owner but its memory may stay until the last weak pointer goes.
template<typename ObjectType, ESPMode Mode = ESPMode::ThreadSafe, typename... ArgTypes>
TSharedRef<ObjectType, Mode> MakeShared(ArgTypes&&... Args)
{
	return SharedPointerInternals::FAccess::MakeRef<ObjectType, Mode>(std::make_shared<ObjectType>(std::forward<ArgTypes>(Args)...));
}

template<typename ObjectType>
SharedPointerInternals::TRawPtrProxy<ObjectType> MakeShareable(ObjectType* InObject)
{
	return SharedPointerInternals::TRawPtrProxy<ObjectType>(InObject);
}

// Not checked at run time: the object must really be a CastToType. The result shares the count,
// and null stays null.
template<typename CastToType, typename CastFromType, ESPMode Mode>
TSharedPtr<CastToType, Mode> StaticCastSharedPtr(const TSharedPtr<CastFromType, Mode>& InSharedPtr)
{
	return SharedPointerInternals::FAccess::MakePtr<CastToType, Mode>(std::static_pointer_cast<CastToType>(SharedPointerInternals::FAccess::Get(InSharedPtr)));
}

template<typename CastToType, typename CastFromType, ESPMode Mode>
TSharedRef<CastToType, Mode> StaticCastSharedRef(const TSharedRef<CastFromType, Mode>& InSharedRef)
{
	return SharedPointerInternals::FAccess::MakeRef<CastToType, Mode>(std::static_pointer_cast<CastToType>(SharedPointerInternals::FAccess::Get(InSharedRef)));
}

template<typename CastToType, typename CastFromType, ESPMode Mode>
TSharedPtr<CastToType, Mode> ConstCastSharedPtr(const TSharedPtr<CastFromType, Mode>& InSharedPtr)
{
	return SharedPointerInternals::FAccess::MakePtr<CastToType, Mode>(std::const_pointer_cast<CastToType>(SharedPointerInternals::FAccess::Get(InSharedPtr)));
}

// Changes only constness; the result is another owner of the same object and is never null, as the
// source was not.
template<typename CastToType, typename CastFromType, ESPMode Mode>
TSharedRef<CastToType, Mode> ConstCastSharedRef(const TSharedRef<CastFromType, Mode>& InSharedRef)
{
	return SharedPointerInternals::FAccess::MakeRef<CastToType, Mode>(std::const_pointer_cast<CastToType>(SharedPointerInternals::FAccess::Get(InSharedRef)));
}

// Hashes the address, in step with operator==, so a TSharedRef and a TSharedPtr to one object hash
// alike and null hashes to 0.
template<typename ObjectType, ESPMode Mode>
uint32 GetTypeHash(const TSharedPtr<ObjectType, Mode>& Pointer)
{
	return GetTypeHash(Pointer.Get());
}

template<typename ObjectType, ESPMode Mode>
uint32 GetTypeHash(const TSharedRef<ObjectType, Mode>& Reference)
{
	return GetTypeHash(&Reference.Get());
}

// Follows the pinned object: after it is destroyed the hash becomes that of null, which agrees
// with expired pointers comparing equal.
template<typename ObjectType, ESPMode Mode>
uint32 GetTypeHash(const TWeakPtr<ObjectType, Mode>& Pointer)
{
	return GetTypeHash(Pointer.Pin().Get());
}
