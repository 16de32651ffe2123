#pragma once

#include "CoreMinimal.h"
#include "NavigationData.h"
#include "UObject/Object.h"
#include "NavigationPath.generated.h"

// A planned path for Blueprints and game code: the points, and whether the path is valid and partial.
UCLASS(BlueprintType)
class UNavigationPath : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintReadOnly, Category = "Navigation")
	TArray<FVector> PathPoints;

	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	bool IsValid() const;
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	bool IsPartial() const;
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	double GetPathLength() const;
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	double GetPathCost() const;

	void SetPath(FNavPathSharedPtr NewSharedPath);
	FNavPathSharedPtr GetPath() const { return SharedPath; }

protected:
	FNavPathSharedPtr SharedPath;
};
