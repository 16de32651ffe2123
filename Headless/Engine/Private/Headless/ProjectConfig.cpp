#include "Headless/ProjectConfig.h"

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
		std::error_code Error;
		std::filesystem::path Dir = std::filesystem::current_path(Error);
		for (; !Dir.empty(); Dir = Dir.parent_path())
		{
			if (std::filesystem::exists(Dir / "Quillmoor.uproject", Error))
			{
				return FString(Dir.string().c_str());
			}
			if (Dir == Dir.parent_path())
			{
				break;
			}
		}
		return FString(TEXT("."));
	}

	Headless::FConfigFile LoadProjectFile(const TCHAR* Name)
	{
		Headless::FConfigFile File;
		File.LoadFromFile(Headless::GetProjectDir() + TEXT("/Config/") + Name);
		return File;
	}
}

namespace Headless
{
	bool FConfigFile::LoadFromFile(const FString& Path)
	{
		std::ifstream Stream(*Path);
		if (!Stream)
		{
			return false;
		}
		std::stringstream Buffer;
		Buffer << Stream.rdbuf();
		LoadFromString(FString(Buffer.str().c_str()));
		return true;
	}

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
