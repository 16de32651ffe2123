// Asset lookups for constructors: the engine loads the package at the path; headless the path is looked up in
// the content's asset registry (Headless/ContentAssets.h). A miss logs the engine's error and yields null.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Templates/SubclassOf.h"
#include "Headless/ContentAssets.h"

struct ConstructorHelpers
{
	template <class T> struct FObjectFinder
	{
		T* Object = nullptr;

		explicit FObjectFinder(const TCHAR* ObjectToFind, uint32 InLoadFlags = 0)
		{
			(void)InLoadFlags;
			FString PathName(ObjectToFind);
			StripObjectClass(PathName, true);
			Object = static_cast<T*>(Headless::FindAsset(PathName, T::StaticClass()));
			ValidateObject(Object, PathName, ObjectToFind);
		}

		bool Succeeded() const { return Object != nullptr; }
	};

	// Looks the path up on first Get().
	template <class T> struct FObjectFinderOptional
	{
		explicit FObjectFinderOptional(const TCHAR* InObjectToFind, uint32 InLoadFlags = 0)
			: ObjectToFind(InObjectToFind)
		{
			(void)InLoadFlags;
		}

		T* Get()
		{
			if (!Object && ObjectToFind && *ObjectToFind)
			{
				Object = FObjectFinder<T>(ObjectToFind).Object;
				ObjectToFind = nullptr;
			}
			return Object;
		}

		bool Succeeded() { return Get() != nullptr; }

	private:
		T* Object = nullptr;
		const TCHAR* ObjectToFind = nullptr;
	};

	template <class T> struct FClassFinder
	{
		TSubclassOf<T> Class;

		explicit FClassFinder(const TCHAR* ClassToFind)
		{
			FString PathName(ClassToFind);
			StripObjectClass(PathName, true);
			Class = Headless::FindAssetClass(PathName, T::StaticClass());
			ValidateObject(Class.Get() != nullptr, PathName, *PathName);
		}

		bool Succeeded() const { return Class.Get() != nullptr; }
	};

	// "Class'/Game/Path.Name'" -> "/Game/Path.Name".
	static void StripObjectClass(FString& PathName, bool bAssumeClass = false);

private:
	static void ValidateObject(const UObject* Object, const FString& PathName, const TCHAR* ObjectToFind)
	{
		ValidateObject(Object != nullptr, PathName, ObjectToFind);
	}
	static void ValidateObject(bool bFound, const FString& PathName, const TCHAR* ObjectToFind);
	static void FailedToFind(const TCHAR* ObjectToFind);
};
