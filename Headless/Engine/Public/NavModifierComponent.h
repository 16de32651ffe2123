#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Templates/SubclassOf.h"
#include "NavModifierComponent.generated.h"

class UNavArea;

// Marks its owner's bounds as an area of the navigation data; the navigation reads the area class from here.
UCLASS(ClassGroup = (Navigation), meta = (BlueprintSpawnableComponent))
class UNavModifierComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	void SetAreaClass(TSubclassOf<UNavArea> NewAreaClass) { AreaClass = NewAreaClass; }

	UPROPERTY(EditAnywhere, Category = "Navigation")
	TSubclassOf<UNavArea> AreaClass;
};
