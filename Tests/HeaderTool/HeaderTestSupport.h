// Helpers for tests that feed the header tool headers held in memory.
#pragma once

#include "HeaderModel.h"
#include "HeaderParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace HeaderToolTest
{
	// The 1-based line of the first line that contains Marker: tests mark the line they expect with a comment,
	// so moving text around never silently changes what a line number means.
	inline int LineOf(const std::string& Text, const std::string& Marker)
	{
		const size_t Found = Text.find(Marker);
		EXPECT_NE(Found, std::string::npos) << "marker " << Marker << " missing";
		return Found == std::string::npos ? 0 : 1 + int(std::count(Text.begin(), Text.begin() + Found, '\n'));
	}

	// A header in memory named Mem.h, whose generated header is therefore Mem.generated.h.
	inline HeaderTool::FHeaderInfo ParseMem(const std::string& Text)
	{
		return HeaderTool::ParseHeader("Mem.h", Text);
	}

	// A header around members of one UCLASS, UMem, in a class body that starts public.
	inline std::string ClassWith(const std::string& Members)
	{
		return "#include \"Mem.generated.h\"\nUCLASS()\nclass UMem : public UObject\n{\n\tGENERATED_BODY()\npublic:\n" + Members + "\n};\n";
	}

	inline const HeaderTool::FClassDecl& ClassAt(const HeaderTool::FHeaderInfo& Info, size_t Index)
	{
		return std::get<HeaderTool::FClassDecl>(Info.Types.at(Index));
	}

	inline const HeaderTool::FEnumDecl& EnumAt(const HeaderTool::FHeaderInfo& Info, size_t Index)
	{
		return std::get<HeaderTool::FEnumDecl>(Info.Types.at(Index));
	}
}
