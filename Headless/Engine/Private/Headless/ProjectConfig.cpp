/*
 * Finds the project folder and reads its ini files into flat lists of section, key and value. The
 * folder is searched for on first use unless it was set beforehand, and its path is kept in one
 * function-local static. The engine and input configs are loaded on first request and then kept
 * for the rest of the run, so a different project folder must be set before either is asked for.
 */
#include "Headless/ProjectConfig.h"

#include "Logging/LogMacros.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
	FString& ProjectDirStorage()
	{
		static FString Dir;
		return Dir;
	}

	// The project folder is the nearest one up from here that holds the project descriptor.
	FString FindProjectDir()
	{
		// If the current directory cannot be read, the path comes back empty, the loop is skipped
		// and the result is ".".
		std::error_code Error;
		std::filesystem::path Dir = std::filesystem::current_path(Error);
		for (; !Dir.empty(); Dir = Dir.parent_path())
		{
			if (std::filesystem::exists(Dir / "Quillmoor.uproject", Error))
			{
				return FString(Dir.string().c_str());
			}
			// The parent of the root is the root itself, so without this stop the walk upwards
			// would not end.
			if (Dir == Dir.parent_path())
			{
				break;
			}
		}
		return FString(TEXT("."));
	}

	Headless::FConfigFile LoadProjectFile(const TCHAR* Name)
	{
		return Headless::ReadProjectConfigFile(Headless::GetProjectDir() + TEXT("/Config/") + Name);
	}
}

DEFINE_LOG_CATEGORY_STATIC(LogConfig, Log, All);

namespace Headless
{
	bool FConfigFile::LoadFromFile(const FString& Path)
	{
		std::error_code Error;
		// On some platforms a directory opens as a stream, so it is turned away before that.
		if (std::filesystem::is_directory(*Path, Error))
		{
			return false;
		}
		std::ifstream Stream(*Path);
		if (!Stream)
		{
			return false;
		}
		std::stringstream Buffer;
		Buffer << Stream.rdbuf();
		if (Stream.bad())
		{
			return false;
		}
		LoadFromString(FString(Buffer.str().c_str()));
		return true;
	}

	// The engine runs on without a config file, with none of its settings; so do we, but never silently.
	FConfigFile ReadProjectConfigFile(const FString& Path)
	{
		FConfigFile File;
		if (!File.LoadFromFile(Path))
		{
			UE_LOG(LogConfig, Warning, TEXT("Config file %s is missing or unreadable: running without its settings"), *Path);
			return File;
		}
		if (File.IsEmpty())
		{
			UE_LOG(LogConfig, Warning, TEXT("Config file %s holds no settings: running without them"), *Path);
		}
		return File;
	}

	// Appends to the entries already held, in file order; blank lines, comment lines and lines
	// without "=" add nothing.
	void FConfigFile::LoadFromString(const FString& Text)
	{
		TArray<FString> Lines;
		Text.ParseIntoArray(Lines, TEXT("\n"), true);
		FString Section;
		for (FString Line : Lines)
		{
			Line.TrimStartAndEndInline();
			if (Line.IsEmpty() || Line.StartsWith(TEXT(";")) || Line.StartsWith(TEXT("#")))
			{
				continue;
			}
			if (Line.StartsWith(TEXT("[")) && Line.EndsWith(TEXT("]")))
			{
				Section = Line.Mid(1, Line.Len() - 2);
				continue;
			}
			FString Key;
			FString Value;
			if (!Line.Split(TEXT("="), &Key, &Value))
			{
				continue;
			}
			Key.TrimStartAndEndInline();
			// An array line such as "+Paths=A" is stored under plain "Paths", so repeated lines
			// gather under one key.
			if (Key.StartsWith(TEXT("+")) || Key.StartsWith(TEXT(".")))
			{
				Key = Key.Mid(1);
			}
			Entries.Add(FEntry{Section, Key, Value});
		}
	}

	FString FConfigFile::GetString(const FString& Section, const FString& Key) const
	{
		FString Value;
		GetString(Section, Key, Value);
		return Value;
	}

	// Scans to the end instead of stopping at a match, so the last duplicate wins: X=1 followed by
	// X=2 gives 2. OutValue is left untouched when the key is absent.
	bool FConfigFile::GetString(const FString& Section, const FString& Key, FString& OutValue) const
	{
		bool bFound = false;
		for (const FEntry& Entry : Entries)
		{
			if (Entry.Section == Section && Entry.Key == Key)
			{
				OutValue = Entry.Value;
				bFound = true;
			}
		}
		return bFound;
	}

	TArray<FString> FConfigFile::GetArray(const FString& Section, const FString& Key) const
	{
		TArray<FString> Values;
		for (const FEntry& Entry : Entries)
		{
			if (Entry.Section == Section && Entry.Key == Key)
			{
				Values.Add(Entry.Value);
			}
		}
		return Values;
	}

	void SetProjectDir(const FString& Dir)
	{
		ProjectDirStorage() = Dir;
	}

	FString GetProjectDir()
	{
		// An empty path counts as not set, so setting "" makes the next call search again.
		if (ProjectDirStorage().IsEmpty())
		{
			ProjectDirStorage() = FindProjectDir();
		}
		return ProjectDirStorage();
	}

	const FConfigFile& GetEngineConfig()
	{
		static FConfigFile File = LoadProjectFile(TEXT("DefaultEngine.ini"));
		return File;
	}

	const FConfigFile& GetInputConfig()
	{
		static FConfigFile File = LoadProjectFile(TEXT("DefaultInput.ini"));
		return File;
	}
}
