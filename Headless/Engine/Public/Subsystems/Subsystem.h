#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Subsystems/SubsystemCollection.h"
#include "Subsystem.generated.h"

// An object whose lifetime follows an owner's (see UGameInstanceSubsystem). Its class default decides whether
// an instance is made at all.
UCLASS(Abstract)
class USubsystem : public UObject
{
	GENERATED_BODY()

public:
	USubsystem();

	virtual bool ShouldCreateSubsystem(UObject* /*Outer*/) const { return true; }
	virtual void Initialize(FSubsystemCollectionBase& /*Collection*/) {}
	virtual void Deinitialize() {}

private:
	friend class FSubsystemCollectionBase;
	FSubsystemCollectionBase* InternalOwningSubsystem = nullptr;
};
