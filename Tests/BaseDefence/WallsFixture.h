// The builder's level with the content's walls: a 20 x 20 grid, a wall class of four models per level for two
// levels, the walls meshes table (post, end, straight, corner for level 1, then for level 2) with a material per
// model, and the player in workbench range with stone for long chains. The cursor drives the chain as the build
// camera would; the camera's build action is the builder's SetStartTile and PlacePreviewedBuildings.
#pragma once

#include "BuilderFixture.h"

#include "BaseDefence/Building_Wall.h"
#include "Materials/MaterialInstanceDynamic.h"

namespace Headless::Testing
{
	class FWallsFixture : public FBuilderFixture
	{
	protected:
		static constexpr uint8 ModelsPerLevel = 4;
		inline static const char* const KindNames[] = {"post", "end", "straight", "corner"};

		void SetUp() override
		{
			FBuilderFixture::SetUp();
			// Room for the long chains; the grid lays its tiles out from these sizes when play begins.
			Grid->gridSize = FVector2D(20.0, 20.0);
			Headless::SetMeshBounds(Grid->gridMesh, FBox(FVector(-1000.0, -1000.0, -0.5), FVector(1000.0, 1000.0, 0.5)));
			StoneWallClass = MakeWallClass();
			BuildingDT->FindRow<FBuildings_DT>(TEXT("Wall"), TEXT(""))->BuildingActor = StoneWallClass;
			WallsMeshes = MakeWallsMeshes(TEXT("DT_WallsMeshes"), {TEXT("Post"), TEXT("End"), TEXT("Straight"), TEXT("Corner")}, 2);
			SetTable(TEXT("wallsMeshesDT"), WallsMeshes);
		}

		// With bLogBeginPlay, each wall's BeginPlay logs where it stands and whether its builder was set before.
		UClass* MakeWallClass(bool bLogBeginPlay = false)
		{
			USkeletalMesh* Mesh = PreviewMesh;
			TContentClass<ABuilding_CPP> WallClassOfContent(TEXT("BP_StoneWall"), ABuilding_Wall::StaticClass());
			if (bLogBeginPlay)
			{
				WallClassOfContent.Override(TEXT("ReceiveBeginPlay"), [](ABuilding_CPP* Self)
				{
					LogStep(std::string(*Self->GetName()) + " begins play at " + std::string(*Self->GetActorLocation().ToString()) +
						(Self->m_builder ? " with its builder" : " without a builder"));
				});
			}
			WallClassOfContent.Defaults([Mesh](ABuilding_CPP* Self)
			{
				Self->dataTableIndex = TEXT("Wall");
				Self->levelMax = 2;
				Self->meshesResLength = ModelsPerLevel;
				Self->smeshBuilding->SetSkeletalMesh(Mesh);
			});
			return WallClassOfContent;
		}

		// Rows "<Kind>_<Level>", each with its mesh SK_<Kind>_<Level> and material M_<Kind>_<Level>.
		UDataTable* MakeWallsMeshes(const TCHAR* Name, std::initializer_list<const TCHAR*> Kinds, int32 Levels)
		{
			UDataTable* Table = MakeTable<FWallsMeshesData>(Name);
			for (int32 Level = 1; Level <= Levels; ++Level)
			{
				for (const TCHAR* Kind : Kinds)
				{
					const FString Suffix = FString::Printf(TEXT("%s_%d"), Kind, Level);
					FWallsMeshesData Row;
					Row.mesh = MakeSkeletalMesh(*(TEXT("SK_") + Suffix));
					UMaterial* Material = NewObject<UMaterial>(nullptr, *(TEXT("M_") + Suffix));
					AddScalarParameter(Material, TEXT("PreviewOpacity"), 1.f);
					AddVectorParameter(Material, TEXT("PreviewColor"), FLinearColor(1.f, 1.f, 1.f));
					AddScalarParameter(Material, TEXT("IsPreview"), 1.f);
					Row.mat = Material;
					Table->AddRow(FName(*Suffix), Row);
				}
			}
			return Table;
		}

		// Building mode open with the wall chosen, so no start tile yet; the cursor over Cursor.
		void OpenWithWall(const FVector2D& Cursor = FVector2D(0.0, 0.0))
		{
			StartLevel();
			Player->InventoryComponent->resources.Add(EResources::Res_Stone, 1000);
			Player->inWorkbenchRange = true;
			AimAtTile(Cursor);
			Builder->FlipFlopBuildingMode();
			Call(TEXT("ChangeBuildingType"), EBuildingType::Build_Wall);
		}

		// The first build action of a chain: on the tile under the cursor.
		void StartChainAt(const FVector2D& Tile)
		{
			DragTo(Tile);
			Call(TEXT("SetStartTile"));
		}

		void DragTo(const FVector2D& Tile)
		{
			AimAtTile(Tile);
			Tick();
		}

		// A new chain, as choosing the wall again starts one, in a layout.
		void LayChain(EWallPlacementMode Mode, const FVector2D& Start, const FVector2D& Target)
		{
			Call(TEXT("ChangeBuildingType"), EBuildingType::Build_Wall);
			Builder->wallMode = Mode;
			StartChainAt(Start);
			DragTo(Target);
		}

		static std::string DescribeTile(const FVector2D& Tile)
		{
			std::string Text = "(";
			Text += std::to_string(int(Tile.X));
			Text += ',';
			Text += std::to_string(int(Tile.Y));
			Text += ')';
			return Text;
		}

		// "(2,2) (2,3) ...": each preview's tile.
		std::string DescribeChain() const
		{
			std::string Text;
			for (const ABuilding_CPP* Preview : Builder->buildingPreviewList)
			{
				if (!Text.empty())
				{
					Text += ' ';
				}
				Text += DescribeTile(Preview->placedTilePosition.PosOnGrid);
			}
			return Text;
		}

		// "end 90 SK_End_1": a wall's kind, the yaw of its mesh in the world and its model.
		static std::string DescribeWall(const ABuilding_CPP* Building)
		{
			const ABuilding_Wall* Wall = Cast<ABuilding_Wall>(Building);
			const USkeletalMesh* Model = Wall->smeshBuilding->GetSkeletalMeshAsset();
			const std::string Kind = Wall->indexMesh < ModelsPerLevel ? KindNames[Wall->indexMesh] : std::to_string(Wall->indexMesh);
			return Kind + " " + std::to_string(FMath::RoundToInt(Wall->smeshBuilding->GetComponentRotation().Yaw)) + " " +
				(Model ? std::string(*Model->GetName()) : std::string("none"));
		}

		std::string DescribeModels() const
		{
			std::string Text;
			for (const ABuilding_CPP* Preview : Builder->buildingPreviewList)
			{
				Text += (Text.empty() ? "" : ", ") + DescribeWall(Preview);
			}
			return Text;
		}

		// The walls the builder placed, in placement order.
		TArray<ABuilding_Wall*> PlacedWalls() const
		{
			TArray<ABuilding_Wall*> Walls;
			for (AActor* Actor : World->GetActors())
			{
				ABuilding_Wall* Wall = Cast<ABuilding_Wall>(Actor);
				if (IsValid(Wall) && Wall->isActive)
				{
					Walls.Add(Wall);
				}
			}
			return Walls;
		}

		UClass* StoneWallClass = nullptr;
		UDataTable* WallsMeshes = nullptr;
	};
}
