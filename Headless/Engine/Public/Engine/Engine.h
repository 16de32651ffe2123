#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine.generated.h"

class UWorld;

enum class EGetWorldErrorMode
{
	// Null without a word.
	ReturnNull,
	// Null with a script warning in the log.
	LogAndReturnNull,
	// A null world is fatal.
	Assert,
};

// One line of on-screen debug text.
struct FScreenMessageString
{
	// INDEX_NONE (as uint64) for lines that never replace another.
	uint64 Key = 0;
	FString ScreenMessage;
	FColor DisplayColor;
	float TimeToDisplay = 0.f;
	float CurrentTimeDisplayed = 0.f;
	FVector2D TextScale = FVector2D::UnitVector;
};

// The engine object: world lookup from any context object, and the on-screen debug messages. The world setup
// makes the one instance (GEngine).
UCLASS()
class UEngine : public UObject
{
	GENERATED_BODY()

public:
	UEngine();

	// Key -1 adds a line on top (or at the bottom with bNewerOnTop false); another key replaces its own line.
	// Compiled out of Shipping builds, as in the engine.
	void AddOnScreenDebugMessage(uint64 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage, bool bNewerOnTop = true,
								 const FVector2D& TextScale = FVector2D::UnitVector);
	void AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage, bool bNewerOnTop = true,
								 const FVector2D& TextScale = FVector2D::UnitVector);
	bool OnScreenDebugMessageExists(uint64 Key);
	void RemoveOnScreenDebugMessage(uint64 Key);
	void ClearOnScreenDebugMessages();

	UWorld* GetWorldFromContextObject(const UObject* Object, EGetWorldErrorMode ErrorMode) const;
	UWorld* GetWorldFromContextObjectChecked(const UObject* Object) const
	{
		return GetWorldFromContextObject(Object, EGetWorldErrorMode::Assert);
	}

	bool bEnableOnScreenDebugMessages = true;

	// Headless: the lines on screen now, top first.
	const TArray<FScreenMessageString>& GetOnScreenDebugMessages() const { return ScreenMessages; }
	// Headless: ages the lines by a frame and drops those shown for their full time (the viewport's job).
	void TickOnScreenDebugMessages(float DeltaSeconds);

private:
	void AddMessageLine(uint64 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage, bool bNewerOnTop,
						const FVector2D& TextScale);

	TArray<FScreenMessageString> ScreenMessages;
};

extern UEngine* GEngine;
