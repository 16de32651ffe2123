#include "BaseDefence/CustomTimelineComponent.h"

#include "Curves/CurveFloat.h"

UCustomTimelineComponent::UCustomTimelineComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UCustomTimelineComponent::BeginPlay()
{
	Super::BeginPlay();
}

void UCustomTimelineComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);

	if (!isPlaying)
	{
		return;
	}
	time += static_cast<float>(direction) * DeltaTime;
	if (time > 0.f && time < 1.f)
	{
		if (direction != 0)
		{
			OnUpdate.Broadcast();
		}
		return;
	}
	// The tick that reaches an end announces only the end, so listeners never see an update at 0 or 1.
	FinishTimeline();
}

void UCustomTimelineComponent::PlayForward()
{
	isPlaying = true;
	direction = 1;
}

void UCustomTimelineComponent::PlayReverse()
{
	isPlaying = true;
	direction = -1;
}

void UCustomTimelineComponent::Pause()
{
	direction = 0;
}

void UCustomTimelineComponent::FinishTimeline()
{
	if (direction < 0)
	{
		time = 0.f;
		OnFinishedBackward.Broadcast();
	}
	else if (direction > 0)
	{
		time = 1.f;
		OnFinishedForward.Broadcast();
	}
	isPlaying = false;
}

bool UCustomTimelineComponent::IsPlaying() const
{
	return isPlaying;
}

void UCustomTimelineComponent::SetIsPlaying(bool _isPlaying)
{
	isPlaying = _isPlaying;
}

float UCustomTimelineComponent::Evaluate(float _time) const
{
	// Content may leave the curve unset: the time then maps onto itself and the owner moves linearly.
	if (!curve)
	{
		return _time;
	}
	return curve->GetFloatValue(_time);
}

float UCustomTimelineComponent::Evaluate() const
{
	return Evaluate(time);
}

void UCustomTimelineComponent::BindCurve(UCurveFloat* _curve)
{
	curve = _curve;
}
