// The root of the object model.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UClass;
class UFunction;
class UWorld;

namespace Headless
{
	// How many times an object's garbage mark was set or cleared (see UObject::SetFlags). Not engine API.
	inline uint64 GGarbageMarkChanges = 0;
}

class UObject
{
public:
	using ThisClass = UObject;

	UObject();
	virtual ~UObject();
	UObject(const UObject&) = delete;
	UObject& operator=(const UObject&) = delete;

	static UClass* StaticClass();

	UClass* GetClass() const { return ClassPrivate; }
	UObject* GetOuter() const { return OuterPrivate; }
	FName GetFName() const { return NamePrivate; }
	FString GetName() const { return NamePrivate.ToString(); }
	FString GetPathName() const;
	uint32 GetUniqueID() const { return InternalIndex; }

	template<typename T>
	T* GetTypedOuter() const
	{
		for (UObject* Outer = OuterPrivate; Outer; Outer = Outer->GetOuter())
		{
			if (Outer->IsA(T::StaticClass()))
			{
				return static_cast<T*>(Outer);
			}
		}
		return nullptr;
	}

	inline bool IsA(const UClass* SomeBase) const;
	template<typename T>
	bool IsA() const { return IsA(T::StaticClass()); }

	// True when the class implements the interface natively or in script.
	template<typename TInterface>
	bool Implements() const;

	// The native interface pointer for a reflected interface class, or null (also for a script-only implementer).
	void* GetInterfaceAddress(const UClass* InterfaceClass) const;

	EObjectFlags GetFlags() const { return ObjectFlags; }
	bool HasAnyFlags(EObjectFlags Flags) const { return (ObjectFlags & Flags) != RF_NoFlags; }
	void SetFlags(EObjectFlags Flags)
	{
		NoteGarbageChange(Flags);
		ObjectFlags |= Flags;
	}
	void ClearFlags(EObjectFlags Flags)
	{
		NoteGarbageChange(Flags);
		ObjectFlags &= ~Flags;
	}
	bool IsTemplate() const { return HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject); }

	void MarkAsGarbage() { SetFlags(RF_Garbage); }
	void MarkPendingKill() { MarkAsGarbage(); }
	bool IsPendingKill() const { return HasAnyFlags(RF_Garbage); }
	bool IsValidLowLevel() const { return this != nullptr && ClassPrivate != nullptr; }

	virtual UWorld* GetWorld() const;
	virtual void PostInitProperties() {}

	// Runs a reflected function by its descriptor: a content override of it when the object's class has one,
	// else its native body. Parms points at the function's parameter tuple (see Headless/Reflection.h).
	virtual void ProcessEvent(UFunction* Function, void* Parms);
	UFunction* FindFunction(FName InName) const;
	UFunction* FindFunctionChecked(FName InName) const;

	template<typename TReturnType>
	TReturnType* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false);
	UObject* CreateDefaultSubobject(FName SubobjectName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired = true, bool bIsTransient = false);
	UObject* GetDefaultSubobjectByName(FName ToFind) const;
	void GetDefaultSubobjects(TArray<UObject*>& OutSubobjects) const;

protected:
	// Headless: called on the outer when a sub-object (native default sub-object or content component) is made.
	virtual void OnSubobjectCreated(UObject* /*Subobject*/) {}

private:
	friend class UClass;
	friend struct Headless::FGeneratedAccess;
	friend struct FObjectConstruction;

	UClass* ClassPrivate = nullptr;
	UObject* OuterPrivate = nullptr;
	FName NamePrivate;
	EObjectFlags ObjectFlags = RF_NoFlags;

	// Counts the garbage mark's changes on any object, so that lists filtered by IsValid know when to refilter.
	void NoteGarbageChange(EObjectFlags Flags) const
	{
		if ((Flags & RF_Garbage) != RF_NoFlags)
		{
			++Headless::GGarbageMarkChanges;
		}
	}
	uint32 InternalIndex = 0;
	TArray<UObject*> Subobjects;
};

// Alive and not destroyed.
inline bool IsValid(const UObject* Test)
{
	return Test != nullptr && !Test->HasAnyFlags(RF_Garbage);
}

#include "UObject/UObjectGlobals.h"
#include "UObject/Class.h"
#include "UObject/ObjectPtr.h"
#include "Templates/Casts.h"

// Inline: casts ask it everywhere, and the answer is two loads.
inline bool UObject::IsA(const UClass* SomeBase) const
{
	return ClassPrivate && SomeBase && ClassPrivate->IsChildOf(SomeBase);
}

template<typename TInterface>
bool UObject::Implements() const
{
	return ClassPrivate && ClassPrivate->ImplementsInterface(TInterface::StaticClass());
}

template<typename TReturnType>
TReturnType* UObject::CreateDefaultSubobject(FName SubobjectName, bool bTransient)
{
	UClass* ReturnClass = TReturnType::StaticClass();
	return static_cast<TReturnType*>(CreateDefaultSubobject(SubobjectName, ReturnClass, ReturnClass, true, bTransient));
}

template<typename T>
T* FObjectInitializer::CreateDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient) const
{
	return Outer->template CreateDefaultSubobject<T>(SubobjectName, bTransient);
}
