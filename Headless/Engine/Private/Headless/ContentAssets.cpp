/*
 * Maps asset paths to the objects and classes that stand for them. Registering and finding both
 * send the path through NormalizeAssetPath, so different spellings of one path meet at one key.
 * Objects and classes are filed apart, and a lookup that finds something of the wrong type answers
 * null. ClearAssets empties the registered objects and classes but leaves the disk entries in
 * place.
 */
#include "Headless/ContentAssets.h"

#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/Package.h"

namespace
{
	struct FAssetRegistry
	{
		TMap<FString, UObject*> Objects;
		TMap<FString, UClass*> Classes;
		// What the process found on disk: never cleared.
		TMap<FString, UObject*> DiskObjects;
	};

	FAssetRegistry& GetAssets()
	{
		static FAssetRegistry Assets;
		return Assets;
	}

	// The part between the quotes of Class'Path', without surrounding double quotes.
	FString StripObjectClass(const FString& Path)
	{
		FString Result = Path;
		Result.TrimStartAndEndInline();
		Result.ReplaceInline(TEXT("\""), TEXT(""));
		const int32 OpenQuote = Result.Find(TEXT("'"));
		if (OpenQuote == INDEX_NONE)
		{
			return Result;
		}
		// Without a closing quote the rest of the text is the path. Texture2D'/Game/UI/Icon.Icon'
		// gives /Game/UI/Icon.Icon.
		const int32 CloseQuote = Result.Find(TEXT("'"), ESearchCase::CaseSensitive, ESearchDir::FromStart, OpenQuote + 1);
		return CloseQuote == INDEX_NONE ? Result.Mid(OpenQuote + 1) : Result.Mid(OpenQuote + 1, CloseQuote - OpenQuote - 1);
	}

	FString ObjectNameOf(const FString& PackagePath)
	{
		int32 LastSlash = INDEX_NONE;
		PackagePath.FindLastChar(TEXT('/'), LastSlash);
		return LastSlash == INDEX_NONE ? PackagePath : PackagePath.Mid(LastSlash + 1);
	}

	FString WithoutClassSuffix(const FString& NormalizedPath)
	{
		return NormalizedPath.EndsWith(TEXT("_C")) ? NormalizedPath.LeftChop(2) : NormalizedPath;
	}
}

namespace Headless
{
	FString NormalizeAssetPath(const FString& Path)
	{
		FString Result = StripObjectClass(Path);
		// A path without an object name gets its last part as one: /Game/UI/Icon becomes
		// /Game/UI/Icon.Icon. A dot anywhere leaves the path as it is.
		if (!Result.Contains(TEXT(".")))
		{
			Result += TEXT(".") + ObjectNameOf(Result);
		}
		return Result;
	}

	void RegisterAsset(const FString& Path, UObject* Asset)
	{
		GetAssets().Objects.Add(NormalizeAssetPath(Path), Asset);
	}

	void RegisterAssetClass(const FString& Path, UClass* Class)
	{
		// Filed without "_C", so that both the class path and the Blueprint's path find it.
		GetAssets().Classes.Add(WithoutClassSuffix(NormalizeAssetPath(Path)), Class);
	}

	void ClearAssets()
	{
		GetAssets().Objects.Empty();
		GetAssets().Classes.Empty();
	}

	UObject* RegisterDiskAsset(const FString& Path, UClass* Class)
	{
		const FString Normalized = NormalizeAssetPath(Path);
		if (UObject* const* Existing = GetAssets().DiskObjects.Find(Normalized))
		{
			// The first registration of a path wins: later calls get the same object, and their
			// Class is not looked at.
			return *Existing;
		}
		int32 Dot = INDEX_NONE;
		// Normalizing guarantees a dot, so Dot is valid here: /Game/UI/Icon.Icon splits into
		// package /Game/UI/Icon and object Icon.
		Normalized.FindLastChar(TEXT('.'), Dot);
		UObject* Package = NewProcessObject(UPackage::StaticClass(), nullptr, FName(*Normalized.Left(Dot)));
		UObject* Asset = NewProcessObject(Class, Package, FName(*Normalized.Mid(Dot + 1)));
		GetAssets().DiskObjects.Add(Normalized, Asset);
		return Asset;
	}

	UObject* FindAsset(const FString& Path, const UClass* ExpectedClass)
	{
		const FString Normalized = NormalizeAssetPath(Path);
		UObject* const* Found = GetAssets().Objects.Find(Normalized);
		// A registered object hides the disk object of the same path, even when it then fails the
		// type check below.
		Found = Found ? Found : GetAssets().DiskObjects.Find(Normalized);
		UObject* Asset = Found ? *Found : nullptr;
		return Asset && (!ExpectedClass || Asset->IsA(ExpectedClass)) ? Asset : nullptr;
	}

	UClass* FindAssetClass(const FString& Path, const UClass* BaseClass)
	{
		UClass* const* Found = GetAssets().Classes.Find(WithoutClassSuffix(NormalizeAssetPath(Path)));
		UClass* Class = Found ? *Found : nullptr;
		return Class && (!BaseClass || Class->IsChildOf(BaseClass)) ? Class : nullptr;
	}
}
