// Comparing the event log with what a test expects.
#pragma once

#include "Headless/EventLog.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Headless::Testing
{
	using FLines = std::vector<std::string>;

	// On-screen messages are compiled out in Shipping; the rest of a run is identical, so the same expectations
	// hold there without their message lines.
	FLines WithoutMessagesInShipping(const FLines& Expected);

	// Every entry of the log (or only those of the given kinds), in order.
	FLines LogLines();
	FLines LogLines(std::initializer_list<EEventKind> Kinds);

	// Adds a free-text marker, so a test can show where its own steps fall among the events.
	void LogStep(const std::string& Text);

	// Whether two texts made of names are equal as the engine compares names: ignoring case.
	bool NamesEqual(const std::string& A, const std::string& B);

	MATCHER(NamesEqualPair, "equal ignoring case, as names compare")
	{
		return NamesEqual(std::get<0>(arg), std::get<1>(arg));
	}

	// Lines of names (objects, actions, axes) equal to the expected ones as names compare. A name keeps the first
	// spelling that the process met, so its spelling depends on which tests ran before.
	inline auto NameLinesAre(const FLines& Expected)
	{
		return ::testing::Pointwise(NamesEqualPair(), Expected);
	}
}

// The whole log, or only the listed kinds, equals the expected lines (message lines dropped in Shipping).
#define EXPECT_EVENT_LOG(...) EXPECT_EQ(::Headless::Testing::LogLines(), ::Headless::Testing::WithoutMessagesInShipping(::Headless::Testing::FLines __VA_ARGS__))
#define EXPECT_EVENT_LOG_OF(Kinds, ...) EXPECT_EQ(::Headless::Testing::LogLines(Kinds), ::Headless::Testing::WithoutMessagesInShipping(::Headless::Testing::FLines __VA_ARGS__))

// A fatal check or error ends the process with its message.
#define EXPECT_FATAL(Statement, Regex) EXPECT_DEATH(Statement, Regex)
