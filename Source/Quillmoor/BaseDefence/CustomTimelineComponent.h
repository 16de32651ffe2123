// A one-second timeline: its time runs between 0 and 1, forwards or backwards at one unit per second, and it
// tells its listeners when the time moves and when it reaches an end. The owner reads the time through a float
// curve. Only native code binds its events, so they are plain dynamic delegates rather than reflected properties.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/ObjectPtr.h"
#include "CustomTimelineComponent.generated.h"

class UCurveFloat;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FTimelineEvent);

UCLASS(ClassGroup = (Custom), meta = (BlueprintSpawnableComponent))
class QUILLMOOR_API UCustomTimelineComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UCustomTimelineComponent();

	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

protected:
	virtual void BeginPlay() override;

	UPROPERTY(VisibleAnywhere)
	TObjectPtr<UCurveFloat> curve = nullptr;

	UPROPERTY(VisibleAnywhere)
	float time = 0.f;

	UPROPERTY(VisibleAnywhere)
	bool isPlaying = false;

	// +1 forwards, -1 backwards, 0 held where it stands.
	int8 direction = 0;

public:
	// The time reached 1 moving forwards.
	FTimelineEvent OnFinishedForward;
	// The time reached 0 moving backwards.
	FTimelineEvent OnFinishedBackward;
	// The time moved and is still strictly between 0 and 1.
	FTimelineEvent OnUpdate;

	// Both continue from the current time.
	void PlayForward();
	void PlayReverse();
	// Holds the time; the timeline stays playing until a tick finds it at an end.
	void Pause();
	// Ends at once: clamps to the end it was heading for, announces it and stops.
	void FinishTimeline();

	bool IsPlaying() const;
	void SetIsPlaying(bool _isPlaying);

	// The curve's value at the given time; without a curve, the time itself.
	float Evaluate(float _time) const;
	// The curve's value at the timeline's time.
	float Evaluate() const;

	void BindCurve(UCurveFloat* _curve);
};
