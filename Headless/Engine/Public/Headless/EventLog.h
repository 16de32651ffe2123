// Headless-only: the ordered record of what a run did (Blueprint events, delegate broadcasts seen by recorders,
// on-screen messages, warnings and errors from the log). Tests compare it against an expected list; the headless
// game program prints it as it grows. Not engine API.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Headless
{
	enum class EEventKind : unsigned char
	{
		BlueprintEvent, // "BP Owner.Function(args)"
		Delegate,       // "Delegate Label(args)"
		Message,        // "Message [Colour 5s] text"
		Log,            // "LogCategory Warning: text" (warnings and errors of UE_LOG)
		Sound,          // "Sound Name 2D" (UGameplayStatics::PlaySound2D)
		Game            // free text from the game program or a test
	};

	struct FEventLogEntry
	{
		double Time = 0.0;
		EEventKind Kind = EEventKind::Game;
		std::string Text;
	};

	class FEventLog
	{
	public:
		static FEventLog& Get();

		void Add(EEventKind Kind, std::string Text);
		void Clear();

		const std::vector<FEventLogEntry>& Entries() const { return EntriesList; }
		// The entries' texts, optionally only those of some kinds.
		std::vector<std::string> Lines() const;
		std::vector<std::string> Lines(std::initializer_list<EEventKind> Kinds) const;

		// Time stamped on new entries (the world sets it every frame).
		void SetClock(double InTime) { Clock = InTime; }
		// Called for every new entry (the game program prints with it).
		void SetListener(std::function<void(const FEventLogEntry&)> InListener) { Listener = std::move(InListener); }
		// Whether entries are kept (on unless turned off: tests compare the kept log). The game program turns it off
		// and streams entries through its listener, so that its memory stays flat over any run length.
		void SetRecording(bool bInRecording) { bRecording = bInRecording; }
		bool IsRecording() const { return bRecording; }
		// Whether a new entry would reach anyone (kept, heard or counted): callers build an entry's text only then,
		// since a run with the log off and nobody listening would otherwise format every Blueprint event for nothing.
		bool IsActive() const { return bRecording || static_cast<bool>(Listener) || static_cast<bool>(BlueprintEventCounter); }

		// For a run that only counts what happens (the game program's quiet runs): while the log is not recording,
		// Blueprint events come here by their function's name instead of to the listener, and their text, which
		// would be made on every frame for the per-frame ones, is never built.
		void SetBlueprintEventCounter(std::function<void(const char* FunctionName)> InCounter) { BlueprintEventCounter = std::move(InCounter); }
		bool CountsBlueprintEvents() const { return !bRecording && static_cast<bool>(BlueprintEventCounter); }
		void CountBlueprintEvent(const char* FunctionName) const { BlueprintEventCounter(FunctionName); }

	private:
		std::vector<FEventLogEntry> EntriesList;
		std::function<void(const FEventLogEntry&)> Listener;
		std::function<void(const char*)> BlueprintEventCounter;
		double Clock = 0.0;
		bool bRecording = true;
	};
}
