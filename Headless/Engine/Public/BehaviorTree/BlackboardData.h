#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "UObject/Object.h"
#include "BlackboardData.generated.h"

class UBlackboardKeyType;

USTRUCT()
struct FBlackboardEntry
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FName EntryName;

	UPROPERTY(EditAnywhere, Instanced, Category = "Blackboard")
	TObjectPtr<UBlackboardKeyType> KeyType;
};

namespace FBlackboard
{
	typedef uint8 FKey;
	constexpr FKey InvalidKey = FKey(-1);
}

// The keys a blackboard holds (content declares them), looked up by name; their ids are their indices.
UCLASS(BlueprintType)
class UBlackboardData : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, Category = "Blackboard")
	TArray<FBlackboardEntry> Keys;

	FBlackboard::FKey GetKeyID(const FName& KeyName) const;
	const FBlackboardEntry* GetKey(FBlackboard::FKey KeyID) const;
	int32 GetNumKeys() const { return Keys.Num(); }

	// Headless: content building its asset in code.
	template<class TKeyType>
	TKeyType* AddKey(const FName& KeyName)
	{
		FBlackboardEntry& Entry = Keys.AddDefaulted_GetRef();
		Entry.EntryName = KeyName;
		TKeyType* KeyType = NewObject<TKeyType>(this);
		Entry.KeyType = KeyType;
		return KeyType;
	}
};
