#pragma once

#include "CoreMinimal.h"
#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"
#include <type_traits>

class UClass;
class UObject;
class USubsystem;

// The subsystems of one owner (a game instance): made when the owner initialises, in class registration order
// except where a subsystem's Initialize asks for another first (InitializeDependency).
class FSubsystemCollectionBase
{
public:
	// Makes every native, non-abstract subclass of the base type whose class default says it should exist.
	void Initialize(UObject* NewOuter);
	// Deinitialises them in the order they were made.
	void Deinitialize();

	// From a subsystem's Initialize: makes (and initialises) that subsystem now if it is not made yet.
	USubsystem* InitializeDependency(TSubclassOf<USubsystem> SubsystemClass);
	template <typename TSubsystemClass> TSubsystemClass* InitializeDependency()
	{
		return Cast<TSubsystemClass>(InitializeDependency(TSubsystemClass::StaticClass()));
	}

	bool IsInitialized() const { return Outer != nullptr; }
	UObject* GetOuter() const { return Outer; }

protected:
	explicit FSubsystemCollectionBase(UClass* InBaseType);

	// The subsystem of exactly that class, else the first made that derives from it; only those already made.
	USubsystem* GetSubsystemInternal(UClass* SubsystemClass) const;

private:
	USubsystem* AddAndInitializeSubsystem(UClass* SubsystemClass);

	TMap<UClass*, USubsystem*> SubsystemMap;
	UClass* BaseType = nullptr;
	UObject* Outer = nullptr;
	bool bPopulating = false;
};

template <typename TBaseType> class FSubsystemCollection : public FSubsystemCollectionBase
{
public:
	FSubsystemCollection()
		: FSubsystemCollectionBase(TBaseType::StaticClass())
	{
	}

	template <typename TSubsystemClass> TSubsystemClass* GetSubsystem(const TSubclassOf<TSubsystemClass>& SubsystemClass) const
	{
		static_assert(std::is_base_of_v<TBaseType, TSubsystemClass>, "TSubsystemClass must derive from TBaseType");
		return static_cast<TSubsystemClass*>(GetSubsystemInternal(SubsystemClass));
	}
};
