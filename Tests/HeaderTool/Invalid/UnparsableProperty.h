// Deliberately broken: the header tool must refuse it with the file and line of the bad declaration. Belongs to
// no target (the build would fail); only a CTest runs the tool on it.
#pragma once

#include "CoreMinimal.h"
#include "UnparsableProperty.generated.h"

UCLASS()
class UUnparsableProperty : public UObject
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere)
	int32 Tick(float DeltaTime);
};
