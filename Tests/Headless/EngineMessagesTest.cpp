/*
 * Checks on-screen debug messages in two places: the event log, which records each message as it
 * is added, and the engine's list of lines on show. In shipping builds the list stays empty while
 * the log still fills.
 */
#include "CorePrinters.h"
#include "Engine/Engine.h"
#include "WorldTestFixture.h"

using Headless::EEventKind;

namespace
{
	TArray<FString> ScreenLines()
	{
		TArray<FString> Lines;
		for (const FScreenMessageString& Message : GEngine->GetOnScreenDebugMessages())
		{
			Lines.Add(Message.ScreenMessage);
		}
		return Lines;
	}
}

TEST_F(FWorldTest, KeyMinusOneStacksNewestOnTopAndAKeyReplacesItsOwnLine)
{
	GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Red, TEXT("first"));
	GEngine->AddOnScreenDebugMessage(-1, 0.5f, FColor::Green, TEXT("second"));
	GEngine->AddOnScreenDebugMessage(7, 2.f, FColor::Yellow, TEXT("keyed"));
	GEngine->AddOnScreenDebugMessage(7, 2.f, FColor::Yellow, TEXT("keyed again"));
	GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Red, TEXT("at the bottom"), false);

	EXPECT_EVENT_LOG_OF({EEventKind::Message}, {"Message [Red 5s] first", "Message [Green 0.5s] second", "Message [Yellow 2s] keyed",
												"Message [Yellow 2s] keyed again", "Message [Red 5s] at the bottom"});
#if UE_BUILD_SHIPPING
	EXPECT_EQ(ScreenLines(), TArray<FString>());
#else
	// Key -1 puts each new line on top, so "second" stands above "first". Key 7 lands above both,
	// and its second message replaces the text without adding a line. The false argument sends the
	// last message to the bottom.
	EXPECT_EQ(ScreenLines(), (TArray<FString>{TEXT("keyed again"), TEXT("second"), TEXT("first"), TEXT("at the bottom")}));
#endif
}

TEST_F(FWorldTest, OnScreenLinesLeaveOnceShownForTheirTime)
{
	GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Red, TEXT("long"));
	GEngine->AddOnScreenDebugMessage(-1, 0.5f, FColor::Red, TEXT("short"));

	// One frame uses up the 0.5 seconds of "short" but not the 5 of "long".
	RunFrames(1);
#if UE_BUILD_SHIPPING
	EXPECT_EQ(ScreenLines(), TArray<FString>());
#else
	EXPECT_EQ(ScreenLines(), TArray<FString>{TEXT("long")});
#endif
	GEngine->ClearOnScreenDebugMessages();
	EXPECT_EQ(ScreenLines(), TArray<FString>());
}
