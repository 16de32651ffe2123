// Headless-only: the project's config files (Config/DefaultEngine.ini, Config/DefaultInput.ini), read the way
// the engine reads them: sections, Key=Value, and +Key=Value lines that add to an array in file order.
#pragma once

#include "CoreMinimal.h"

namespace Headless
{
	class FConfigFile
	{
	public:
		// False when the file is missing or cannot be read.
		bool LoadFromFile(const FString& Path);
		void LoadFromString(const FString& Text);
		// No setting at all: an empty file, or one of comments only.
		bool IsEmpty() const { return Entries.IsEmpty(); }

		// The last value of the key in the section ("" when absent).
		FString GetString(const FString& Section, const FString& Key) const;
		bool GetString(const FString& Section, const FString& Key, FString& OutValue) const;
		// Every value of the key, in file order ("+Key=" lines and plain ones).
		TArray<FString> GetArray(const FString& Section, const FString& Key) const;

	private:
		struct FEntry
		{
			FString Section;
			FString Key;
			FString Value;
		};
		TArray<FEntry> Entries;
	};

	// A project config file, with the engine's warning when it is missing, unreadable or holds no settings.
	FConfigFile ReadProjectConfigFile(const FString& Path);

	// The project's folder (where Config/ lives); set by the program or the test kit, found upwards otherwise.
	void SetProjectDir(const FString& Dir);
	FString GetProjectDir();

	// Config/DefaultEngine.ini and Config/DefaultInput.ini of the project, loaded on first use.
	const FConfigFile& GetEngineConfig();
	const FConfigFile& GetInputConfig();
}
