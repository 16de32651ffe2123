// Classes reflected by the real header tool for its end-to-end tests: an abstract base straight from UObject and
// a class that implements the sample interface, with each kind of function and property the tool registers.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "Templates/SubclassOf.h"
#include "SampleGreeter.h"
#include "SampleTypes.h"
#include "SampleObjects.generated.h"

UCLASS(Abstract)
class USampleBase : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditDefaultsOnly, Category = "Sample")
	int32 BaseValue = 7;
};

UCLASS(Blueprintable)
class USampleObject : public USampleBase, public ISampleGreeter
{
	GENERATED_BODY()

public:
	USampleObject()
		: bEnabled(true)
	{
	}

	UFUNCTION(BlueprintCallable)
	void SetValue(int32 NewValue) { Value = NewValue; }

	UFUNCTION(BlueprintPure)
	int32 GetValue() const { return Value; }

	UFUNCTION(BlueprintCallable)
	static int32 Twice(int32 X) { return X * 2; }

	// Const pointer parameters and an array result, called by name: one point per argument that is set.
	UFUNCTION()
	TArray<FVector> TryRecomputePath(UObject* world, const UObject* navMesh, const USampleBase* curTarget)
	{
		TArray<FVector> Points;
		for (const UObject* Argument : { static_cast<const UObject*>(world), navMesh, static_cast<const UObject*>(curTarget) })
		{
			Points.Add(FVector(Argument ? double(Value) : 0.0, 0.0, 0.0));
		}
		return Points;
	}

	UFUNCTION(BlueprintImplementableEvent)
	void OnValueChanged(int32 NewValue, UPARAM(ref) TArray<int32>& History);

	UFUNCTION(BlueprintNativeEvent)
	int32 Score(int32 Bonus = 10) const;
	virtual int32 Score_Implementation(int32 Bonus) const { return Value + Bonus; }

	// Its _Implementation is declared by the generated body and defined in SampleObjects.cpp.
	UFUNCTION(BlueprintCallable, BlueprintNativeEvent)
	void ResetValue();

	virtual void CountGreetings_Implementation(int32& Count) override { Count += Value; }

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	uint8 bEnabled : 1;

	UPROPERTY(VisibleAnywhere, Instanced)
	TObjectPtr<UObject> Child;

	UPROPERTY(EditAnywhere)
	TSubclassOf<USampleBase> ChildClass;

	UPROPERTY(EditAnywhere)
	TArray<UObject*> Others;

	UPROPERTY(EditAnywhere)
	class USampleBase* Elaborated = nullptr;

	UPROPERTY(EditAnywhere)
	FSampleRow Row;

protected:
	UPROPERTY(Transient)
	int32 Value = 0;

private:
	// Not reflected: the tool must step over nested types and inline bodies.
	struct FCache
	{
		int32 Hits = 0;
	};
	FCache Cache;
};
