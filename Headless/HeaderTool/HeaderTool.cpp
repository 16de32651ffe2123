/*
 * Runs one header through the whole pipeline: read the text, parse it, generate code, write two
 * files named after the header's stem. RunHeaderTool drives this and turns each handled failure
 * into a message on Errors plus an exit code. Nothing is written until parsing and generation have
 * finished, so a rejected header leaves earlier output as it was. ReadFile serves both ends: it
 * loads the header and fetches the old output for comparison.
 */
#include "HeaderTool.h"

#include "CodeGenerator.h"
#include "HeaderParser.h"

#include <cctype>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>

namespace HeaderTool
{
	namespace
	{
		// Binary mode keeps the bytes exact, which the comparison in WriteFileIfChanged depends
		// on. An empty file gives an empty string; nullopt means it could not be opened.
		std::optional<std::string> ReadFile(const std::filesystem::path& Path)
		{
			std::ifstream Stream(Path, std::ios::binary);
			if (!Stream)
			{
				return std::nullopt;
			}
			std::ostringstream Content;
			Content << Stream.rdbuf();
			return Content.str();
		}

		bool IsIdentifier(const std::string& Text)
		{
			if (Text.empty() || std::isdigit(static_cast<unsigned char>(Text[0])))
			{
				return false;
			}
			for (const char Character : Text)
			{
				if (!std::isalnum(static_cast<unsigned char>(Character)) && Character != '_')
				{
					return false;
				}
			}
			return true;
		}

		bool WriteOutputs(const std::filesystem::path& OutputDir, const std::string& Stem, const FGeneratedCode& Code, std::ostream& Errors)
		{
			std::error_code Error;
			// The error code is dropped here because a directory that could not be created makes
			// the writes below fail, and that failure is reported.
			std::filesystem::create_directories(OutputDir, Error);
			const std::filesystem::path HeaderPath = OutputDir / (Stem + ".generated.h");
			const std::filesystem::path SourcePath = OutputDir / (Stem + ".gen.cpp");
			try
			{
				WriteFileIfChanged(HeaderPath, Code.Header);
				WriteFileIfChanged(SourcePath, Code.Source);
			}
			catch (const std::exception& Exception)
			{
				Errors << Exception.what() << "\n";
				return false;
			}
			return true;
		}
	}

	bool WriteFileIfChanged(const std::filesystem::path& Path, const std::string& Content)
	{
		const std::optional<std::string> Existing = ReadFile(Path);
		if (Existing && *Existing == Content)
		{
			return false;
		}
		std::ofstream Stream(Path, std::ios::binary | std::ios::trunc);
		Stream << Content;
		// Closing flushes buffered data, so the state is tested afterwards; a failed open also
		// ends up here.
		Stream.close();
		if (!Stream)
		{
			throw std::runtime_error("QuillmoorHeaderTool: cannot write " + Path.string());
		}
		return true;
	}

	int RunHeaderTool(const std::string& HeaderPath, const std::string& OutputDir, const std::string& FileId, std::ostream& Errors)
	{
		if (!IsIdentifier(FileId))
		{
			Errors << "QuillmoorHeaderTool: the file id '" << FileId << "' is not a C++ identifier\n";
			return ExitUsageError;
		}
		const std::optional<std::string> Source = ReadFile(HeaderPath);
		if (!Source)
		{
			Errors << HeaderPath << ": error: cannot read the header\n";
			return ExitUsageError;
		}
		FHeaderInfo Info;
		try
		{
			Info = ParseHeader(HeaderPath, *Source);
		}
		catch (const FHeaderError& Error)
		{
			Errors << HeaderPath << ":" << Error.Line << ": error: " << Error.what() << "\n";
			return ExitHeaderError;
		}
		const std::filesystem::path Header(HeaderPath);
		FGeneratorInput Input;
		Input.HeaderFileName = Header.filename().string();
		// Run from /w, "Src/../A.h" becomes "/w/A.h", with forward slashes on every platform.
		Input.HeaderIncludePath = std::filesystem::absolute(Header).lexically_normal().generic_string();
		Input.FileId = FileId;
		const FGeneratedCode Code = GenerateCode(Info, Input);
		return WriteOutputs(OutputDir, Header.stem().string(), Code, Errors) ? ExitSuccess : ExitUsageError;
	}
}
