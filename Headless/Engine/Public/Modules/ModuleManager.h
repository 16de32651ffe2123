// Module registration. Headless there is no module manager to hand the module to: registration only records the
// module's name, as the engine does during static initialisation.
#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"

class FDefaultModuleImpl : public IModuleInterface
{
};

class FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
	bool IsGameModule() const override { return true; }
};

namespace Headless
{
	struct FModuleRegistration
	{
		FModuleRegistration(const TCHAR* ModuleName, IModuleInterface* (*Factory)(), bool bPrimaryGameModule);
	};
	// Names of the modules registered so far, primary game module first.
	TArray<FString> GetRegisteredModules();
}

#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName) \
	static IModuleInterface* InitializeModule_##ModuleName() { return new ModuleImplClass(); } \
	static Headless::FModuleRegistration GModuleRegistration_##ModuleName(TEXT(#ModuleName), &InitializeModule_##ModuleName, false);

#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)

#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName) \
	static IModuleInterface* InitializeModule_##ModuleName() { return new ModuleImplClass(); } \
	static Headless::FModuleRegistration GModuleRegistration_##ModuleName(TEXT(#ModuleName), &InitializeModule_##ModuleName, true);
