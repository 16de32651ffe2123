/*
 * Writes a log line for each update or end event of a timeline, so tests can compare them in
 * order. Watch must come first: it binds the handlers and stores the timeline that Log reads from.
 */
#include "TimelineTestTypes.h"

#include "BaseDefence/CustomTimelineComponent.h"
#include "Headless/ContentClass.h"
#include "Headless/EventLog.h"
#include "Headless/Reflection.h"
#include <string>

void UTimelineTestListener::Watch(UCustomTimelineComponent* Timeline)
{
	Watched = Timeline;
	Timeline->OnUpdate.AddDynamic(this, &UTimelineTestListener::OnUpdate);
	Timeline->OnFinishedForward.AddDynamic(this, &UTimelineTestListener::OnFinishedForward);
	Timeline->OnFinishedBackward.AddDynamic(this, &UTimelineTestListener::OnFinishedBackward);
}

void UTimelineTestListener::OnUpdate()
{
	Log("Update");
}

void UTimelineTestListener::OnFinishedForward()
{
	Log("Finished forward");
}

void UTimelineTestListener::OnFinishedBackward()
{
	Log("Finished backward");
}

void UTimelineTestListener::Log(const char* Event) const
{
	// The time is found by name through reflection; if no such property is found, the line says
	// "unknown" instead of failing.
	const float* Time = Headless::FindPropertyValue<float>(Watched, TEXT("time"));
	const std::string TimeText = Time ? Headless::DescribeFloat(*Time, true) : "unknown";
	Headless::FEventLog::Get().Add(Headless::EEventKind::Game, std::string(Event) + " at " + TimeText + ", value " + Headless::DescribeFloat(Watched->Evaluate(), true));
}
