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
	void ClearAssets();

	// Null when nothing of the expected class is registered under the path.
	UObject* FindAsset(const FString& Path, const UClass* ExpectedClass);
	UClass* FindAssetClass(const FString& Path, const UClass* BaseClass);

	// "StaticMesh'/Game/X.X'" -> "/Game/X.X", and "/Game/X" -> "/Game/X.X", as the engine resolves object paths.
	FString NormalizeAssetPath(const FString& Path);
}
