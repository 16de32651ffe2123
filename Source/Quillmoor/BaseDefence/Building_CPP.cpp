/*
 * Assembles a building's components, fills its footprint, type and cost from the builder's tables,
 * and tracks its level and grid tiles. The builder and dataTableIndex must be set before
 * BeginPlay, which reads the buildings row first and then uses its type to find the cost. Both
 * level changes end in UpdateMeshInfos, which picks the model for the new level. On death the
 * footprint and placedTilePosition give the tile numbers to release in the grid's shared occupancy
 * array.
 */
#include "BaseDefence/Building_CPP.h"

#include "Animation/AnimInstance.h"
#include "BaseDefence/Builder.h"
#include "BaseDefence/Grid_CPP.h"
#include "Components/SceneComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/DataTable.h"
#include "Engine/Engine.h"
#include "Engine/StaticMesh.h"
#include "Materials/Material.h"
#include "Player/HealthComponent.h"
#include "Player/StatsComponent.h"
#include "UObject/ConstructorHelpers.h"

ABuilding_CPP::ABuilding_CPP()
{
	PrimaryActorTick.bCanEverTick = true;

	// No root is set yet: the first scene component becomes it.
	actorRoot = CreateDefaultSubobject<USceneComponent>(TEXT("MainRoot"));
	meshRoot = CreateDefaultSubobject<USceneComponent>(TEXT("MeshRoot"));
	smeshBuilding = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("SMeshBuilding"));
	baseBuilding = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("BaseBuilding"));
	actorRoot->SetupAttachment(GetRootComponent());
	meshRoot->SetupAttachment(actorRoot);
	smeshBuilding->SetupAttachment(meshRoot);
	baseBuilding->SetupAttachment(meshRoot);

	Stats = CreateDefaultSubobject<UStatsComponent>(TEXT("StatsComponent"));
	HealthComponent = CreateDefaultSubobject<UHealthComponent>(TEXT("HealthComponent"));
	HealthComponent->SetTeam(ETeam::ALLY);

	ApplyBasePlaneAssets();
}

void ABuilding_CPP::ApplyBasePlaneAssets()
{
	// ConstructorHelpers finders work only while a constructor runs, so this method must not be
	// called from anywhere else.
	static ConstructorHelpers::FObjectFinder<UStaticMesh> PlaneMesh(TEXT("StaticMesh'/Game/StarterContent/Shapes/Shape_Plane.Shape_Plane'"));
	if (!PlaneMesh.Succeeded())
	{
		return;
	}
	baseBuilding->SetStaticMesh(PlaneMesh.Object);
	static ConstructorHelpers::FObjectFinder<UMaterial> BuildingMaterial(TEXT("'/Game/Materials/Buildings/Building'"));
	if (BuildingMaterial.Succeeded())
	{
		baseBuilding->SetMaterial(0, BuildingMaterial.Object);
	}
}

void ABuilding_CPP::BeginPlay()
{
	Super::BeginPlay();
	if (HealthComponent)
	{
		// Linked before the early return below, so a building without a builder still has its
		// statistics connected to its health.
		HealthComponent->cStats = Stats;
	}
	if (!m_builder || dataTableIndex.IsNone())
	{
		return;
	}
	// Must come before the row name is made: it sets m_Type, which CreateRowName takes.
	CopyBuildingRow();

	const UDataTable* GameplayTable = m_builder->GetBuildingDatas();
	if (!GameplayTable)
	{
		return;
	}
	const FName RowName = m_builder->CreateRowName(m_Type, level);
	if (const FBuildingsGameplayDatas* Gameplay = GameplayTable->FindRow<FBuildingsGameplayDatas>(RowName, TEXT(""), true))
	{
		ressources = Gameplay->m_Ressources;
		return;
	}
	// A missing row leaves ressources as it was; key -1 adds a new message instead of replacing an
	// earlier one.
	if (GEngine)
	{
		GEngine->AddOnScreenDebugMessage(-1, 2.f, FColor::Red, TEXT("building infos not found with : ") + RowName.ToString());
	}
}

void ABuilding_CPP::CopyBuildingRow()
{
	// m_builder is not tested here; BeginPlay has done so before calling.
	const UDataTable* BuildingTable = m_builder->GetBuildingDT();
	const FBuildings_DT* Row = BuildingTable ? BuildingTable->FindRow<FBuildings_DT>(dataTableIndex, TEXT(""), true) : nullptr;
	// Without a row the footprint and type keep their present values, and BeginPlay still looks up
	// the cost with that type.
	if (!Row)
	{
		return;
	}
	size = Row->m_Size;
	pattern = Row->m_Pattern;
	startPoint = Row->m_StartPoint;
	m_Type = Row->m_Type;
}

void ABuilding_CPP::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
}

void ABuilding_CPP::Activate()
{
	isActive = true;
}

void ABuilding_CPP::BindOnDeathAction()
{
	// ABuilding_Damageable_CPP also calls DestroySelf from its own death handler; whichever call
	// comes second finds the tiles already freed and does nothing.
	if (HealthComponent)
	{
		HealthComponent->OnDeathDelegate.AddDynamic(this, &ABuilding_CPP::DestroySelf);
	}
}

void ABuilding_CPP::ChangeLevel(const UDataTable* /*meshesTable*/, uint8 newLevel)
{
	// Only the top is capped: with levelMax 3, a newLevel of 5 becomes 3, while 0 stays 0 and
	// finds no mesh row.
	level = FMath::Min(newLevel, levelMax);
	UpdateMeshInfos();
}

void ABuilding_CPP::LevelUp(const UDataTable* /*meshesTable*/)
{
	// Compared as int32, so level 255 gives 256 and is refused rather than wrapping to 0.
	if (int32(level) + 1 > int32(levelMax))
	{
		return;
	}
	++level;
	UpdateMeshInfos();
}

void ABuilding_CPP::DamageSelf(float damage)
{
	if (HealthComponent)
	{
		HealthComponent->ApplyDamageWithoutAttacker(damage);
	}
}

TArray<int32> ABuilding_CPP::GetTilesIndexOfBuilding(AGrid_CPP* grid)
{
	TArray<int32> Indices;
	if (!grid)
	{
		return Indices;
	}
	// Tiles are numbered column by column, gridSize.Y to a column. With 10 rows, a 2 by 2 building
	// placed at (3, 4) covers 34, 35, 44 and 45.
	const double RowCount = FMath::TruncToDouble(grid->gridSize.Y);
	for (int32 Column = 0; Column < size.X; ++Column)
	{
		for (int32 Row = 0; Row < size.Y; ++Row)
		{
			const double Number = (double(Column) + placedTilePosition.PosOnGrid.X) * RowCount + double(Row) + placedTilePosition.PosOnGrid.Y;
			Indices.Add(AGrid_CPP::ToTileNumber(Number));
		}
	}
	return Indices;
}

void ABuilding_CPP::DestroySelf()
{
	// Without a grid the flag stays unset, so a later call can still free the tiles once m_Grid is
	// assigned.
	if (bTilesFreed || !m_Grid)
	{
		return;
	}
	bTilesFreed = true;
	for (const int32 Index : GetTilesIndexOfBuilding(m_Grid))
	{
		// The footprint's numbers are unchecked, so those outside the occupancy array are skipped
		// here.
		if (m_Grid->isTileOccupied.IsValidIndex(Index))
		{
			m_Grid->isTileOccupied[Index] = EBuildingType::Build_None;
		}
	}
}

void ABuilding_CPP::UpdateMeshInfos()
{
	// Every base building reads the Nexus meshes table, whatever its type.
	UDataTable* MeshesTable = m_builder ? m_builder->GetMeshesTableOf(EBuildingType::Build_Nexus) : nullptr;
	if (!MeshesTable)
	{
		return;
	}
	const TArray<FName> RowNames = MeshesTable->GetRowNames();
	// Level 1 starts at row 0; with meshesResLength 3, level 2 starts at row 3. The order of the
	// table's rows therefore matters, and a level without a row, 0 included, keeps the current
	// model.
	const int32 RowIndex = (int32(level) - 1) * int32(meshesResLength);
	if (!RowNames.IsValidIndex(RowIndex))
	{
		return;
	}
	const FWallsMeshesData* Row = MeshesTable->FindRow<FWallsMeshesData>(RowNames[RowIndex], TEXT("Row not found"), true);
	if (!Row || !smeshBuilding)
	{
		return;
	}
	ApplyMeshesRow(smeshBuilding, *Row);
}

void ABuilding_CPP::ApplyMeshesRow(USkeletalMeshComponent* Mesh, const FWallsMeshesData& Row)
{
	Mesh->SetSkeletalMesh(Row.mesh, true);
	Mesh->SetAnimInstanceClass(Row.ABP.Get());
	// A null material removes the override, and the slot shows the mesh's own material again.
	Mesh->SetMaterial(0, Row.mat);
}

void ABuilding_CPP::SetOutlineActive_Implementation(bool _enable)
{
	if (!smeshBuilding)
	{
		return;
	}
	// The stencil value shows only while the mesh renders custom depth, which is not switched on
	// here. The colour is written whether the outline goes on or off.
	smeshBuilding->SetCustomDepthStencilValue(_enable ? OutlineStencilValue : 0);
	smeshBuilding->SetVectorParameterValueOnMaterials(TEXT("OutlineColor"), FVector(0.5, 0.5, 0.0));
}
