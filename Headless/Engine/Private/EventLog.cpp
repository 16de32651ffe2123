/*
 * Keeps one process-wide, ordered list of typed text entries and passes each added entry to an
 * optional listener, whether or not recording is on. The Lines methods read back only what was
 * recorded.
 */
#include "Headless/EventLog.h"

#include <algorithm>

Headless::FEventLog& Headless::FEventLog::Get()
{
	static FEventLog EventLog;
	return EventLog;
}

void Headless::FEventLog::Add(EEventKind Kind, std::string Text)
{
	if (!bRecording)
	{
		// Nothing is kept here, so the text moves straight into the listener's entry; without a
		// listener it is dropped.
		if (Listener)
		{
			Listener(FEventLogEntry{Clock, Kind, std::move(Text)});
		}
		return;
	}
	EntriesList.push_back(FEventLogEntry{Clock, Kind, std::move(Text)});
	if (Listener)
	{
		// A copy: the listener may add entries of its own.
		const FEventLogEntry Entry = EntriesList.back();
		Listener(Entry);
	}
}

void Headless::FEventLog::Clear()
{
	EntriesList.clear();
}

std::vector<std::string> Headless::FEventLog::Lines() const
{
	std::vector<std::string> Result;
	Result.reserve(EntriesList.size());
	for (const FEventLogEntry& Entry : EntriesList)
	{
		Result.push_back(Entry.Text);
	}
	return Result;
}

std::vector<std::string> Headless::FEventLog::Lines(std::initializer_list<EEventKind> Kinds) const
{
	std::vector<std::string> Result;
	for (const FEventLogEntry& Entry : EntriesList)
	{
		if (std::find(Kinds.begin(), Kinds.end(), Entry.Kind) != Kinds.end())
		{
			Result.push_back(Entry.Text);
		}
	}
	return Result;
}
