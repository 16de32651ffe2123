// Headless-only: every object made by NewObject lives until the registry is torn down (the end of a test or of
// the game program), so raw pointers to destroyed objects stay readable, as they do in the engine until garbage
// collection.
#pragma once

#include "CoreMinimal.h"

class UObject;
class UClass;

namespace Headless
{
	// Destroys every object and content class, and resets native classes' default objects and name counters.
	void DestroyAllObjects();

	int32 GetNumLiveObjects();

	// All native classes with generated registration, in registration order, then the content classes.
	TArray<UClass*> GetAllClasses();
	// Builds every compiled-in class, as the engine does when its modules load: the names that classes and their
	// properties bring keep the spelling they have there, whatever a program or test does first.
	void RegisterCompiledInClasses();
	// Resets every class's unique-name counter (objects are named Class_0, Class_1 ... again).
	void ResetObjectNames();
}
