#include "Logging/LogMacros.h"

#include "Headless/EventLog.h"
#include "UObject/NameTypes.h"

#include <cstdarg>
#include <cstdio>
#include <string>

DEFINE_LOG_CATEGORY(LogTemp);

namespace
{
	std::string FormatV(const char* Format, va_list Args)
	{
		va_list Copy;
		va_copy(Copy, Args);
		const int Length = std::vsnprintf(nullptr, 0, Format, Copy);
		va_end(Copy);
		if (Length <= 0)
		{
			return std::string();
		}
		std::string Result(std::size_t(Length), '\0');
		std::vsnprintf(Result.data(), Result.size() + 1, Format, Args);
		return Result;
	}

	ELogVerbosity::Type Masked(ELogVerbosity::Type Verbosity)
	{
		return ELogVerbosity::Type(Verbosity & ELogVerbosity::VerbosityMask);
	}

	void PrintLine(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const std::string& Text)
	{
		if (Masked(Verbosity) == ELogVerbosity::Log)
		{
			std::fprintf(stderr, "%s: %s\n", Category.GetCategoryNameString(), Text.c_str());
		}
		else
		{
			std::fprintf(stderr, "%s: %s: %s\n", Category.GetCategoryNameString(), ToString(Verbosity), Text.c_str());
		}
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
	const std::string Text = FormatV(Format, Args);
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
	const std::string Text = FormatV(Format, Args);
	va_end(Args);
	PrintLine(Category, ELogVerbosity::Fatal, Text);
	FatalError(("[File:" + std::string(File) + "] [Line: " + std::to_string(Line) + "]\n" + Text).c_str());
}
