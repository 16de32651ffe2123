// How much a log line matters; lower is more severe. A category prints a line when the line's verbosity is at or
// below the category's own.
#pragma once

#include "CoreTypes.h"

namespace ELogVerbosity
{
	enum Type : uint8
	{
		NoLogging = 0,
		Fatal,
		Error,
		Warning,
		Display,
		Log,
		Verbose,
		VeryVerbose,
		All = VeryVerbose,
		NumVerbosity,
		VerbosityMask = 0xf,
		SetColor = 0x40,
		BreakOnLog = 0x80
	};
}

// The verbosity's name as the log prints it ("Warning"); "Unknown" for anything else.
const TCHAR* ToString(ELogVerbosity::Type Verbosity);
