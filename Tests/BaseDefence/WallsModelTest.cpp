// Wall models: each preview of a chain takes the kind, turn and model its chain neighbours call for, keeping the
// placement tint; a placed wall keeps them and changes model only with its level; walls take damage.
#include "WallsFixture.h"

#include "Headless/ObjectRegistry.h"

using namespace Headless;
using namespace Headless::Testing;

namespace
{
	using EMode = EWallPlacementMode;
	// Including the log and message kinds means an unexpected warning or on-screen message breaks
	// the comparison, so a list holding nothing but steps also proves that the run was quiet.
	const std::initializer_list<EEventKind> StepsAndWarnings = {EEventKind::Game, EEventKind::Log, EEventKind::Message};
	const std::initializer_list<EEventKind> StepsAndDelegates = {EEventKind::Game, EEventKind::Delegate};
	const std::initializer_list<EEventKind> Steps = {EEventKind::Game};

	// The helpers turn live previews and placed walls into text, so that one string comparison
	// covers the kind, turn, model and tint of a whole chain and a failure shows every piece at
	// once.
	class FWallsModelTest : public FWallsFixture
	{
	protected:
		// Rows "Row0" to "Row11" with the meshes SK_Row0 to SK_Row11.
		UDataTable* MakeNumberedMeshes()
		{
			// The row names carry neither kind nor level, so a test using this table shows that a
			// model is picked by its row's position. Twelve rows make two levels of six, a block
			// size unlike the four of the content's table.
			UDataTable* Table = MakeTable<FWallsMeshesData>(TEXT("DT_NumberedMeshes"));
			for (int32 Index = 0; Index < 12; ++Index)
			{
				FWallsMeshesData Row;
				Row.mesh = MakeSkeletalMesh(*FString::Printf(TEXT("SK_Row%d"), Index));
				Table->AddRow(FName(*FString::Printf(TEXT("Row%d"), Index)), Row);
			}
			return Table;
		}

		// "M_End_1 tinted (0, 1, 1)": the preview's material under its tint, and the tint.
		static std::string DescribeTint(const ABuilding_CPP* Preview)
		{
			// A tinted preview wears a dynamic instance whose parent is the model's own material.
			// Any other material is reported as untinted instead of failing on a null instance.
			const UMaterialInstanceDynamic* Tint = Cast<UMaterialInstanceDynamic>(Preview->smeshBuilding->GetMaterial(0));
			if (!Tint)
			{
				return DescribeObject(Preview->smeshBuilding->GetMaterial(0)) + " untinted";
			}
			FLinearColor Colour;
			Tint->GetVectorParameterValue(FHashedMaterialParameterInfo(FName(TEXT("PreviewColor"))), Colour);
			float Opacity = 0.f;
			Tint->GetScalarParameterValue(FHashedMaterialParameterInfo(FName(TEXT("PreviewOpacity"))), Opacity);
			// The colour channels are cut to whole numbers, which suits the pure tints expected
			// here. Opacity is rounded to tenths, because 0.9 held as a float could otherwise be
			// cut down to 8/10.
			return DescribeObject(Tint->Parent) + " tinted (" + std::to_string(int(Colour.R)) + ", " + std::to_string(int(Colour.G)) + ", " +
				std::to_string(int(Colour.B)) + ") at " + std::to_string(int(Opacity * 10.f + 0.5f)) + "/10";
		}

		std::string DescribeTints() const
		{
			std::string Text;
			for (const ABuilding_CPP* Preview : Builder->buildingPreviewList)
			{
				Text += (Text.empty() ? "" : ", ") + DescribeTint(Preview);
			}
			return Text;
		}

		// Each wall is listed with its tile, since a placed wall is no longer in the builder's
		// preview list and the text must still tell which wall changed.
		std::string DescribePlaced() const
		{
			std::string Text;
			for (const ABuilding_Wall* Wall : PlacedWalls())
			{
				Text += (Text.empty() ? "" : ", ") + DescribeTile(Wall->placedTilePosition.PosOnGrid) + " " + DescribeWall(Wall);
			}
			return Text;
		}
	};
}

TEST_F(FWallsModelTest, EveryWallTakesTheKindAndTurnOfItsChainNeighbours)
{
	OpenWithWall();
	// A neighbour value adds 1 for a chain tile at Y - 1, 2 at X - 1, 4 at Y + 1 and 8 at X + 1.
	// In the first case (2,4) follows (2,3) and leads to (3,4), so it has 1 + 8 = 9, a corner at
	// yaw 0; (2,3) has 1 + 4 = 5, a straight at 90. A chain of one tile has no neighbours and
	// gives a post.
	struct FCase
	{
		EMode Mode;
		FVector2D Start;
		FVector2D Target;
		const char* Expected;
	};
	// Neighbour values 4 5 9 10 10 2; 2 10 10 12 5 1; 4 9 6 9 2.
	const FCase Cases[] = {
		{EMode::HorizontalFirst, {2, 2}, {5, 4},
			"end 90 SK_End_1, straight 90 SK_Straight_1, corner 0 SK_Corner_1, straight 0 SK_Straight_1, straight 0 SK_Straight_1, end 180 SK_End_1"},
		{EMode::VerticalFirst, {3, 3}, {0, 5},
			"end 180 SK_End_1, straight 0 SK_Straight_1, straight 0 SK_Straight_1, corner 90 SK_Corner_1, straight 90 SK_Straight_1, end -90 SK_End_1"},
		{EMode::StraightLine, {0, 0}, {2, 2}, "end 90 SK_End_1, corner 0 SK_Corner_1, corner 180 SK_Corner_1, corner 0 SK_Corner_1, end 180 SK_End_1"},
		{EMode::HorizontalFirst, {6, 6}, {6, 6}, "post 0 SK_Post_1"},
	};
	for (const FCase& Case : Cases)
	{
		// Choosing the wall again inside this call drops the previous case's chain, so the cases
		// don't depend on each other's length or start tile.
		LayChain(Case.Mode, Case.Start, Case.Target);
		EXPECT_EQ(DescribeModels(), Case.Expected) << DescribeTile(Case.Start) << " to " << DescribeTile(Case.Target);
	}
	// The lone preview without a start tile.
	Call(TEXT("ChangeBuildingType"), EBuildingType::Build_Wall);
	DragTo(FVector2D(8.0, 1.0));
	EXPECT_EQ(DescribeModels(), "post 0 SK_Post_1");
}

TEST_F(FWallsModelTest, TheRowIsTheKindInTheBlockOfTheCappedLevelAndAMissingRowKeepsTheModel)
{
	SetTable(TEXT("wallsMeshesDT"), MakeNumberedMeshes());
	OpenWithWall();
	StartChainAt(FVector2D(2.0, 2.0));
	DragTo(FVector2D(2.0, 3.0));
	Builder->levelOfPreview = 2;
	// The preview level 2 is capped by each wall's levelMax. With blocks of six and kind 1 for an
	// end, a maximum of 3 gives row (2 - 1) x 6 + 1 = 7, and a maximum of 1 gives row 0 x 6 + 1 =
	// 1.
	for (const uint8 LevelMax : {3, 1})
	{
		for (ABuilding_CPP* Preview : Builder->buildingPreviewList)
		{
			Preview->meshesResLength = 6;
			Preview->levelMax = LevelMax;
		}
		// The cursor hasn't moved and the chain keeps its length, so this also shows that models
		// are picked again on a frame without any change of path.
		Tick();
		LogStep("levelMax " + std::to_string(LevelMax) + ": " + DescribeModels());
	}

	// A table of the first level only: the second level's block lies past its rows.
	SetTable(TEXT("wallsMeshesDT"), WallsMeshes);
	// Four rows, 0 to 3, while an end at level 2 needs row (2 - 1) x 4 + 1 = 5.
	UDataTable* FirstLevel = MakeWallsMeshes(TEXT("DT_FirstLevelWalls"), {TEXT("Post"), TEXT("End"), TEXT("Straight"), TEXT("Corner")}, 1);
	for (ABuilding_CPP* Preview : Builder->buildingPreviewList)
	{
		// The loop above changed these two values on the live previews. They must match the
		// four-kind table again, or the row worked out from them would name another model.
		Preview->meshesResLength = ModelsPerLevel;
		Preview->levelMax = 2;
	}
	// This frame runs with the full table, so the previews hold SK_End_2 before the short table is
	// set. Without it, a kept model could not be told from one that was picked.
	Tick();
	LogStep("level 2: " + DescribeModels());
	SetTable(TEXT("wallsMeshesDT"), FirstLevel);
	// The chain stays two tiles long, so the same two previews are reused and their old models can
	// be checked. One frame gives one lookup for each preview, hence exactly two warnings in the
	// log.
	DragTo(FVector2D(3.0, 2.0));
	LogStep("missing: " + DescribeModels());

	EXPECT_EVENT_LOG_OF(StepsAndWarnings, {
		"Step levelMax 3: end 90 SK_Row7, end -90 SK_Row7",
		"Step levelMax 1: end 90 SK_Row1, end -90 SK_Row1",
		"Step level 2: end 90 SK_End_2, end -90 SK_End_2",
		// Turned towards (3, 2), the models of the second level kept.
		"LogDataTable Warning: UDataTable::FindRow : 'Row not found' requested invalid row 'None' from DataTable '/Engine/Transient.DT_FirstLevelWalls'.",
		"LogDataTable Warning: UDataTable::FindRow : 'Row not found' requested invalid row 'None' from DataTable '/Engine/Transient.DT_FirstLevelWalls'.",
		"Step missing: end 0 SK_End_2, end 180 SK_End_2",
	});
}

TEST_F(FWallsModelTest, AWallsOwnLevelAndKindPickItsModelAndItsTurnStays)
{
	SetTable(TEXT("wallsMeshesDT"), MakeNumberedMeshes());
	StartLevel();
	ABuilding_Wall* Wall = Cast<ABuilding_Wall>(SpawnBuildingAt(StoneWallClass, FVector::ZeroVector));
	Wall->meshesResLength = 6;
	// A turn other than the default, so that a model update which reset the rotation would show in
	// the expected text.
	Wall->smeshBuilding->SetWorldRotation(FRotator(0.0, 90.0, 0.0));
	struct FCase
	{
		uint8 Level;
		uint8 IndexMesh;
		const char* Expected;
	};
	// The cases share one wall and their order matters: the second and third expect the model left
	// by the first. Level 2 with kind 3 gives row (2 - 1) x 6 + 3 = 9; worked out the same way,
	// levels 3 and 0 would give 15 and -3.
	const FCase Cases[] = {
		{2, 3, "corner 90 SK_Row9"},
		// Past the table's twelve rows, and below its first: nothing changes.
		{3, 3, "corner 90 SK_Row9"},
		{0, 3, "corner 90 SK_Row9"},
		{1, 1, "end 90 SK_Row1"},
	};
	for (const FCase& Case : Cases)
	{
		Wall->level = Case.Level;
		Wall->indexMesh = Case.IndexMesh;
		Wall->UpdateMeshInfos();
		EXPECT_EQ(DescribeWall(Wall), Case.Expected) << int(Case.Level) << " " << int(Case.IndexMesh);
	}
	// Without a builder, nothing either.
	Wall->m_builder = nullptr;
	Wall->indexMesh = 2;
	Wall->UpdateMeshInfos();
	// The word "straight" comes from the indexMesh just set, while the model is still the one from
	// the last case: the update left the mesh alone.
	EXPECT_EQ(DescribeWall(Wall), "straight 90 SK_Row1");
}

TEST_F(FWallsModelTest, TheMeshesTableOfEachType)
{
	UDataTable* Towers = MakeTable<FWallsMeshesData>(TEXT("DT_TowersMeshes"));
	SetTable(TEXT("towersMeshesDT"), Towers);
	StartLevel();
	// The tables are compared by pointer, so the towers table needs no rows. Types without a
	// meshes table, and the two values that stand for no building, must give null.
	const std::pair<EBuildingType, UDataTable*> Cases[] = {
		{EBuildingType::Build_Tower, Towers},
		{EBuildingType::Build_Wall, WallsMeshes},
		{EBuildingType::Build_Nexus, NexusMeshes},
		{EBuildingType::Build_WorkBench, nullptr},
		{EBuildingType::Build_None, nullptr},
		{EBuildingType::Build_Unvalid, nullptr},
	};
	for (const auto& [Type, Expected] : Cases)
	{
		EXPECT_EQ(CallFor<UDataTable*>(TEXT("GetMeshesTableOf"), Type), Expected) << DescribeValue(Type);
	}
}

TEST_F(FWallsModelTest, PlacedWallsKeepTheirModelsNextToANewChainAndThroughAnUpgrade)
{
	OpenWithWall();
	StartChainAt(FVector2D(2.0, 2.0));
	DragTo(FVector2D(4.0, 4.0));
	LogStep("previews: " + DescribeModels());
	// The build action: the chain placed, the next chain started under the cursor.
	Call(TEXT("PlacePreviewedBuildings"));
	// The cursor is still over (4,4), so the next chain starts on the tile where the last one
	// ended. It has to follow the placing, which uses the finished chain.
	Call(TEXT("SetStartTile"));
	LogStep("placed: " + DescribePlaced());
	// The new chain's first preview shares (4,4) with a placed end and runs on along Y. If placed
	// walls counted as neighbours, or were modelled again, that end at 180 would change in the
	// second "placed" line.
	DragTo(FVector2D(4.0, 6.0));
	LogStep("next chain: " + DescribeModels());
	LogStep("placed: " + DescribePlaced());
	// The corner to level 2: the same kind and turn in the second level's block.
	Builder->buildingTarget = PlacedWalls()[2];
	// Entry 2 in placement order is the corner on (2,4). At level 2 its row is (2 - 1) x 4 + 3 =
	// 7, SK_Corner_2, and the other four walls must stay as they were.
	Builder->UpgradeBuilding();
	LogStep("upgraded: " + DescribePlaced());

	EXPECT_EVENT_LOG_OF(Steps, {
		"Step previews: end 90 SK_End_1, straight 90 SK_Straight_1, corner 0 SK_Corner_1, straight 0 SK_Straight_1, end 180 SK_End_1",
		"Step placed: (2,2) end 90 SK_End_1, (2,3) straight 90 SK_Straight_1, (2,4) corner 0 SK_Corner_1, (3,4) straight 0 SK_Straight_1, "
		"(4,4) end 180 SK_End_1",
		"Step next chain: end 90 SK_End_1, straight 90 SK_Straight_1, end -90 SK_End_1",
		"Step placed: (2,2) end 90 SK_End_1, (2,3) straight 90 SK_Straight_1, (2,4) corner 0 SK_Corner_1, (3,4) straight 0 SK_Straight_1, "
		"(4,4) end 180 SK_End_1",
		"Step upgraded: (2,2) end 90 SK_End_1, (2,3) straight 90 SK_Straight_1, (2,4) corner 0 SK_Corner_2, (3,4) straight 0 SK_Straight_1, "
		"(4,4) end 180 SK_End_1",
	});
	// Each placed wall shows the material of its model, not its preview's tinted instance.
	for (const ABuilding_Wall* Wall : PlacedWalls())
	{
		const UMaterialInterface* Look = Wall->smeshBuilding->GetMaterial(0);
		const UMaterialInstanceDynamic* Instance = Cast<UMaterialInstanceDynamic>(Look);
		const ABuilding_CPP* Preview = Builder->buildingPreviewList[0];
		EXPECT_NE(Look, Preview->smeshBuilding->GetMaterial(0));
		// A wall may wear the material itself or an instance of it, so an instance is compared
		// through its parent. Dropping the three characters of "SK_" turns SK_End_1 into M_End_1,
		// the material made along with that mesh.
		EXPECT_EQ(DescribeObject(Instance ? Instance->Parent.Get() : Look), "M_" + std::string(*Wall->smeshBuilding->GetSkeletalMeshAsset()->GetName()).substr(3));
	}
}

TEST_F(FWallsModelTest, APlacedWallTakesDamageFromAnotherTeamThroughItsHealth)
{
	OpenWithWall();
	StartChainAt(FVector2D(5.0, 5.0));
	Call(TEXT("PlacePreviewedBuildings"));
	ABuilding_Wall* Wall = PlacedWalls()[0];
	// Each attacker gets a class of its own that answers the damager interface with itself and the
	// given team, so the two differ in nothing but name and team.
	const auto MakeAttacker = [this](const TCHAR* Name, ETeam Team)
	{
		TContentClass<AActor> AttackerClass(Name);
		AttackerClass.Implements(UDamager::StaticClass())
			.Override(TEXT("GetDamagerActor"), [](AActor* Self) { return Self; })
			.Override(TEXT("GetDamagerTeam"), [Team](AActor*) { return Team; });
		return Spawn<AActor>(AttackerClass);
	};
	AActor* Raider = MakeAttacker(TEXT("BP_Raider"), ETeam::ENEMY);
	AActor* Guard = MakeAttacker(TEXT("BP_Guard"), ETeam::ALLY);
	UHealthComponent* Health = Wall->GetHealthComponent();
	// Recording starts before the first hit, so the ally's hit would be logged if it reached the
	// health component.
	Record(Health->OnDamageDelegate, "OnDamage");
	Record(Health->OnDeathDelegate, "OnDeath");
	LogStep(DescribeObject(IDamageable::Execute_GetDamageableActor(Wall)) + " of team " + DescribeValue(IDamageable::Execute_GetDamageableTeam(Wall)));
	IDamageable::Execute_ApplyDamage(Wall, TScriptInterface<IDamager>(Guard), 30.f);
	// The ally's 30 leaves no trace and this 30 brings the health to 70; had both counted, it
	// would be 40.
	IDamageable::Execute_ApplyDamage(Wall, TScriptInterface<IDamager>(Raider), 30.f);
	LogStep("health " + std::to_string(int(Health->GetHealth())));
	// More than the 70 left: the delegate reports the full 1000, and the death follows the damage
	// in the log.
	IDamageable::Execute_ApplyDamage(Wall, TScriptInterface<IDamager>(Raider), 1000.f);
	// Its tile is free again; the wall stands where it fell.
	LogStep(std::string("tile ") + DescribeValue(Grid->isTileOccupied[5 * 20 + 5]) + (IsValid(Wall) ? ", the wall stands" : ", the wall is gone"));

	EXPECT_EVENT_LOG_OF(StepsAndDelegates, {
		"Step BP_StoneWall_C_1 of team ALLY",
		"Delegate OnDamage(BP_Raider_C_0, 30)",
		"Step health 70",
		"Delegate OnDamage(BP_Raider_C_0, 1000)",
		"Delegate OnDeath()",
		"Step tile Build_None, the wall stands",
	});
}

TEST_F(FWallsModelTest, WithoutAWallsTableTheChainIsTurnedAndKeepsItsModelsQuietly)
{
	SetTable(TEXT("wallsMeshesDT"), nullptr);
	OpenWithWall();
	StartChainAt(FVector2D(2.0, 2.0));
	DragTo(FVector2D(2.0, 4.0));
	// Several still frames, because a warning raised on each update would then pile up in the log.
	Tick(3);
	LogStep(DescribeModels());

	// SK_Building is the mesh from the wall class's defaults. The yaws still follow the
	// neighbours, so turning a wall does not depend on finding a row.
	EXPECT_EVENT_LOG_OF(StepsAndWarnings, {
		"Step end 90 SK_Building, straight 90 SK_Building, end -90 SK_Building",
	});
}

TEST_F(FWallsModelTest, ThePreviewsKeepTheirTintAndAStillChainMakesNoObjects)
{
	// This gives 1000 stone, but adding the same key to the map again replaces the amount, which
	// leaves 2. At one stone a wall, the chain's third piece can't be paid for and turns red.
	OpenWithWall();
	// Stone for two walls: the third is refused.
	Player->InventoryComponent->resources.Add(EResources::Res_Stone, 2);
	StartChainAt(FVector2D(2.0, 2.0));
	DragTo(FVector2D(2.0, 4.0));
	LogStep(DescribeTints());
	// Counted once the chain has been laid and tinted, so what the ten frames add is the cost of
	// standing still. A tint instance made anew on each frame would show up here.
	const int32 ObjectsBefore = Headless::GetNumLiveObjects();
	Tick(10);
	LogStep("still: " + std::to_string(Headless::GetNumLiveObjects() - ObjectsBefore) + " objects made; " + DescribeTints());
	// The end piece becomes a corner and a new end is added: their models change under the tint.
	DragTo(FVector2D(3.0, 4.0));
	LogStep(DescribeModels());
	// The third piece's instance must now have M_Corner_1 as its parent and still be red: a new
	// model brings a new material, and the tint has to be put on it again. The added fourth piece
	// is beyond the stone as well.
	LogStep(DescribeTints());

	EXPECT_EVENT_LOG_OF(Steps, {
		"Step M_End_1 tinted (0, 1, 1) at 9/10, M_Straight_1 tinted (0, 1, 1) at 9/10, M_End_1 tinted (1, 0, 0) at 9/10",
		"Step still: 0 objects made; M_End_1 tinted (0, 1, 1) at 9/10, M_Straight_1 tinted (0, 1, 1) at 9/10, M_End_1 tinted (1, 0, 0) at 9/10",
		"Step end 90 SK_End_1, straight 90 SK_Straight_1, corner 0 SK_Corner_1, end 180 SK_End_1",
		"Step M_End_1 tinted (0, 1, 1) at 9/10, M_Straight_1 tinted (0, 1, 1) at 9/10, M_Corner_1 tinted (1, 0, 0) at 9/10, "
		"M_End_1 tinted (1, 0, 0) at 9/10",
	});
}
