// Reads the reflected declarations of one header: UCLASS, USTRUCT, UENUM and UINTERFACE types with their
// UPROPERTY and UFUNCTION members. Only as much C++ as those declarations need is understood; everything else is
// skipped with its brackets balanced. Anything the generator could not turn into compiling code is rejected here
// with the line it stands on, so a bad header fails the build at the tool rather than in generated code.
#pragma once

#include "HeaderModel.h"

#include <string>

namespace HeaderTool
{
	// HeaderPath only names the file (its stem is the "<Stem>.generated.h" the header must include).
	// Throws FHeaderError.
	FHeaderInfo ParseHeader(const std::string& HeaderPath, const std::string& Source);
}
