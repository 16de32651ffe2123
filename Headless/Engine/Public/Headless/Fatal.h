// Headless-only: the one way the stand-in dies. Failed checks, fatal log lines, fatal casts and out-of-range
// container access all report through here, so death tests can match one message format. Not engine API.
#pragma once

#include <cstdarg>
#include <string>

namespace Headless
{
	// Prints "Fatal error: <Message>" to stderr, flushes and aborts.
	[[noreturn]] void FatalError(const char* Message);

	// FatalError with a printf-style message.
	[[noreturn]] void FatalErrorf(const char* Format, ...) __attribute__((format(printf, 1, 2)));

	// printf formatting into a string, shared by Printf, the log, checks and fatal errors.
	std::string FormatVarArgs(const char* Format, va_list Args);
}
