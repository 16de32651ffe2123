// Turns the declarations of one header into its <Stem>.generated.h (the GENERATED_BODY macros, declarations of
// StaticEnum specialisations) and <Stem>.gen.cpp (registration with the Headless builders, and the bodies of
// Blueprint events and interface Execute_ entry points). Output depends on nothing but its input, so an
// unchanged header regenerates byte-identical files and triggers no rebuild.
#pragma once

#include "HeaderModel.h"

#include <string>

namespace HeaderTool
{
	struct FGeneratorInput
	{
		std::string HeaderFileName;    // "SampleTypes.h": names the generated files and their guard
		std::string HeaderIncludePath; // what the .gen.cpp includes: the header's absolute path
		std::string FileId;            // CURRENT_FILE_ID, e.g. "FID_Tests_HeaderTool_SampleTypes_h"
	};

	struct FGeneratedCode
	{
		std::string Header; // <Stem>.generated.h
		std::string Source; // <Stem>.gen.cpp
	};

	FGeneratedCode GenerateCode(const FHeaderInfo& Info, const FGeneratorInput& Input);

	// "EPropertyFlags(CPF_Edit | CPF_BlueprintVisible)", "EPropertyFlags(CPF_None)" ...
	std::string MakePropertyFlags(const FPropertyDecl& Property);
	// The registration's metadata argument, `, {{TEXT("Key"), TEXT("Value")}, ...}`; empty without metadata.
	std::string MakeMetaDataArgument(const FPropertyDecl& Property);
	std::string MakeFunctionFlags(const FFunctionDecl& Function);
	std::string MakeClassFlags(const FClassDecl& Class);
}
