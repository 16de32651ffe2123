/*
 * Keeps the list of on-screen debug messages and finds the world an object belongs to. A message
 * that gets through is written to the event log, then either replaces the line with its key or
 * joins the list, and the tick ages the lines and drops those whose time is up. The world lookup
 * asks the object itself and, when that gives nothing, asserts, logs or stays silent as the error
 * mode says.
 */
#include "Engine/Engine.h"

#include "Engine/World.h"
#include "Headless/EventLog.h"
#include <cstdio>

UEngine* GEngine = nullptr;

DEFINE_LOG_CATEGORY_STATIC(LogScript, Warning, All);

namespace
{
	// This key is not matched against existing lines, so a message sent with it gets a line of its
	// own. An int32 key of -1 becomes this value in the overload that widens the key.
	constexpr uint64 NewLineKey = uint64(-1);

	// 5 -> "5", 0.5 -> "0.5": the duration as a person would write it.
	std::string FormatDuration(float Seconds)
	{
		char Buffer[32];
		std::snprintf(Buffer, sizeof(Buffer), "%g", double(Seconds));
		return Buffer;
	}

	void LogMessage(float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage)
	{
		std::string Text = "Message [" + std::string(Headless::GetColorName(DisplayColor)) + " " + FormatDuration(TimeToDisplay) + "s] " +
						   std::string(*DebugMessage);
		Headless::FEventLog::Get().Add(Headless::EEventKind::Message, MoveTemp(Text));
	}
}

UEngine::UEngine() {}

void UEngine::AddOnScreenDebugMessage(uint64 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage, bool bNewerOnTop,
									  const FVector2D& TextScale)
{
#if !UE_BUILD_SHIPPING
	if (bEnableOnScreenDebugMessages)
	{
		AddMessageLine(Key, TimeToDisplay, DisplayColor, DebugMessage, bNewerOnTop, TextScale);
	}
#else
	(void)Key;
	(void)TimeToDisplay;
	(void)DisplayColor;
	(void)DebugMessage;
	(void)bNewerOnTop;
	(void)TextScale;
#endif
}

void UEngine::AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage, bool bNewerOnTop,
									  const FVector2D& TextScale)
{
	AddOnScreenDebugMessage(uint64(int64(Key)), TimeToDisplay, DisplayColor, DebugMessage, bNewerOnTop, TextScale);
}

void UEngine::AddMessageLine(uint64 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage, bool bNewerOnTop,
							 const FVector2D& TextScale)
{
	FScreenMessageString Line;
	Line.Key = Key;
	Line.ScreenMessage = DebugMessage;
	Line.DisplayColor = DisplayColor;
	Line.TimeToDisplay = TimeToDisplay;
	Line.TextScale = TextScale;
	// Logged before the key is looked up, so a message that only replaces a line is in the log as
	// well.
	LogMessage(TimeToDisplay, DisplayColor, DebugMessage);

	if (Key != NewLineKey)
	{
		for (FScreenMessageString& Existing : ScreenMessages)
		{
			if (Existing.Key == Key)
			{
				// The whole line is overwritten, its elapsed time included, so the message runs
				// its full duration again. It keeps its place in the list: bNewerOnTop counts only
				// for new lines.
				Existing = Line;
				return;
			}
		}
	}
	if (bNewerOnTop)
	{
		ScreenMessages.Insert(Line, 0);
		return;
	}
	ScreenMessages.Add(Line);
}

bool UEngine::OnScreenDebugMessageExists(uint64 Key)
{
	return ScreenMessages.ContainsByPredicate([Key](const FScreenMessageString& Line) { return Line.Key == Key; });
}

void UEngine::RemoveOnScreenDebugMessage(uint64 Key)
{
	ScreenMessages.RemoveAll([Key](const FScreenMessageString& Line) { return Line.Key == Key; });
}

void UEngine::ClearOnScreenDebugMessages()
{
	ScreenMessages.Reset();
}

void UEngine::TickOnScreenDebugMessages(float DeltaSeconds)
{
	for (FScreenMessageString& Line : ScreenMessages)
	{
		Line.CurrentTimeDisplayed += DeltaSeconds;
	}
	// Runs after the ageing above, so this frame counts: a line lasting 0.5 s that had been shown
	// for 0.25 s goes on a 0.25 s tick, as 0.5 >= 0.5. A duration of zero or less ends at the next
	// tick.
	ScreenMessages.RemoveAll([](const FScreenMessageString& Line) { return Line.CurrentTimeDisplayed >= Line.TimeToDisplay; });
}

UWorld* UEngine::GetWorldFromContextObject(const UObject* Object, EGetWorldErrorMode ErrorMode) const
{
	if (!Object)
	{
		if (ErrorMode == EGetWorldErrorMode::Assert)
		{
			// Object is null here, so the check fails wherever checks are compiled in; elsewhere
			// the call goes on to return null.
			check(Object);
		}
		if (ErrorMode == EGetWorldErrorMode::LogAndReturnNull)
		{
			UE_LOG(LogScript, Warning, TEXT("A null object was passed as a world context object to UEngine::GetWorldFromContextObject()."));
		}
		return nullptr;
	}
	UWorld* World = Object->GetWorld();
	if (World)
	{
		return World;
	}
	if (ErrorMode == EGetWorldErrorMode::Assert)
	{
		checkf(World, TEXT("No world was found for object (%s) passed in to UEngine::GetWorldFromContextObject()."),
			   *Object->GetPathName());
	}
	if (ErrorMode == EGetWorldErrorMode::LogAndReturnNull)
	{
		UE_LOG(LogScript, Warning, TEXT("No world was found for object (%s) passed in to UEngine::GetWorldFromContextObject()."),
			   *Object->GetPathName());
	}
	return nullptr;
}
