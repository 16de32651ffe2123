// A wall of the base: one of the models of its level's block in the walls meshes table (post, end, straight
// piece, corner), turned to join its chain neighbours, and a damageable building whose damage goes to its health.
#pragma once

#include "CoreMinimal.h"
#include "BaseDefence/Building_CPP.h"
#include "Interfaces/DamageInterface.h"
#include "Building_Wall.generated.h"

struct FWallsMeshesData;

UCLASS()
class QUILLMOOR_API ABuilding_Wall : public ABuilding_CPP, public IDamageable
{
	GENERATED_BODY()

public:
	ABuilding_Wall();

	// The model kind: the row offset within the level's block of the walls meshes table.
	UPROPERTY(EditAnywhere)
	uint8 indexMesh = 0;

	// The model of its own level and kind; the turn stays, so an upgraded wall still joins its neighbours.
	virtual void UpdateMeshInfos() override;

	virtual AActor* GetDamageableActor_Implementation() override;
	virtual ETeam GetDamageableTeam_Implementation() override;
	virtual void ApplyDamage_Implementation(const TScriptInterface<IDamager>& _damager, float _damage) override;

	// Whether the wall shows the model of that row of that table already.
	bool ShowsModelOf(const UDataTable* Table, int32 RowIndex) const;

	// Mesh (pose re-initialised), animation class and material 0 of a row; the wall remembers the row.
	void ApplyModel(const UDataTable* Table, int32 RowIndex, const FWallsMeshesData& Row);

private:
	// The row whose model the wall shows: a chain re-models its previews every frame, and re-applying the same
	// model would drop the placement tint and make a new material instance each time.
	const UDataTable* ModelTable = nullptr;
	int32 ModelRow = INDEX_NONE;
};
