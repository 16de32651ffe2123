#include "UObject/ConstructorHelpers.h"

// The object model does not declare its log category yet; the finder's error is the only line it needs here.
DEFINE_LOG_CATEGORY_STATIC(LogUObjectGlobals, Log, All);

void ConstructorHelpers::StripObjectClass(FString& PathName, bool /*bAssumeClass*/)
{
	const int32 ClassNameStart = PathName.Find(TEXT("'"), ESearchCase::CaseSensitive);
	if (ClassNameStart == INDEX_NONE)
	{
		return;
	}
	const int32 ClassNameEnd = PathName.Find(TEXT("'"), ESearchCase::CaseSensitive, ESearchDir::FromStart, ClassNameStart + 1);
	if (ClassNameEnd != INDEX_NONE && ClassNameEnd > ClassNameStart)
	{
		PathName.MidInline(ClassNameStart + 1, ClassNameEnd - ClassNameStart - 1);
	}
}

void ConstructorHelpers::ValidateObject(bool bFound, const FString& /*PathName*/, const TCHAR* ObjectToFind)
{
	if (!bFound)
	{
		FailedToFind(ObjectToFind);
	}
}

void ConstructorHelpers::FailedToFind(const TCHAR* ObjectToFind)
{
	// The engine names the class whose constructor is running; the object model does not track it yet.
	UE_LOG(LogUObjectGlobals, Error, TEXT("CDO Constructor (%s): Failed to find %s"), TEXT("Unknown"), ObjectToFind);
}
