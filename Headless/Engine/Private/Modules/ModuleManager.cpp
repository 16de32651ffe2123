/*
 * Collects module names, primary game modules at the front. The list is a function-local static,
 * built on first use, so registration works during static initialisation.
 */
#include "Modules/ModuleManager.h"

namespace
{
	TArray<FString>& GetModuleNames()
	{
		static TArray<FString> Names;
		return Names;
	}
}

namespace Headless
{
	FModuleRegistration::FModuleRegistration(const TCHAR* ModuleName, IModuleInterface* (*Factory)(), bool bPrimaryGameModule)
	{
		(void)Factory;
		if (bPrimaryGameModule)
		{
			GetModuleNames().Insert(FString(ModuleName), 0);
			return;
		}
		GetModuleNames().Add(FString(ModuleName));
	}

	TArray<FString> GetRegisteredModules()
	{
		return GetModuleNames();
	}
}
