// The game's currency: the resource kinds, and the wrappers that carry a resource map through content.
#pragma once

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "ResourceTypes.generated.h"

class UTexture2D;

// Every amount of resources travels as a TMap<EResources, int32>; content relies on its insertion order.
UENUM(BlueprintType)
enum class EResources : uint8
{
	Res_Acacia,
	Res_Driftwood,
	Res_DryWood,
	Res_Iron,
	Res_Copper,
	Res_Gold,
	Res_Stone,
	Res_Sandstone,
	Res_Clay,
	Res_Bone,
	Res_Leather,
	// "No kind": never a key of the inventory, and the widgets' not-found marker.
	Res_NONE
};

// A resource map as one value, for content that needs a map inside a map or an array.
USTRUCT(BlueprintType)
struct FTmap
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TMap<EResources, int32> map;
};

// A row of the content's table of resource pictures.
USTRUCT(BlueprintType)
struct FResources_DT : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	EResources m_Ressources = EResources::Res_Acacia;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UTexture2D> m_Image = nullptr;
};
