/*
 * Reads the shared event log as lines, adapts expected lines to the build configuration, and
 * writes test markers into that same log.
 */
#include "EventLogMatchers.h"

#include "CoreTypes.h"
#include <algorithm>
#include <cctype>

namespace Headless::Testing
{
	FLines WithoutMessagesInShipping(const FLines& Expected)
	{
#if UE_BUILD_SHIPPING
		FLines Kept;
		for (const std::string& Line : Expected)
		{
			// Searching backwards from position 0 can match only at the start, so "Message "
			// further inside a line does not drop it.
			if (Line.rfind("Message ", 0) != 0)
			{
				Kept.push_back(Line);
			}
		}
		return Kept;
#else
		return Expected;
#endif
	}

	FLines LogLines()
	{
		return FEventLog::Get().Lines();
	}

	FLines LogLines(std::initializer_list<EEventKind> Kinds)
	{
		return FEventLog::Get().Lines(Kinds);
	}

	void LogStep(const std::string& Text)
	{
		FEventLog::Get().Add(EEventKind::Game, "Step " + Text);
	}
}

bool Headless::Testing::NamesEqual(const std::string& A, const std::string& B)
{
	// Sizes are compared first because std::equal reads as many characters of B as A has.
	return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char Left, char Right)
		{ return std::tolower(static_cast<unsigned char>(Left)) == std::tolower(static_cast<unsigned char>(Right)); });
}
