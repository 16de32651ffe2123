/*
 * Base class for modules, with start-up and shutdown hooks that do nothing unless overridden.
 */
#pragma once

class IModuleInterface
{
public:
	virtual ~IModuleInterface() {}
	virtual void StartupModule() {}
	virtual void ShutdownModule() {}
	virtual bool IsGameModule() const { return false; }
};
