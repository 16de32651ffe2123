/*
 * Chooses and shows the wall's model and routes damage to its health component. UpdateMeshInfos
 * turns level and model kind into a table row and hands it to ApplyModel, which records what it
 * applied so that ShowsModelOf can tell callers whether applying it again is needed.
 */
#include "BaseDefence/Building_Wall.h"

#include "Animation/AnimInstance.h"
#include "BaseDefence/Builder.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/DataTable.h"
#include "Player/HealthComponent.h"

ABuilding_Wall::ABuilding_Wall()
{
	indexMesh = 0;
}

void ABuilding_Wall::UpdateMeshInfos()
{
	const UDataTable* MeshesTable = m_builder ? m_builder->GetMeshesTableOf(EBuildingType::Build_Wall) : nullptr;
	if (!MeshesTable)
	{
		return;
	}
	const TArray<FName> RowNames = MeshesTable->GetRowNames();
	// The wall's own level, not capped: a level the table has no block for shows nothing new.
	const int32 RowIndex = (int32(level) - 1) * int32(meshesResLength) + int32(indexMesh);
	// With meshesResLength 4, level 2 and indexMesh 3 give row 1 * 4 + 3 = 7. A table of only four
	// rows ends here and the wall keeps its model.
	if (!RowNames.IsValidIndex(RowIndex))
	{
		return;
	}
	if (const FWallsMeshesData* Row = MeshesTable->FindRow<FWallsMeshesData>(RowNames[RowIndex], TEXT("Row not found"), true))
	{
		ApplyModel(MeshesTable, RowIndex, *Row);
	}
}

bool ABuilding_Wall::ShowsModelOf(const UDataTable* Table, int32 RowIndex) const
{
	return ModelTable == Table && ModelRow == RowIndex;
}

void ABuilding_Wall::ApplyModel(const UDataTable* Table, int32 RowIndex, const FWallsMeshesData& Row)
{
	// Nothing is remembered without a mesh component, so ShowsModelOf does not claim a model that
	// was never applied.
	if (!smeshBuilding)
	{
		return;
	}
	smeshBuilding->SetSkeletalMesh(Row.mesh, true);
	smeshBuilding->SetAnimInstanceClass(Row.ABP.Get());
	smeshBuilding->SetMaterial(0, Row.mat);
	ModelTable = Table;
	ModelRow = RowIndex;
}

AActor* ABuilding_Wall::GetDamageableActor_Implementation()
{
	return this;
}

ETeam ABuilding_Wall::GetDamageableTeam_Implementation()
{
	return HealthComponent ? HealthComponent->GetTeam() : ETeam::NONE;
}

void ABuilding_Wall::ApplyDamage_Implementation(const TScriptInterface<IDamager>& _damager, float _damage)
{
	// The health component makes its own team, death and invincibility tests.
	if (HealthComponent)
	{
		HealthComponent->ApplyDamage(_damager, _damage);
	}
}
