#pragma once

#include "CoreMinimal.h"
#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "UObject/WeakObjectPtrTemplates.h"

class AActor;
class UPrimitiveComponent;

// One primitive found by an overlap query.
struct FOverlapResult
{
	TWeakObjectPtr<AActor> OverlapObjectHandle;
	TWeakObjectPtr<UPrimitiveComponent> Component;
	int32 ItemIndex = INDEX_NONE;
	// Object queries report every match as a touch.
	bool bBlockingHit = false;

	AActor* GetActor() const { return OverlapObjectHandle.Get(); }
	UPrimitiveComponent* GetComponent() const { return Component.Get(); }
};
