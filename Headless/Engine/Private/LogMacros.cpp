/*
 * Formats log lines and prints them to stderr, copying warnings and errors to the event log as
 * well. Fatal messages take a separate path that prints first and then ends in FatalError with the
 * source position.
 */
#include "Logging/LogMacros.h"

#include "Headless/EventLog.h"
#include "UObject/NameTypes.h"

#include "Headless/Fatal.h"
#include <cstdarg>
#include <cstdio>
#include <string>

DEFINE_LOG_CATEGORY(LogTemp);

namespace
{
	// A verbosity value can carry flag bits beside its level; without the mask, comparisons and
	// the switch in ToString would miss the level.
	ELogVerbosity::Type Masked(ELogVerbosity::Type Verbosity)
	{
		return ELogVerbosity::Type(Verbosity & ELogVerbosity::VerbosityMask);
	}

	void PrintLine(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const std::string& Text)
	{
		// Plain Log lines carry no level: "LogTemp: text" against "LogTemp: Warning: text".
		if (Masked(Verbosity) == ELogVerbosity::Log)
		{
			std::fprintf(stderr, "%s: %s\n", Category.GetCategoryNameString(), Text.c_str());
		}
		else
		{
			std::fprintf(stderr, "%s: %s: %s\n", Category.GetCategoryNameString(), ToString(Verbosity), Text.c_str());
		}
		// Flushed so that the line is out before a crash or a fatal exit.
		std::fflush(stderr);
	}
}

const TCHAR* ToString(ELogVerbosity::Type Verbosity)
{
	switch (Masked(Verbosity))
	{
	case ELogVerbosity::NoLogging:
		return TEXT("NoLogging");
	case ELogVerbosity::Fatal:
		return TEXT("Fatal");
	case ELogVerbosity::Error:
		return TEXT("Error");
	case ELogVerbosity::Warning:
		return TEXT("Warning");
	case ELogVerbosity::Display:
		return TEXT("Display");
	case ELogVerbosity::Log:
		return TEXT("Log");
	case ELogVerbosity::Verbose:
		return TEXT("Verbose");
	case ELogVerbosity::VeryVerbose:
		return TEXT("VeryVerbose");
	default:
		return TEXT("Unknown");
	}
}

FName FLogCategoryBase::GetCategoryName() const
{
	return FName(CategoryName);
}

void Headless::LogLine(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	// The arguments can be read only between va_start and va_end, so the text is built once here
	// and reused for both outputs.
	const std::string Text = Headless::FormatVarArgs(Format, Args);
	va_end(Args);
	PrintLine(Category, Verbosity, Text);
	const ELogVerbosity::Type Level = Masked(Verbosity);
	if (Level == ELogVerbosity::Warning || Level == ELogVerbosity::Error)
	{
		FEventLog::Get().Add(EEventKind::Log, std::string(Category.GetCategoryNameString()) + " " + ToString(Level) + ": " + Text);
	}
}

void Headless::LogFatal(const FLogCategoryBase& Category, const char* File, int32 Line, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const std::string Text = Headless::FormatVarArgs(Format, Args);
	va_end(Args);
	PrintLine(Category, ELogVerbosity::Fatal, Text);
	// The message starts with a line such as "[File:A.cpp] [Line: 12]", and the formatted text
	// follows on the next.
	FatalError(("[File:" + std::string(File) + "] [Line: " + std::to_string(Line) + "]\n" + Text).c_str());
}
