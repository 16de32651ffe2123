// Headless-only: the stand-in for the packages on disk. Content (the test kit, the headless game's sample level)
// registers the objects and classes that constructor asset finders look up by path. Not engine API.
#pragma once

#include "CoreMinimal.h"

class UObject;
class UClass;

namespace Headless
{
	// "/Game/Meshes/Cube.Cube", "/Game/Meshes/Cube" and "StaticMesh'/Game/Meshes/Cube.Cube'" name the same asset.
	void RegisterAsset(const FString& Path, UObject* Asset);
	// Classes are not objects here, so they have their own entries: "/Game/BP/BP_Enemy.BP_Enemy_C", or the
	// Blueprint's own path "/Game/BP/BP_Enemy".
	void RegisterAssetClass(const FString& Path, UClass* Class);
	// Leaves the disk assets in place.
	void ClearAssets();

	// An asset on disk: made once for the whole process under its path (the package "/Game/X", the object "X"),
	// as a loaded asset is named, and kept through every ClearAssets and DestroyAllObjects, so that a constructor's
	// function-local static finder keeps a good pointer from one world to the next. Registering a path again
	// returns the asset already there.
	UObject* RegisterDiskAsset(const FString& Path, UClass* Class);
	template<typename T>
	T* RegisterDiskAsset(const FString& Path)
	{
		return static_cast<T*>(RegisterDiskAsset(Path, T::StaticClass()));
	}

	// An object outside the registry's tear-down, for the process's lifetime.
	UObject* NewProcessObject(UClass* Class, UObject* Outer, FName Name);

	// Null when nothing of the expected class is registered under the path.
	UObject* FindAsset(const FString& Path, const UClass* ExpectedClass);
	UClass* FindAssetClass(const FString& Path, const UClass* BaseClass);

	// "StaticMesh'/Game/X.X'" -> "/Game/X.X", and "/Game/X" -> "/Game/X.X", as the engine resolves object paths.
	FString NormalizeAssetPath(const FString& Path);
}
