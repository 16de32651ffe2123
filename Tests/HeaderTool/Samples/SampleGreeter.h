// An interface pair for the header tool's end-to-end tests: a native event whose implementation the I-class
// declares, one whose implementation the tool declares, and an event with no native side at all.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "SampleGreeter.generated.h"

UINTERFACE(MinimalAPI, Blueprintable)
class USampleGreeter : public UInterface
{
	GENERATED_BODY()
};

class ISampleGreeter
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, BlueprintNativeEvent)
	int32 Greet(const FString& Name, int32 Times = 1) const;
	virtual int32 Greet_Implementation(const FString& Name, int32 Times) const { return Name.Len() * Times; }

	// No _Implementation here: the generated body gives the default one, which returns nothing.
	UFUNCTION(BlueprintCallable, BlueprintNativeEvent)
	void CountGreetings(UPARAM(ref) int32& Count);

	UFUNCTION(BlueprintImplementableEvent)
	void OnGreeted(const FString& By);
};
