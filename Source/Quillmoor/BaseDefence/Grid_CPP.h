// The building grid: square tiles laid out around the actor along the world axes, numbered column-major, with
// each tile's position and what stands on it. The start-up sweep marks the tiles that the level's scenery blocks.
#pragma once

#include "CoreMinimal.h"
#include "BaseDefence/BuildingTypes.h"
#include "GameFramework/Actor.h"
#include "Grid_CPP.generated.h"

class UBoxComponent;
class UStaticMeshComponent;

UCLASS()
class QUILLMOOR_API AGrid_CPP : public AActor
{
	GENERATED_BODY()

public:
	AGrid_CPP();

	// The visible grid and the root: its location is the centre of the sweep.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced)
	TObjectPtr<UStaticMeshComponent> gridMesh;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced)
	TObjectPtr<UBoxComponent> box;

	// Edge length of one tile, in world units.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float tileSize = 0.f;

	// X columns along world +X, Y rows along world +Y.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector2D gridSize = FVector2D::ZeroVector;

	// What stands on each tile, by tile number.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<EBuildingType> isTileOccupied;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float tileMeshSize = 0.f;

	// Every tile's coordinates and world position, by tile number.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FTile> tiles;

	// The number of the tile under a world position (its height plays no part); -1 when the grid has no usable
	// size or the number does not fit. Positions off the grid give numbers as computed: callers check them.
	UFUNCTION(BlueprintCallable)
	int32 GetTile(FVector _posInWorld);

	// The coordinates and world position of a tile number; a zero tile when the grid has no usable size.
	UFUNCTION(BlueprintCallable)
	FTile GetTilePos(int32 _tileIndex);

	// The world position of the tile at (column, row).
	UFUNCTION(BlueprintCallable)
	FVector3f GetTileWorldPos(FVector2D _tile);

	// The number of the tile under the cursor; the tile at the world origin when nothing is under it.
	UFUNCTION(BlueprintCallable)
	int32 GetTileUnderMouse();

	virtual void Tick(float DeltaTime) override;

	// A tile number computed in double precision, truncated towards zero; -1 when it does not fit.
	static int32 ToTileNumber(double Number);

protected:
	virtual void BeginPlay() override;

private:
	// A positive tile size and at least one whole column and row, with a tile count that fits a number.
	bool HasUsableSize() const;
	// Writes one tile and whether the scenery blocks it.
	void SweepTile(const FVector& BoxCentre, const FVector& HalfExtent, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes,
				   const TArray<AActor*>& ActorsToIgnore);
};
