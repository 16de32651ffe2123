/*
 * Builds a wall class and a table of wall models in memory and hands both to the builder found in
 * the world. The table is made first, because the class takes its starting mesh from the table's
 * first row. The class then goes into the builder's existing Wall row and the table into a
 * property of the builder, so both the builder and that row must be there before the call.
 */
#include "SampleWalls.h"

#include "SampleHealthBars.h"

#include "BaseDefence/Builder.h"
#include "BaseDefence/BuildingTypes.h"
#include "BaseDefence/Building_Wall.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/DataTable.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "Headless/ContentClass.h"
#include "Headless/Reflection.h"
#include "Interfaces/DamageInterface.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/Material.h"
#include "Player/StatsComponent.h"

namespace
{
	// The order here is the order of the rows within a level, and the count becomes the class's
	// meshesResLength, so adding or moving a kind changes both.
	const TCHAR* const Kinds[] = {TEXT("Post"), TEXT("End"), TEXT("Straight"), TEXT("Corner")};
	constexpr uint8 WallLevels = 2;
	constexpr float WallHealth = 300.f;

	USkeletalMesh* MakeWallMesh(const FString& Name)
	{
		USkeletalMesh* Mesh = NewObject<USkeletalMesh>(nullptr, *Name);
		// A box 90 units square and 150 high, centred in X and Y with its base at Z 0.
		Headless::SetPhysicsBounds(Mesh, FBox(FVector(-45.0, -45.0, 0.0), FVector(45.0, 45.0, 150.0)));
		return Mesh;
	}

	// One block per level, in model order: post, end, straight, corner; each model with its own material.
	UDataTable* MakeWallsMeshesTable()
	{
		UDataTable* Table = NewObject<UDataTable>(nullptr, TEXT("DT_WallsMeshes"));
		Table->RowStruct = FWallsMeshesData::StaticStruct();
		for (int32 Level = 1; Level <= WallLevels; ++Level)
		{
			for (const TCHAR* Kind : Kinds)
			{
				// Level 1 gives WallPost_1 to WallCorner_1, and level 2 starts at the fifth row
				// with WallPost_2. BuildSampleWalls finds the post by the name WallPost_1, so the
				// two spellings must agree.
				const FString Suffix = FString::Printf(TEXT("Wall%s_%d"), Kind, Level);
				UMaterial* Material = NewObject<UMaterial>(nullptr, *(TEXT("M_") + Suffix));
				Headless::AddScalarParameter(Material, TEXT("PreviewOpacity"), 1.f);
				Headless::AddVectorParameter(Material, TEXT("PreviewColor"), FLinearColor(1.f, 1.f, 1.f));
				Headless::AddScalarParameter(Material, TEXT("IsPreview"), 1.f);
				FWallsMeshesData Row;
				Row.mesh = MakeWallMesh(TEXT("SK_") + Suffix);
				Row.mat = Material;
				Table->AddRow(FName(*Suffix), Row);
			}
		}
		return Table;
	}

	UClass* MakeWallClass(USkeletalMesh* Post)
	{
		Headless::TContentClass<ABuilding_CPP> Wall(TEXT("BP_PalisadeWall"), ABuilding_Wall::StaticClass());
		Wall.Defaults([Post](ABuilding_CPP* Self)
		{
			Self->dataTableIndex = TEXT("Wall");
			Self->levelMax = WallLevels;
			Self->meshesResLength = uint8(UE_ARRAY_COUNT(Kinds));
			Self->smeshBuilding->SetSkeletalMesh(Post);
			// As the first level's gameplay row has it.
			Cast<UStatsComponent>(Self->GetDefaultSubobjectByName(TEXT("StatsComponent")))->SetMaxHealth(WallHealth);
		})
			.Override(TEXT("ReceiveBeginPlay"), [](ABuilding_CPP* Self) { QuillmoorSample::BindHealthBar(Self); })
			.Override(TEXT("ShowHealthBar"), [](ABuilding_CPP* Self, const TScriptInterface<IDamager>&, float) { QuillmoorSample::ShowHealthBar(Self); })
			.Override(TEXT("HideHealthBar"), [](ABuilding_CPP* Self) { QuillmoorSample::HideHealthBar(Self); });
		return Wall;
	}
}

namespace QuillmoorSample
{
	void BuildSampleWalls(UWorld* World)
	{
		ABuilder* Builder = Cast<ABuilder>(UGameplayStatics::GetActorOfClass(World, ABuilder::StaticClass()));
		// A missing builder, table or row ends alike as a null WallRow, and the return below comes
		// before anything is made or changed.
		FBuildings_DT* WallRow = Builder && Builder->GetBuildingDT() ? Builder->GetBuildingDT()->FindRow<FBuildings_DT>(TEXT("Wall"), TEXT("")) : nullptr;
		if (!WallRow)
		{
			return;
		}
		UDataTable* Meshes = MakeWallsMeshesTable();
		Headless::SetObjectProperty(Builder, TEXT("wallsMeshesDT"), Meshes);
		// One tile each, so that a chain covers the tiles it is laid on.
		WallRow->BuildingActor = MakeWallClass(Meshes->FindRow<FWallsMeshesData>(TEXT("WallPost_1"), TEXT(""))->mesh);
		// WallRow points into the builder's table, so these writes change the stored row itself,
		// not a copy.
		WallRow->m_Size = FVector2D(1.0, 1.0);
	}
}
