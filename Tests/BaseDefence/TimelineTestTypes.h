// Listens to a timeline and logs each of its events with the time and the value it reads at that moment.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "TimelineTestTypes.generated.h"

class UCustomTimelineComponent;

UCLASS()
class UTimelineTestListener : public UObject
{
	GENERATED_BODY()

public:
	void Watch(UCustomTimelineComponent* Timeline);

	UFUNCTION()
	void OnUpdate();

	UFUNCTION()
	void OnFinishedForward();

	UFUNCTION()
	void OnFinishedBackward();

	UPROPERTY()
	TObjectPtr<UCustomTimelineComponent> Watched = nullptr;

private:
	void Log(const char* Event) const;
};
