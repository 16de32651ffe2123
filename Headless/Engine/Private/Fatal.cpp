/*
 * Formats printf-style messages and ends the process through abort after printing to stderr.
 */
#include "Headless/Fatal.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

void Headless::FatalError(const char* Message)
{
	std::fprintf(stderr, "Fatal error: %s\n", Message ? Message : "");
	std::fflush(stderr);
	std::fflush(stdout);
	std::abort();
}

std::string Headless::FormatVarArgs(const char* Format, va_list Args)
{
	// Measuring uses up a va_list, so the first pass runs on a copy and Args stays unread for the
	// second, which writes Length characters plus the terminator.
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

void Headless::FatalErrorf(const char* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const std::string Message = FormatVarArgs(Format, Args);
	va_end(Args);
	FatalError(Message.c_str());
}
