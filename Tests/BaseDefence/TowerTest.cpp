// The tower: it finds its "ShootSpawnPoint" arrow when play begins, fires one projectile of its class from there
// at every Shoot with its team and damage already set, and takes its body and weapon-base meshes by level from
// the meshes table of its type.
#include "ProjectileFixture.h"

#include "BaseDefence/Builder.h"
#include "BaseDefence/Building_Tower.h"
#include "Components/ArrowComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/DataTable.h"
#include "Engine/SkeletalMesh.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/Material.h"

using namespace Headless;
using namespace Headless::Testing;

namespace
{
	// What the content may hold under the name "ShootSpawnPoint": an arrow, nothing, or a
	// component of another class.
	enum class ESpawnPoint : uint8
	{
		Arrow,
		Missing,
		NotAnArrow
	};

	// Builds tower classes the way content would, with or without the parts the tower looks up,
	// and counts the projectiles in a world.
	class FTowerFixture : public FProjectileFixture
	{
	protected:
		// The content's tower: its spawn point 300 up and turned to +Y, and a weapon base that it names.
		static UClass* MakeTowerClass(ESpawnPoint SpawnPoint, UClass* Projectile, bool bWeaponBase = true)
		{
			TContentClass<ABuilding_Tower> TowerClass(TEXT("BP_Tower"));
			if (SpawnPoint == ESpawnPoint::Arrow)
			{
				TowerClass.Component<UArrowComponent>(TEXT("ShootSpawnPoint"), [](UArrowComponent* Arrow)
				{
					Arrow->SetRelativeLocationAndRotation(FVector(0.0, 0.0, 300.0), FRotator(0.0, 90.0, 0.0));
				}, TEXT("MeshRoot"));
			}
			if (SpawnPoint == ESpawnPoint::NotAnArrow)
			{
				// The name is found but the component is no arrow, which leads to a different
				// message from a missing name.
				TowerClass.Component<USceneComponent>(TEXT("ShootSpawnPoint"), {}, TEXT("MeshRoot"));
			}
			if (bWeaponBase)
			{
				TowerClass.Component<USkeletalMeshComponent>(TEXT("WeaponBase"), {}, TEXT("MeshRoot"));
			}
			TowerClass.Defaults([Projectile, bWeaponBase](ABuilding_Tower* Self)
			{
				Self->projectile = Projectile;
				if (bWeaponBase)
				{
					// The tower's pointer must name the component that belongs to this same
					// object, so it is looked up on Self.
					SetObjectProperty(Self, TEXT("smeshBaseWeapon"), Self->GetDefaultSubobjectByName(TEXT("WeaponBase")));
				}
			});
			return TowerClass;
		}

		static int32 CountProjectiles(UWorld* InWorld)
		{
			TArray<AActor*> Projectiles;
			// Subclasses of AProjectile are included, so arrows of content classes are counted.
			UGameplayStatics::GetAllActorsOfClass(InWorld, AProjectile::StaticClass(), Projectiles);
			return Projectiles.Num();
		}
	};

	// ---- Spawn point and projectile class -------------------------------------------------------------------

	struct FShotCase
	{
		const char* Name;
		ESpawnPoint SpawnPoint;
		// When false, the tower's projectile class is null, and shooting must do nothing and print
		// nothing.
		bool bProjectileClass;
		FLines Expected;
	};

	// A shot needs both the arrow and the class, so only the last case fires, once for each of two
	// Shoot calls. The message appears once despite those two calls, because it comes from the
	// start of play and not from shooting.
	const FShotCase ShotCases[] = {
		{"MissingSpawnPoint", ESpawnPoint::Missing, true, {"Message [Red 2s] SubObject : no \"ShootSpawnPoint\"", "Step 0 fired"}},
		{"SpawnPointThatIsNoArrow", ESpawnPoint::NotAnArrow, true, {"Message [Red 2s] The object is not an Arrow Component", "Step 0 fired"}},
		{"NoProjectileClass", ESpawnPoint::Arrow, false, {"Step 0 fired"}},
		{"ArrowAndProjectileClass", ESpawnPoint::Arrow, true, {"Step 2 fired"}},
	};

	class FTowerShotTest : public FTowerFixture, public ::testing::WithParamInterface<FShotCase>
	{
	};
}

TEST_P(FTowerShotTest, BeginPlayFindsTheSpawnPointAndEveryShootFiresOneProjectile)
{
	const FShotCase& Case = GetParam();
	UClass* ArrowClass = Case.bProjectileClass ? MakeArrowClass(TEXT("BP_Arrow"), 3.f) : nullptr;
	UClass* TowerClass = MakeTowerClass(Case.SpawnPoint, ArrowClass);
	// Cleared before the spawn and not after it, since the messages under test are printed while
	// the tower begins play.
	ClearLog();

	ABuilding_Tower* Tower = Spawn<ABuilding_Tower>(TowerClass, FVector(100.0, 0.0, 0.0));
	Tower->Shoot();
	Tower->Shoot();
	LogStep(std::to_string(CountProjectiles(World)) + " fired");

	// Only messages and steps are compared, so the arrows' own events do not matter here.
	EXPECT_EQ(LogLines({EEventKind::Message, EEventKind::Game}), WithoutMessagesInShipping(Case.Expected));
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Tower, FTowerShotTest, ::testing::ValuesIn(ShotCases),
	[](const ::testing::TestParamInfo<FShotCase>& Info) { return std::string(Info.param.Name); });

namespace
{
	class FTowerTest : public FTowerFixture
	{
	};
}

// Fires twice, moving the tower and changing its team in between, to show that position and team
// are read at each shot and not kept from the start of play.
TEST_F(FTowerTest, AShotStartsAtTheSpawnPointWithTheTowersTeamAndDamageAndHitsAnotherTeam)
{
	TContentClass<AProjectile_Arrow> ArrowClass(TEXT("BP_Arrow"));
	ArrowClass.Component<UBoxComponent>(TEXT("Collider"), [](UBoxComponent* Box)
	{
		Box->InitBoxExtent(FVector(20.f, 5.f, 5.f));
		// With an overlapping profile the box reports contact when an arrow is moved onto the
		// enemy, instead of being blocked by it.
		Box->SetCollisionProfileName(TEXT("OverlapAllDynamic"), false);
	});
	SetLifeSpan(ArrowClass, 3.f);
	// Reads the values while the arrow begins play. If the tower set them only after the spawn had
	// finished, this line would show the defaults.
	ArrowClass.Override(TEXT("ReceiveBeginPlay"), [](AProjectile_Arrow* Self)
	{
		LogStep("arrow begins play: team " + DescribeValue(*FindPropertyValue<ETeam>(Self, TEXT("Team"))) + ", damage " +
			std::to_string(*FindPropertyValue<float>(Self, TEXT("DamageAmount"))) + ", at " + std::string(*Self->GetActorLocation().ToString()) +
			", yaw " + std::to_string(Self->GetActorRotation().Yaw));
	});
	ABuilding_Tower* Tower = Spawn<ABuilding_Tower>(MakeTowerClass(ESpawnPoint::Arrow, ArrowClass), FVector(100.0, 0.0, 0.0));
	Tower->DamageAmount = 25.f;
	// Six metres along the line of fire, at the height of the spawn point, so no arrow touches it
	// until it is moved there.
	AProjectileTestTarget* Enemy = SpawnEnemy(ETeam::ENEMY, FVector(100.0, 600.0, 300.0));
	ClearLog();

	Tower->Shoot();
	// The spawn point follows the tower; the content's team is the shooter's team.
	Tower->SetActorLocation(FVector(-400.0, 0.0, 0.0));
	Tower->GetHealthComponent()->SetTeam(ETeam::ENEMY);
	Tower->Shoot();
	TArray<AActor*> Arrows;
	UGameplayStatics::GetAllActorsOfClass(World, AProjectile::StaticClass(), Arrows);
	ASSERT_EQ(Arrows.Num(), 2);
	LogStep("both arrows flown onto the enemy");
	// Moving an actor updates its overlaps at once, so no tick is needed. The arrow fired for team
	// ENEMY passes over its own side without a line in the log; only the ALLY arrow deals its
	// damage and is destroyed.
	Arrows[1]->SetActorLocation(Enemy->GetActorLocation());
	Arrows[0]->SetActorLocation(Enemy->GetActorLocation());

	EXPECT_EVENT_LOG({
		"BP BP_Arrow_C_0.ReceiveBeginPlay()",
		"Step arrow begins play: team ALLY, damage 25.000000, at X=100.000 Y=0.000 Z=300.000, yaw 90.000000",
		"BP BP_Arrow_C_1.ReceiveBeginPlay()",
		"Step arrow begins play: team ENEMY, damage 25.000000, at X=-400.000 Y=0.000 Z=300.000, yaw 90.000000",
		"Step both arrows flown onto the enemy",
		"Step native ApplyDamage on BP_Enemy_C_0",
		"Delegate OnDamage(BP_Arrow_C_0, 25)",
		"BP BP_Arrow_C_0.ReceiveEndPlay(Destroyed)",
		"BP BP_Arrow_C_0.ReceiveDestroyed()",
	});
	// One hit of 25 was taken from 100; had both arrows counted, 50 would be left.
	EXPECT_EQ(HealthOf(Enemy)->GetHealth(), 75.f);
}

namespace
{
	// ---- Meshes by level --------------------------------------------------------------------------------------

	struct FMeshCase
	{
		const char* Name;
		EBuildingType Type;
		// Table rows per level, which sets how far apart the rows of two levels lie.
		uint8 MeshesResLength;
		uint8 Level;
		bool bWeaponBase;
		// Mesh and material of the body and of the weapon base afterwards ("SK_Initial" where nothing applied).
		const char* Body;
		const char* WeaponBase;
	};

	// The body takes row (level - 1) * rows per level, and the weapon base the row after it. With
	// two rows per level, level 2 gives rows 2 and 3, and level 3 gives 4 and 5, of which 5 is
	// past the tower table's last row. With one row, level 0 gives -1 and 0, so only the weapon
	// base changes. A row outside the table leaves its mesh as it was.
	const FMeshCase MeshCases[] = {
		{"OneRowPerLevelLevel1", EBuildingType::Build_Tower, 1, 1, true, "SK_Tower0 M_Tower0", "SK_Tower1 M_Tower1"},
		{"OneRowPerLevelLevel3", EBuildingType::Build_Tower, 1, 3, true, "SK_Tower2 M_Tower2", "SK_Tower3 M_Tower3"},
		{"OneRowPerLevelLastRowHasNoWeaponBase", EBuildingType::Build_Tower, 1, 5, true, "SK_Tower4 M_Tower4", "SK_Initial none"},
		{"OneRowPerLevelLevel0TakesOnlyTheWeaponBase", EBuildingType::Build_Tower, 1, 0, true, "SK_Initial none", "SK_Tower0 M_Tower0"},
		{"TwoRowsPerLevelLevel1", EBuildingType::Build_Tower, 2, 1, true, "SK_Tower0 M_Tower0", "SK_Tower1 M_Tower1"},
		{"TwoRowsPerLevelLevel2", EBuildingType::Build_Tower, 2, 2, true, "SK_Tower2 M_Tower2", "SK_Tower3 M_Tower3"},
		{"TwoRowsPerLevelLevel3HasNoWeaponBase", EBuildingType::Build_Tower, 2, 3, true, "SK_Tower4 M_Tower4", "SK_Initial none"},
		{"TwoRowsPerLevelLevel4IsOutsideTheTable", EBuildingType::Build_Tower, 2, 4, true, "SK_Initial none", "SK_Initial none"},
		{"WithoutAWeaponBase", EBuildingType::Build_Tower, 1, 1, false, "SK_Tower0 M_Tower0", ""},
		{"WallTypeReadsTheWallsTable", EBuildingType::Build_Wall, 1, 1, true, "SK_Wall0 M_Wall0", "SK_Wall1 M_Wall1"},
		{"NexusTypeReadsTheNexusTable", EBuildingType::Build_Nexus, 1, 1, true, "SK_Nexus0 M_Nexus0", "SK_Initial none"},
		{"WorkbenchTypeReadsNoTable", EBuildingType::Build_WorkBench, 1, 1, true, "SK_Initial none", "SK_Initial none"},
	};

	class FTowerMeshTest : public FTowerFixture, public ::testing::WithParamInterface<FMeshCase>
	{
	protected:
		// Puts the kind and the row index into the asset names, so "SK_Wall1" tells both which
		// table was read and which row.
		static UDataTable* MakeMeshesTable(const TCHAR* Kind, int32 Rows)
		{
			UDataTable* Table = NewObject<UDataTable>(nullptr, *FString::Printf(TEXT("DT_%sMeshes"), Kind));
			// The row type must be set before the first AddRow, as the table stores its rows by
			// that type.
			Table->RowStruct = FWallsMeshesData::StaticStruct();
			for (int32 Index = 0; Index < Rows; ++Index)
			{
				FWallsMeshesData Row;
				Row.mesh = NewObject<USkeletalMesh>(nullptr, *FString::Printf(TEXT("SK_%s%d"), Kind, Index));
				Row.mat = NewObject<UMaterial>(nullptr, *FString::Printf(TEXT("M_%s%d"), Kind, Index));
				Table->AddRow(FName(*FString::Printf(TEXT("%s_%d"), Kind, Index)), Row);
			}
			return Table;
		}

		// An empty text means there is no component, while "SK_Initial none" means there is one
		// that was left alone. A component must carry a mesh, because its name is read without a
		// check.
		static std::string Describe(const USkeletalMeshComponent* Mesh)
		{
			if (!Mesh)
			{
				return "";
			}
			const UObject* Asset = Mesh->GetSkeletalMeshAsset();
			const UObject* Material = Mesh->GetMaterial(0);
			return std::string(*Asset->GetName()) + " " + (Material ? std::string(*Material->GetName()) : std::string("none"));
		}
	};
}

TEST_P(FTowerMeshTest, ChangeLevelAppliesTheBodyAndWeaponBaseRowsOfTheLevel)
{
	const FMeshCase& Case = GetParam();
	ABuilder* Builder = Spawn<ABuilder>();
	// The lengths differ on purpose for the cases: five tower rows reach level 5 for the body
	// only, and a single nexus row leaves none for the weapon base.
	SetObjectProperty(Builder, TEXT("towersMeshesDT"), MakeMeshesTable(TEXT("Tower"), 5));
	SetObjectProperty(Builder, TEXT("wallsMeshesDT"), MakeMeshesTable(TEXT("Wall"), 2));
	SetObjectProperty(Builder, TEXT("nexusMeshesDT"), MakeMeshesTable(TEXT("Nexus"), 1));
	ABuilding_Tower* Tower = Spawn<ABuilding_Tower>(MakeTowerClass(ESpawnPoint::Arrow, nullptr, Case.bWeaponBase));
	// A known starting mesh without a material, so that an unchanged component can be recognised
	// afterwards.
	USkeletalMesh* Initial = NewObject<USkeletalMesh>(nullptr, TEXT("SK_Initial"));
	USkeletalMeshComponent* WeaponBase = Cast<USkeletalMeshComponent>(Tower->GetDefaultSubobjectByName(TEXT("WeaponBase")));
	for (USkeletalMeshComponent* Mesh : {Tower->smeshBuilding.Get(), WeaponBase})
	{
		// The weapon base is null in the case without one.
		if (Mesh)
		{
			Mesh->SetSkeletalMesh(Initial);
		}
	}
	Tower->m_builder = Builder;
	Tower->m_Type = Case.Type;
	Tower->meshesResLength = Case.MeshesResLength;
	// High enough for each level in the cases, so level 4 with two rows per level is left alone
	// because of the table's length and not because of this limit.
	Tower->levelMax = 5;

	Tower->ChangeLevel(nullptr, Case.Level);

	EXPECT_EQ(Describe(Tower->smeshBuilding), Case.Body);
	EXPECT_EQ(Describe(WeaponBase), Case.WeaponBase);
}

INSTANTIATE_TEST_SUITE_P(Tower, FTowerMeshTest, ::testing::ValuesIn(MeshCases),
	[](const ::testing::TestParamInfo<FMeshCase>& Info) { return std::string(Info.param.Name); });
