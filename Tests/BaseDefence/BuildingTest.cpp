// The building base: its components and base plane, the rows it reads at the start of play, its level and
// meshes, its footprint and the release of its tiles, and its outline.
#include "BuildingBaseFixture.h"

#include "Animation/AnimInstance.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "Headless/ContentAssets.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"

using namespace Headless::Testing;

namespace
{
	// Checks a building by itself, spawned by the test and given a builder or a grid only where a
	// case needs one. The builder matters at two moments: BeginPlay reads the footprint and the
	// cost of the level from its tables, and a change of level reads meshes from another. Values
	// such as level, type and row name therefore have to be set before spawning finishes. The
	// remaining tests follow the tiles from occupation to release and the outline from stencil to
	// material. The table helpers fill tables in memory, so the expected rows and indices can be
	// read here.
	class FBuildingTest : public FBuildingBaseFixture
	{
	protected:
		// The content's tower row and its level-2 gameplay row.
		void MakeTowerTables()
		{
			BuildingDT = MakeTable<FBuildings_DT>(TEXT("DT_Buildings"));
			FBuildings_DT Tower;
			Tower.m_Type = EBuildingType::Build_Tower;
			Tower.m_Size = FVector2D(2.0, 3.0);
			Tower.m_StartPoint = FVector2D(1.0, 0.0);
			Tower.m_Pattern.SetNum(2);
			Tower.m_Pattern[0].pattern = {true, false};
			Tower.m_Pattern[1].pattern = {true, true};
			BuildingDT->AddRow(TEXT("Tower"), Tower);

			BuildingDatas = MakeTable<FBuildingsGameplayDatas>(TEXT("DT_BuildingDatas"));
			FBuildingsGameplayDatas TowerLevel2;
			// Level 2 is the only level with a cost row, so a building of level 3 finds its
			// footprint but no cost.
			TowerLevel2.m_Ressources.Add(EResources::Res_Stone, 4);
			BuildingDatas->AddRow(TEXT("Tower_lvl_2"), TowerLevel2);
		}

		// Six rows named out of order, so a lookup by position shows: row i holds SK_i, ABP_i and M_i.
		UDataTable* MakeMeshesTable()
		{
			UDataTable* Table = MakeTable<FWallsMeshesData>(TEXT("DT_NexusMeshes"));
			for (int32 Index = 0; Index < 6; ++Index)
			{
				FWallsMeshesData Row;
				Row.mesh = NewObject<USkeletalMesh>(nullptr, *FString::Printf(TEXT("SK_%d"), Index));
				Row.ABP = Headless::TContentClass<UAnimInstance>(*FString::Printf(TEXT("ABP_%d"), Index)).Get();
				Row.mat = NewObject<UMaterial>(nullptr, *FString::Printf(TEXT("M_%d"), Index));
				// Row 0 is named Z_5 and row 5 is named Z_0, so a lookup by sorted name would
				// return the meshes in reverse.
				Table->AddRow(*FString::Printf(TEXT("Z_%d"), 5 - Index), Row);
			}
			return Table;
		}

		static FString MeshOf(const ABuilding_CPP* Building)
		{
			const USkeletalMesh* Mesh = Building->smeshBuilding->GetSkeletalMeshAsset();
			return Mesh ? Mesh->GetName() : TEXT("None");
		}

		UDataTable* BuildingDT = nullptr;
		UDataTable* BuildingDatas = nullptr;
	};
}

TEST_F(FBuildingTest, ConstructionMakesTheComponentsInOrderUnderMainRootWithTheBasePlaneAssets)
{
	// Spawned from the native class with no content defaults, so all that is found here comes from
	// the constructor.
	ABuilding_CPP* Building = Spawn<ABuilding_CPP>();

	TArray<UObject*> Subobjects;
	Building->GetDefaultSubobjects(Subobjects);
	TArray<FName> Names;
	for (const UObject* Subobject : Subobjects)
	{
		Names.Add(Subobject->GetFName());
	}
	// The array comparison fixes the order as well as the names, so moving a component in the
	// constructor fails the test.
	EXPECT_EQ(Names, (TArray<FName>{TEXT("MainRoot"), TEXT("MeshRoot"), TEXT("SMeshBuilding"), TEXT("BaseBuilding"), TEXT("StatsComponent"), TEXT("HealthComponent")}));
	USceneComponent* MainRoot = Cast<USceneComponent>(Building->GetDefaultSubobjectByName(TEXT("MainRoot")));
	USceneComponent* MeshRoot = Cast<USceneComponent>(Building->GetDefaultSubobjectByName(TEXT("MeshRoot")));
	UStaticMeshComponent* Base = Cast<UStaticMeshComponent>(Building->GetDefaultSubobjectByName(TEXT("BaseBuilding")));
	EXPECT_EQ(Building->GetRootComponent(), MainRoot);
	EXPECT_EQ(MainRoot->GetAttachParent(), nullptr);
	EXPECT_EQ(MeshRoot->GetAttachParent(), MainRoot);
	EXPECT_EQ(Building->smeshBuilding->GetAttachParent(), MeshRoot);
	EXPECT_EQ(Base->GetAttachParent(), MeshRoot);
	EXPECT_EQ(Building->GetHealthComponent()->GetTeam(), ETeam::ALLY);

	// The disk's assets, named after their paths, the same objects for every building of the process.
	ASSERT_NE(Base->GetStaticMesh(), nullptr);
	EXPECT_EQ(Base->GetStaticMesh()->GetPathName(), TEXT("/Game/StarterContent/Shapes/Shape_Plane.Shape_Plane"));
	ASSERT_NE(Base->GetMaterial(0), nullptr);
	EXPECT_EQ(Base->GetMaterial(0)->GetPathName(), TEXT("/Game/Materials/Buildings/Building.Building"));
	// The slot holds the material itself and not an instance of it.
	EXPECT_TRUE(Base->GetMaterial(0)->IsA<UMaterial>());
	// An empty log shows that construction, including the lookup of the base plane's assets, gave
	// no warning.
	EXPECT_EVENT_LOG_OF({Headless::EEventKind::Log}, {});
}

TEST_F(FBuildingTest, BeginPlayReadsTheBuildingsRowAndTheCostOfItsLevelFromItsBuilder)
{
	MakeTowerTables();
	UClass* TowerClass = MakeBuildingClass(TEXT("BP_Tower"), TEXT("Tower"));
	struct FCase
	{
		const char* What;
		bool bBuilder;
		bool bGameplayTable;
		FName Row;
		uint8 Level;
		EBuildingType Type;
		FVector2D Size;
		int32 Stone;
		FLines Log;
	};
	// Build_WorkBench in the unread cases is simply the value a building has before a row sets it.
	// That explains the Ghost case: its type stays workbench, and as workbench row names ignore
	// the level, the cost is looked up under Workbench_lvl_1 although the level is 2.
	const FCase Cases[] = {
		{"both rows found", true, true, TEXT("Tower"), 2, EBuildingType::Build_Tower, FVector2D(2.0, 3.0), 4, {}},
		{"no builder: nothing read", false, true, TEXT("Tower"), 2, EBuildingType::Build_WorkBench, FVector2D::ZeroVector, 0, {}},
		{"no row name: nothing read", true, true, NAME_None, 2, EBuildingType::Build_WorkBench, FVector2D::ZeroVector, 0, {}},
		{"no gameplay table: the footprint only", true, false, TEXT("Tower"), 2, EBuildingType::Build_Tower, FVector2D(2.0, 3.0), 0, {}},
		{"no buildings row: the type stays, the cost is still looked up", true, true, TEXT("Ghost"), 2, EBuildingType::Build_WorkBench,
		 FVector2D::ZeroVector, 0,
		 {"LogDataTable Warning: UDataTable::FindRow : '' requested row 'Ghost' not in DataTable '/Engine/Transient.DT_Buildings'.",
		  "LogDataTable Warning: UDataTable::FindRow : '' requested row 'Workbench_lvl_1' not in DataTable '/Engine/Transient.DT_BuildingDatas'.",
		  "Message [Red 2s] building infos not found with : Workbench_lvl_1"}},
		{"no gameplay row for the level", true, true, TEXT("Tower"), 3, EBuildingType::Build_Tower, FVector2D(2.0, 3.0), 0,
		 {"LogDataTable Warning: UDataTable::FindRow : '' requested row 'Tower_lvl_3' not in DataTable '/Engine/Transient.DT_BuildingDatas'.",
		  "Message [Red 2s] building infos not found with : Tower_lvl_3"}},
	};
	for (const FCase& Case : Cases)
	{
		ABuilder* Builder = Case.bBuilder ? SpawnBuilder(BuildingDT, Case.bGameplayTable ? BuildingDatas : nullptr) : nullptr;
		// Cleared after the builder is spawned, so the log holds only what the building's own
		// start writes.
		ClearLog();
		// The callback runs before spawning finishes and so replaces the class's row name, Tower,
		// in time for BeginPlay. It is wrapped in std::function by hand because the template
		// cannot deduce its building type from a bare lambda.
		ABuilding_CPP* Building = SpawnBuilding(TowerClass, Builder, Case.Level, std::function<void(ABuilding_CPP*)>(
			[&Case](ABuilding_CPP* Self) { Self->dataTableIndex = Case.Row; }));

		EXPECT_EVENT_LOG_OF((std::initializer_list<Headless::EEventKind>{Headless::EEventKind::Log, Headless::EEventKind::Message}), (Case.Log))
			<< Case.What;
		EXPECT_EQ(Building->m_Type, Case.Type) << Case.What;
		EXPECT_EQ(Building->size, Case.Size) << Case.What;
		// A positive expected width stands for "the buildings row was read". Start point and
		// pattern come from the same row as the size, so they are expected together or not at all.
		EXPECT_EQ(Building->startPoint, Case.Size.X > 0.0 ? FVector2D(1.0, 0.0) : FVector2D::ZeroVector) << Case.What;
		EXPECT_EQ(Building->pattern.Num(), Case.Size.X > 0.0 ? 2 : 0) << Case.What;
		// A cost that was not read leaves no entry in the map, which counts as 0 here.
		const int32* Stone = Building->ressources.Find(EResources::Res_Stone);
		EXPECT_EQ(Stone ? *Stone : 0, Case.Stone) << Case.What;
		// Its health is its statistics' in every case.
		EXPECT_EQ(Building->GetHealthComponent()->GetHealth(), 100.f) << Case.What;
	}
}

TEST_F(FBuildingTest, RowNamesNameTheWorkbenchOnceAndTheOthersByLevel)
{
	ABuilder* Builder = Spawn<ABuilder>();
	struct FCase
	{
		EBuildingType Type;
		uint8 Level;
		const TCHAR* Expected;
	};
	// The workbench drops its level: 5 still gives lvl_1. Build_None gets the workbench's full
	// name and then the level suffix as well, hence Workbench_lvl_1_lvl_2. Level 10 checks that
	// the byte is written as a number of two digits.
	const FCase Cases[] = {
		{EBuildingType::Build_WorkBench, 5, TEXT("Workbench_lvl_1")},
		{EBuildingType::Build_Tower, 10, TEXT("Tower_lvl_10")},
		{EBuildingType::Build_Wall, 0, TEXT("Wall_lvl_0")},
		{EBuildingType::Build_Nexus, 1, TEXT("Nexus_lvl_1")},
		{EBuildingType::Build_None, 2, TEXT("Workbench_lvl_1_lvl_2")},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Builder->CreateRowName(Case.Type, Case.Level), FName(Case.Expected)) << Case.Expected;
	}
	EXPECT_EQ(Builder->GetMeshesTableOf(EBuildingType::Build_WorkBench), nullptr);
}

TEST_F(FBuildingTest, TheLevelPicksItsBlockOfTheNexusMeshesTableByPositionAndStaysWithinItsCap)
{
	ABuilder* Builder = SpawnBuilder(nullptr, nullptr, MakeMeshesTable());
	ABuilding_CPP* Wall = SpawnBuilding(ABuilding_CPP::StaticClass(), Builder, 1, std::function<void(ABuilding_CPP*)>([](ABuilding_CPP* Self)
	{
		// Whatever the type, the base building reads the Nexus table.
		Self->m_Type = EBuildingType::Build_Wall;
		// Each level owns two rows, and its block starts at row (level - 1) * 2. Level 1 starts at
		// row 0, level 2 at row 2 and level 3 at row 4, which uses up the six rows of the table.
		Self->meshesResLength = 2;
		Self->levelMax = 3;
	}));
	ClearLog();

	// Level 3 gives row 4, and mesh, animation class and material must all come from that one row.
	Wall->ChangeLevel(nullptr, 3);
	EXPECT_EQ(Wall->level, 3);
	EXPECT_EQ(MeshOf(Wall), TEXT("SK_4"));
	EXPECT_EQ(Wall->smeshBuilding->AnimClass.Get()->GetName(), TEXT("ABP_4_C"));
	EXPECT_EQ(Wall->smeshBuilding->GetMaterial(0)->GetName(), TEXT("M_4"));

	// At the cap a level up changes nothing; above it the level is capped.
	Wall->LevelUp(nullptr);
	EXPECT_EQ(Wall->level, 3);
	// 200 still fits the byte that holds a level, so it is the cap of 3 that limits it.
	Wall->ChangeLevel(nullptr, 200);
	EXPECT_EQ(Wall->level, 3);

	// Level 0 lies before the table and level 4 past its end: the meshes stay.
	Wall->ChangeLevel(nullptr, 0);
	EXPECT_EQ(Wall->level, 0);
	EXPECT_EQ(MeshOf(Wall), TEXT("SK_4"));
	// The cap has to be raised first, or level 4 would be cut to 3 and the lookup would stay
	// inside the table. At level 4 the block starts at row 6, one past the last row.
	Wall->levelMax = 4;
	Wall->ChangeLevel(nullptr, 4);
	EXPECT_EQ(MeshOf(Wall), TEXT("SK_4"));
	// Goes back to level 1 so that LevelUp has room below the cap; level 2 then shows the first
	// mesh of its block, SK_2.
	Wall->ChangeLevel(nullptr, 1);
	Wall->LevelUp(nullptr);
	EXPECT_EQ(Wall->level, 2);
	EXPECT_EQ(MeshOf(Wall), TEXT("SK_2"));
	// Rows outside the table are passed over silently, with neither a warning nor a message.
	EXPECT_EVENT_LOG_OF((std::initializer_list<Headless::EEventKind>{Headless::EEventKind::Log, Headless::EEventKind::Message}), ({}));

	// Without the table, or without a builder, nothing happens.
	ABuilding_CPP* Orphan = SpawnBuilding(ABuilding_CPP::StaticClass(), nullptr);
	Orphan->ChangeLevel(nullptr, 1);
	EXPECT_EQ(MeshOf(Orphan), TEXT("None"));
}

TEST_F(FBuildingTest, TheFootprintIsTheWholeRectangleColumnByColumnAndItsTilesAreFreedOnce)
{
	AGrid_CPP* Grid = SpawnGrid(100.f, FVector2D(10.0, 10.0));
	ABuilding_CPP* First = Spawn<ABuilding_CPP>();
	First->size = FVector2D(2.0, 3.0);
	First->placedTilePosition.PosOnGrid = FVector2D(4.0, 5.0);
	// A tile's number is X * 10 + Y. From (4, 5) with size (2, 3), column 4 gives 45 to 47 and
	// column 5 gives 55 to 57.
	EXPECT_EQ(First->GetTilesIndexOfBuilding(Grid), (TArray<int32>{45, 46, 47, 55, 56, 57}));
	EXPECT_EQ(First->GetTilesIndexOfBuilding(nullptr), TArray<int32>());

	// A footprint hanging over the grid's corner: only the tile inside is freed.
	ABuilding_CPP* Corner = Spawn<ABuilding_CPP>();
	Corner->m_Type = EBuildingType::Build_Tower;
	PlaceOnGrid(Corner, Grid, FVector2D(2.0, 2.0), FVector2D(9.0, 9.0));
	// The numbers are not clipped to the grid. Its 100 tiles end at 99, so 100, 109 and 110 point
	// outside, and whoever uses the list has to check each index before touching the array.
	EXPECT_EQ(Corner->GetTilesIndexOfBuilding(Grid), (TArray<int32>{99, 100, 109, 110}));
	Corner->DestroySelf();
	EXPECT_EQ(Grid->isTileOccupied[99], EBuildingType::Build_None);

	// Killed, the first building frees its tiles; a second building takes them; the dead one's death is
	// broadcast again and its release runs again, and neither frees the new building's tiles.
	First->m_Type = EBuildingType::Build_Wall;
	PlaceOnGrid(First, Grid, FVector2D(2.0, 3.0), FVector2D(4.0, 5.0));
	Record(First->GetHealthComponent()->OnDeathDelegate, "OnDeath");
	// More than the 100 health a building starts with, so one hit kills it, and the death bound in
	// PlaceOnGrid releases the tiles.
	First->DamageSelf(1000.f);
	EXPECT_EQ(Grid->isTileOccupied[45], EBuildingType::Build_None);
	EXPECT_EQ(Grid->isTileOccupied[57], EBuildingType::Build_None);
	ABuilding_CPP* Second = Spawn<ABuilding_CPP>();
	Second->m_Type = EBuildingType::Build_Tower;
	PlaceOnGrid(Second, Grid, FVector2D(1.0, 1.0), FVector2D(4.0, 5.0));
	ClearLog();

	// No damage is needed: any hit on a dead building broadcasts the death again. DestroySelf then
	// runs the release directly, without a broadcast, which is why the log holds a single OnDeath.
	First->DamageSelf(0.f);
	First->DestroySelf();

	EXPECT_EVENT_LOG({"Delegate OnDeath()"});
	EXPECT_TRUE(First->GetHealthComponent()->GetIsDead());
	EXPECT_EQ(Grid->isTileOccupied[45], EBuildingType::Build_Tower);
	// Death does not remove the actor from the world, so a late call can still reach it, and the
	// release must not touch tiles that now belong to another building.
	EXPECT_TRUE(IsValid(First));
}

TEST_F(FBuildingTest, TheOutlineWritesTheStencilAndTheOutlineColourOnTheSlotsThatHaveIt)
{
	UMaterial* Outlined = NewObject<UMaterial>(nullptr, TEXT("M_Outlined"));
	Headless::AddVectorParameter(Outlined, TEXT("OutlineColor"), FLinearColor::Black);
	UMaterial* Plain = NewObject<UMaterial>(nullptr, TEXT("M_Plain"));
	USkeletalMesh* Mesh = NewObject<USkeletalMesh>(nullptr, TEXT("SK_Tower"));
	// Two slots, of which only the first has the colour parameter, to show that the outline
	// chooses slot by slot.
	Mesh->SetMaterials({FSkeletalMaterial(Outlined), FSkeletalMaterial(Plain)});
	ABuilding_CPP* Building = Spawn<ABuilding_CPP>();
	Building->smeshBuilding->SetSkeletalMesh(Mesh);

	IOutlinable::Execute_SetOutlineActive(Building, true);
	EXPECT_EQ(Building->smeshBuilding->CustomDepthStencilValue, 50);
	// Slot 0 now holds a dynamic instance made from its material and owned by the mesh component,
	// so the shared material keeps its black outline. Slot 1 is left with its plain material.
	UMaterialInstanceDynamic* Instance = Cast<UMaterialInstanceDynamic>(Building->smeshBuilding->GetMaterial(0));
	ASSERT_NE(Instance, nullptr);
	EXPECT_EQ(Instance->Parent, Outlined);
	EXPECT_EQ(Instance->GetOuter(), Building->smeshBuilding);
	EXPECT_EQ(Instance->K2_GetVectorParameterValue(TEXT("OutlineColor")), FLinearColor(0.5f, 0.5f, 0.f));
	EXPECT_EQ(Building->smeshBuilding->GetMaterial(1), Plain);

	// Off writes the colour again, into the same instance.
	Instance->SetVectorParameterValue(TEXT("OutlineColor"), FLinearColor::White);
	IOutlinable::Execute_SetOutlineActive(Building, false);
	EXPECT_EQ(Building->smeshBuilding->CustomDepthStencilValue, 0);
	// The instance is reused, so switching the outline on and off does not pile up new ones.
	EXPECT_EQ(Building->smeshBuilding->GetMaterial(0), Instance);
	EXPECT_EQ(Instance->K2_GetVectorParameterValue(TEXT("OutlineColor")), FLinearColor(0.5f, 0.5f, 0.f));
}
