#include "SampleWalls.h"

#include "SampleHealthBars.h"
#include "SampleLevel.h"

#include "BaseDefence/Builder.h"
#include "BaseDefence/BuildingTypes.h"
#include "BaseDefence/Building_Wall.h"
#include "BaseDefence/Grid_CPP.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/DataTable.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Headless/ContentClass.h"
#include "Headless/InputSimulation.h"
#include "Headless/Reflection.h"
#include "Interfaces/DamageInterface.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/Material.h"
#include "Player/InventoryComponent.h"
#include "Player/MainCharacter.h"
#include "Player/StatsComponent.h"
#include <tuple>

using QuillmoorSample::LogScript;

namespace
{
	const TCHAR* const Kinds[] = {TEXT("Post"), TEXT("End"), TEXT("Straight"), TEXT("Corner")};
	constexpr uint8 WallLevels = 2;
	constexpr float WallHealth = 300.f;
	// The chain's first tile, clear of the base's other buildings.
	const FVector2D ChainStart(2.0, 15.0);

	UClass* WallClass = nullptr;

	USkeletalMesh* MakeWallMesh(const FString& Name)
	{
		USkeletalMesh* Mesh = NewObject<USkeletalMesh>(nullptr, *Name);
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

	template<typename... TArgs>
	void CallBuilder(ABuilder* Builder, const TCHAR* Function, TArgs... Args)
	{
		std::tuple<std::decay_t<TArgs>...> Parms{Args...};
		Builder->ProcessEvent(Builder->FindFunction(FName(Function)), &Parms);
	}

	AGrid_CPP* FindGrid(UWorld* World) { return Cast<AGrid_CPP>(UGameplayStatics::GetActorOfClass(World, AGrid_CPP::StaticClass())); }

	void AimAtTile(UWorld* World, APlayerController* Controller, const FVector2D& Tile)
	{
		Headless::AimMouseAt(Controller, FVector(FindGrid(World)->GetTileWorldPos(Tile)));
	}

	FString DescribeTile(const FVector2D& Tile) { return FString::Printf(TEXT("(%d,%d)"), int32(Tile.X), int32(Tile.Y)); }

	// "end 90 SK_WallEnd_1": the wall's kind, the yaw of its mesh and its model.
	FString DescribeWall(const ABuilding_Wall* Wall)
	{
		const USkeletalMesh* Model = Wall->smeshBuilding->GetSkeletalMeshAsset();
		const TCHAR* Kind = Wall->indexMesh < UE_ARRAY_COUNT(Kinds) ? Kinds[Wall->indexMesh] : TEXT("?");
		return FString::Printf(TEXT("%s %d %s"), *FString(Kind).ToLower(), FMath::RoundToInt(Wall->smeshBuilding->GetComponentRotation().Yaw),
			Model ? *Model->GetName() : TEXT("none"));
	}

	FString DescribeWalls(const TArray<ABuilding_Wall*>& Walls)
	{
		FString Text;
		for (const ABuilding_Wall* Wall : Walls)
		{
			Text += (Text.IsEmpty() ? TEXT("") : TEXT(", ")) + DescribeTile(Wall->placedTilePosition.PosOnGrid) + TEXT(" ") + DescribeWall(Wall);
		}
		return Text.IsEmpty() ? FString(TEXT("none")) : Text;
	}

	TArray<ABuilding_Wall*> ChainOf(const ABuilder* Builder)
	{
		TArray<ABuilding_Wall*> Walls;
		for (ABuilding_CPP* Preview : Builder->buildingPreviewList)
		{
			if (ABuilding_Wall* Wall = Cast<ABuilding_Wall>(Preview))
			{
				Walls.Add(Wall);
			}
		}
		return Walls;
	}

	// The walls the builder placed, in placement order.
	TArray<ABuilding_Wall*> PlacedWalls(UWorld* World)
	{
		TArray<AActor*> Actors;
		UGameplayStatics::GetAllActorsOfClass(World, WallClass, Actors);
		TArray<ABuilding_Wall*> Walls;
		for (AActor* Actor : Actors)
		{
			ABuilding_Wall* Wall = Cast<ABuilding_Wall>(Actor);
			if (Wall && Wall->isActive)
			{
				Walls.Add(Wall);
			}
		}
		return Walls;
	}

	void LogChain(const ABuilder* Builder, const TCHAR* What)
	{
		LogScript(FString::Printf(TEXT("Script: %s, %s: %s"), What, *FString(Headless::DescribeValue(Builder->wallMode).c_str()),
			*DescribeWalls(ChainOf(Builder))));
	}

	// The cursor sweeps from the start tile: the chain grows along the column, turns a corner, and shrinks back.
	struct FSweepStep
	{
		double Time;
		FVector2D Target;
		const TCHAR* What;
	};
	const FSweepStep SweepSteps[] = {
		{29.17, {2.0, 18.0}, TEXT("along the column")},
		{29.23, {5.0, 18.0}, TEXT("round the corner")},
		{29.29, {3.0, 16.0}, TEXT("back towards the start")},
		{29.35, {4.0, 17.0}, TEXT("out again")},
	};

	// A key the build camera reads, pressed for one frame.
	void TapKey(APlayerController* Controller, const FKey& Key, double Time, const TFunctionRef<bool(double)>& At)
	{
		if (At(Time))
		{
			Headless::PressKey(Controller, Key);
		}
		if (At(Time + 0.02))
		{
			Headless::ReleaseKey(Controller, Key);
		}
	}
}

namespace QuillmoorSample
{
	void BuildSampleWalls(UWorld* World)
	{
		ABuilder* Builder = Cast<ABuilder>(UGameplayStatics::GetActorOfClass(World, ABuilder::StaticClass()));
		FBuildings_DT* WallRow = Builder && Builder->GetBuildingDT() ? Builder->GetBuildingDT()->FindRow<FBuildings_DT>(TEXT("Wall"), TEXT("")) : nullptr;
		if (!WallRow)
		{
			return;
		}
		UDataTable* Meshes = MakeWallsMeshesTable();
		Headless::SetObjectProperty(Builder, TEXT("wallsMeshesDT"), Meshes);
		// One tile each, so that a chain covers the tiles it is laid on.
		WallClass = MakeWallClass(Meshes->FindRow<FWallsMeshesData>(TEXT("WallPost_1"), TEXT(""))->mesh);
		WallRow->BuildingActor = WallClass;
		WallRow->m_Size = FVector2D(1.0, 1.0);
	}

	void ScriptWallsFrame(UWorld* World, AMainCharacter* Player, const TFunctionRef<bool(double)>& At)
	{
		ABuilder* Builder = Cast<ABuilder>(UGameplayStatics::GetActorOfClass(World, ABuilder::StaticClass()));
		APlayerController* Controller = World->GetFirstPlayerController();
		if (!Builder || !Controller || !WallClass)
		{
			return;
		}
		// Once the player is back from the last flight.
		if (At(29.05))
		{
			LogScript(TEXT("Script: the player loots 10 Stone; press B"));
			Player->InventoryComponent->AddResources({{EResources::Res_Stone, 10}});
			AimAtTile(World, Controller, ChainStart);
		}
		TapKey(Controller, EKeys::B, 29.05, At);
		if (At(29.09))
		{
			LogScript(TEXT("Script: choose the wall"));
			CallBuilder(Builder, TEXT("ChangeBuildingType"), EBuildingType::Build_Wall);
		}
		// The first build action of a chain only sets its start.
		if (At(29.12))
		{
			LogScript(FString::Printf(TEXT("Script: click (the chain starts on %s)"), *DescribeTile(Builder->tileTarget.PosOnGrid)));
		}
		TapKey(Controller, EKeys::LeftMouseButton, 29.12, At);
		for (const FSweepStep& Step : SweepSteps)
		{
			if (At(Step.Time))
			{
				AimAtTile(World, Controller, Step.Target);
			}
			if (At(Step.Time + 0.04))
			{
				LogChain(Builder, Step.What);
			}
		}
		for (int32 Change = 0; Change < 3; ++Change)
		{
			const double Time = 29.41 + 0.06 * Change;
			if (At(Time))
			{
				LogScript(TEXT("Script: press Left Ctrl (the wall layout)"));
			}
			TapKey(Controller, EKeys::LeftControl, Time, At);
			if (At(Time + 0.04))
			{
				LogChain(Builder, TEXT("next frame"));
			}
		}
		// Later build actions place the chain and start the next one under the cursor.
		if (At(29.59))
		{
			LogScript(TEXT("Script: click (the chain)"));
		}
		TapKey(Controller, EKeys::LeftMouseButton, 29.59, At);
		if (At(29.63))
		{
			LogScript(FString::Printf(TEXT("Script: walls placed: %s; the next chain starts on %s; the inventory holds Stone %d"),
				*DescribeWalls(PlacedWalls(World)), *DescribeTile(Builder->startTile.PosOnGrid),
				Player->InventoryComponent->resources.FindRef(EResources::Res_Stone)));
		}
		if (At(29.66))
		{
			LogScript(TEXT("Script: upgrade mode, aim at the corner"));
			Builder->OpenUpgradeMode();
			const TArray<ABuilding_Wall*> Walls = PlacedWalls(World);
			Headless::AimMouseAt(Controller, Walls.IsValidIndex(2) ? Walls[2]->GetActorLocation() : FVector::ZeroVector);
		}
		if (At(29.70))
		{
			const ABuilding_Wall* Target = Cast<ABuilding_Wall>(Builder->buildingTarget);
			LogScript(FString::Printf(TEXT("Script: click (upgrade %s)"), Target ? *DescribeWall(Target) : TEXT("nothing")));
		}
		TapKey(Controller, EKeys::LeftMouseButton, 29.70, At);
		if (At(29.74))
		{
			const TArray<ABuilding_Wall*> Walls = PlacedWalls(World);
			if (Walls.IsValidIndex(2))
			{
				LogScript(FString::Printf(TEXT("Script: at level %d: %s; press B"), Walls[2]->level, *DescribeWall(Walls[2])));
			}
		}
		TapKey(Controller, EKeys::B, 29.74, At);
	}
}
