/*
 * Turns failed checks and ensures into text. A failed check goes to FatalError, while a failed
 * ensure is written to stderr and the event log and control returns to the caller. The formatted
 * variants build their message first and then share the same path.
 */
#include "Misc/AssertionMacros.h"

#include "Headless/EventLog.h"

#include "Headless/Fatal.h"
#include <cstdarg>
#include <cstdio>
#include <string>

namespace
{
	std::string DescribeFailure(const char* Expression, const char* File, int32 Line)
	{
		// For example: Count > 0 [File:Bag.cpp] [Line: 12].
		return std::string(Expression) + " [File:" + File + "] [Line: " + std::to_string(Line) + "]";
	}

	// The engine's output device reports ensures as errors; the event log gets the condition and message
	// without the file, so expected logs do not depend on paths.
	void ReportEnsure(const char* Expression, const char* File, int32 Line, const std::string& Message)
	{
		std::fprintf(stderr, "LogOutputDevice: Error: Ensure condition failed: %s\n", DescribeFailure(Expression, File, Line).c_str());
		if (!Message.empty())
		{
			std::fprintf(stderr, "LogOutputDevice: Error: %s\n", Message.c_str());
		}
		std::fflush(stderr);
		// With the message "bag is empty" the event reads: LogOutputDevice Error: Ensure condition
		// failed: Count > 0: bag is empty.
		std::string EventText = std::string("LogOutputDevice Error: Ensure condition failed: ") + Expression;
		if (!Message.empty())
		{
			EventText += ": " + Message;
		}
		Headless::FEventLog::Get().Add(Headless::EEventKind::Log, std::move(EventText));
	}
}

void Headless::ReportCheckFailed(const char* Expression, const char* File, int32 Line)
{
	FatalError(("Assertion failed: " + DescribeFailure(Expression, File, Line)).c_str());
}

void Headless::ReportCheckFailedf(const char* Expression, const char* File, int32 Line, const char* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	// The arguments are read just once and released before FatalError is called.
	const std::string Message = Headless::FormatVarArgs(Format, Args);
	va_end(Args);
	std::string Text = "Assertion failed: " + DescribeFailure(Expression, File, Line);
	if (!Message.empty())
	{
		Text += "\n" + Message;
	}
	FatalError(Text.c_str());
}

void Headless::ReportEnsureFailed(const char* Expression, const char* File, int32 Line)
{
	// The empty message makes ReportEnsure leave out the message line and the suffix.
	ReportEnsure(Expression, File, Line, std::string());
}

void Headless::ReportEnsureFailedf(const char* Expression, const char* File, int32 Line, const char* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const std::string Message = Headless::FormatVarArgs(Format, Args);
	va_end(Args);
	ReportEnsure(Expression, File, Line, Message);
}
