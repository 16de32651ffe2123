// The tool as the build runs it: read one header, write <Stem>.generated.h and <Stem>.gen.cpp next to each other.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace HeaderTool
{
	enum EExitCode : int
	{
		ExitSuccess = 0,
		ExitHeaderError = 1, // the header cannot be reflected; nothing was written
		ExitUsageError = 2   // bad arguments, or a file that cannot be read or written
	};

	// Errors go to Errors as "<HeaderPath>:<line>: error: <message>".
	int RunHeaderTool(const std::string& HeaderPath, const std::string& OutputDir, const std::string& FileId, std::ostream& Errors);

	// Leaves the file (and its time stamp) alone when it already holds Content, so an unchanged header does not
	// make everything that includes its generated code rebuild. True when the file was written.
	bool WriteFileIfChanged(const std::filesystem::path& Path, const std::string& Content);
}
