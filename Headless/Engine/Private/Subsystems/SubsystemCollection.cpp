/*
 * Creates one instance of each eligible native class under a base type and keeps them in a map
 * keyed by class. Initialize walks the class list, and a subsystem's own Initialize may ask for
 * another through InitializeDependency, so creation order follows the dependencies. Deinitialize
 * shuts them down and clears the outer, after which the collection can be filled again.
 */
#include "Subsystems/SubsystemCollection.h"

#include "Headless/ObjectRegistry.h"
#include "Subsystems/Subsystem.h"
#include "UObject/Class.h"

FSubsystemCollectionBase::FSubsystemCollectionBase(UClass* InBaseType)
	: BaseType(InBaseType)
{
}

void FSubsystemCollectionBase::Initialize(UObject* NewOuter)
{
	// A collection that already has an outer ignores the call until Deinitialize resets it.
	if (Outer || !NewOuter)
	{
		return;
	}
	Outer = NewOuter;
	bPopulating = true;
	// Content classes are left out: the engine makes only the subsystems compiled into the game.
	for (UClass* Class : Headless::GetAllClasses())
	{
		if (Class != BaseType && Class->IsNative() && Class->IsChildOf(BaseType))
		{
			// A class already made as a dependency is found in the map and not made twice.
			AddAndInitializeSubsystem(Class);
		}
	}
	bPopulating = false;
}

void FSubsystemCollectionBase::Deinitialize()
{
	for (const TPair<UClass*, USubsystem*>& Pair : SubsystemMap)
	{
		USubsystem* Subsystem = Pair.Value;
		Subsystem->Deinitialize();
		Subsystem->InternalOwningSubsystem = nullptr;
		// The engine collects them once unreferenced; marking them destroyed stops their ticks and weak pointers.
		Subsystem->MarkAsGarbage();
	}
	// Emptied after the loop, so a subsystem shutting down can still look up the others, including
	// ones already shut down.
	SubsystemMap.Empty();
	Outer = nullptr;
}

USubsystem* FSubsystemCollectionBase::InitializeDependency(TSubclassOf<USubsystem> SubsystemClass)
{
	UClass* Class = SubsystemClass.Get();
	if (!ensureMsgf(Class, TEXT("Attempting to add invalid subsystem as dependancy.")))
	{
		return nullptr;
	}
	// Outside the Initialize pass the map must not grow; Deinitialize, for one, iterates over it.
	if (!ensureMsgf(bPopulating,
					TEXT("InitializeDependancy() should only be called from System USubsystem::Initialization() implementations.")))
	{
		return nullptr;
	}
	if (!ensureMsgf(Class->IsChildOf(BaseType), TEXT("ClassType (%s) must be a subclass of BaseType(%s)."), *Class->GetName(),
					*BaseType->GetName()))
	{
		return nullptr;
	}
	return AddAndInitializeSubsystem(Class);
}

USubsystem* FSubsystemCollectionBase::AddAndInitializeSubsystem(UClass* SubsystemClass)
{
	if (USubsystem* const* Existing = SubsystemMap.Find(SubsystemClass))
	{
		return *Existing;
	}
	if (SubsystemClass->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	// The class default object answers, so a refusal costs no instance and leaves nothing in the
	// map.
	const USubsystem* DefaultSubsystem = SubsystemClass->GetDefaultObject<USubsystem>();
	if (!DefaultSubsystem->ShouldCreateSubsystem(Outer))
	{
		return nullptr;
	}
	// In the map before Initialize, so that a dependency cycle finds it instead of making a second one.
	USubsystem* Subsystem = NewObject<USubsystem>(Outer, SubsystemClass);
	SubsystemMap.Add(SubsystemClass, Subsystem);
	Subsystem->InternalOwningSubsystem = this;
	Subsystem->Initialize(*this);
	return Subsystem;
}

// An exact class match wins; otherwise the first map entry derived from the requested class is
// returned, so a base class can stand for its implementation.
USubsystem* FSubsystemCollectionBase::GetSubsystemInternal(UClass* SubsystemClass) const
{
	if (!SubsystemClass)
	{
		return nullptr;
	}
	if (USubsystem* const* Found = SubsystemMap.Find(SubsystemClass))
	{
		return *Found;
	}
	for (const TPair<UClass*, USubsystem*>& Pair : SubsystemMap)
	{
		if (Pair.Key->IsChildOf(SubsystemClass))
		{
			return Pair.Value;
		}
	}
	return nullptr;
}
