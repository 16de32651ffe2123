#include "SampleDefences.h"

#include "SampleHealthBars.h"
#include "SampleLevel.h"

#include "BaseDefence/Builder.h"
#include "BaseDefence/BuildingHealthBar_CPP.h"
#include "BaseDefence/BuildingUIButton_CPP.h"
#include "BaseDefence/BuildingUI_CPP.h"
#include "BaseDefence/Building_Nexus.h"
#include "BaseDefence/Building_Tower.h"
#include "BaseDefence/Building_Workbench.h"
#include "BaseDefence/GameMode_Waves_CPP.h"
#include "BaseDefence/Grid_CPP.h"
#include "BaseDefence/Projectile_Arrow.h"
#include "BaseDefence/WorkBench_CPP.h"
#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/ArrowComponent.h"
#include "Components/BoxComponent.h"
#include "Components/Button.h"
#include "Components/CanvasPanel.h"
#include "Components/CanvasPanelSlot.h"
#include "Components/ProgressBar.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/WrapBox.h"
#include "Engine/DataTable.h"
#include "Engine/Engine.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "Headless/ContentClass.h"
#include "Interfaces/DamageInterface.h"
#include "Kismet/GameplayStatics.h"
#include "Player/HealthComponent.h"
#include "Player/InteractComponent.h"
#include "Player/MainCharacter.h"
#include "Player/Quintain_Dummy.h"
#include "Player/StatsComponent.h"
#include "TimerManager.h"

using QuillmoorSample::LogScript;

namespace
{
	constexpr float NexusHealth = 2000.f;
	constexpr float NexusArmor = 20.f;
	constexpr float TowerRange = 1000.f;
	constexpr float ArrowSpeed = 1000.f;
	constexpr float TowerDamage = 20.f;
	constexpr float ArrowLifeSpan = 3.f;
	constexpr float MenuSlideSpeed = 2.f;
	const FVector2D TowerTile(17.0, 17.0);
	const FVector2D WorkbenchTile(18.0, 12.0);
	const FVector2D FieldWorkbenchTile(18.0, 9.0);
	// From the tower, east of the grid.
	const FVector YardDummyOffset(700.0, 0.0, 100.0);
	// Where the player stands to use the workbench: within its range, away from the builder's own work.
	const FVector2D PlayerStandOffset(0.0, -750.0);

	UClass* TowerClass = nullptr;
	UClass* WorkbenchClass = nullptr;
	UClass* FieldWorkbenchClass = nullptr;
	UClass* HealthBarClass = nullptr;
	UClass* MenuClass = nullptr;
	UClass* DummyClass = nullptr;
	UBuildingUI_CPP* Menu = nullptr;

	template<typename T>
	T* FindFirst(const UObject* WorldContext, UClass* Class = T::StaticClass())
	{
		return Cast<T>(UGameplayStatics::GetActorOfClass(WorldContext, Class));
	}

	UStatsComponent* StatsOf(AActor* Actor)
	{
		return Cast<UStatsComponent>(Actor->GetDefaultSubobjectByName(TEXT("StatsComponent")));
	}

	FString NameOf(const UObject* Object)
	{
		return Object ? Object->GetName() : FString(TEXT("none"));
	}

	// ---- The tower and its arrow ------------------------------------------------------------------------------

	// Flies straight ahead; the tower gives it its team and damage.
	UClass* MakeArrowClass()
	{
		Headless::TContentClass<AProjectile_Arrow> Arrow(TEXT("BP_TowerArrow"));
		Arrow.Component<UBoxComponent>(TEXT("Collider"), [](UBoxComponent* Box)
			{
				Box->InitBoxExtent(FVector(20.0, 5.0, 5.0));
				Box->SetCollisionProfileName(TEXT("OverlapAllDynamic"), false);
			})
			.Defaults([](AProjectile_Arrow* Self) { Headless::SetPropertyValue<float>(Self, TEXT("LifeSpan"), ArrowLifeSpan); })
			.Override(TEXT("ReceiveTick"), [](AProjectile_Arrow* Self, float DeltaSeconds)
			{
				Self->SetActorLocation(Self->GetActorLocation() + Self->GetActorForwardVector() * double(ArrowSpeed * DeltaSeconds));
			});
		return Arrow;
	}

	// The nearest living damageable of the enemy team within the tower's range.
	AActor* FindNearestEnemy(const AActor* Tower)
	{
		AActor* Nearest = nullptr;
		double NearestDistance = TowerRange;
		for (AActor* Actor : Tower->GetWorld()->GetActors())
		{
			if (!IsValid(Actor) || !Actor->GetClass()->ImplementsInterface(UDamageable::StaticClass()) ||
				IDamageable::Execute_GetDamageableTeam(Actor) != ETeam::ENEMY)
			{
				continue;
			}
			UHealthComponent* Health = Actor->FindComponentByClass<UHealthComponent>();
			const double Distance = FVector::Dist(Actor->GetActorLocation(), Tower->GetActorLocation());
			if ((!Health || !Health->GetIsDead()) && Distance <= NearestDistance)
			{
				Nearest = Actor;
				NearestDistance = Distance;
			}
		}
		return Nearest;
	}

	// Once a second the spawn point turns to the nearest enemy and the tower shoots.
	void AimAndShoot(ABuilding_Tower* Tower)
	{
		// A preview on the builder's cursor and a fallen tower do not shoot.
		UHealthComponent* Health = Tower->GetHealthComponent();
		if (Tower->isPreview || (Health && Health->GetIsDead()))
		{
			return;
		}
		AActor* Target = FindNearestEnemy(Tower);
		USceneComponent* SpawnPoint = Cast<USceneComponent>(Tower->GetDefaultSubobjectByName(TEXT("ShootSpawnPoint")));
		if (!Target || !SpawnPoint)
		{
			return;
		}
		SpawnPoint->SetWorldRotation((Target->GetActorLocation() - SpawnPoint->GetComponentLocation()).Rotation());
		GEngine->AddOnScreenDebugMessage(-1, 2.f, FColor::White, FString::Printf(TEXT("%s shoots at %s"), *Tower->GetName(), *Target->GetName()));
		Tower->Shoot();
	}

	// Two rows per level in the towers meshes table, the body and the weapon base; the spawn point at the top.
	UClass* MakeTowerClass(UClass* ArrowClass)
	{
		Headless::TContentClass<ABuilding_Tower> Tower(TEXT("BP_DefenceTower"));
		Tower.Component<UArrowComponent>(TEXT("ShootSpawnPoint"), [](UArrowComponent* SpawnPoint)
			{
				SpawnPoint->SetRelativeLocation(FVector(0.0, 0.0, 100.0));
			}, TEXT("MeshRoot"))
			.Component<USkeletalMeshComponent>(TEXT("WeaponBase"), {}, TEXT("MeshRoot"))
			.Defaults([ArrowClass](ABuilding_Tower* Self)
			{
				Self->dataTableIndex = TEXT("Tower");
				Self->m_Type = EBuildingType::Build_Tower;
				Self->projectile = ArrowClass;
				Self->levelMax = 2;
				Self->meshesResLength = 2;
				Self->DamageAmount = TowerDamage;
				Headless::SetObjectProperty(Self, TEXT("smeshBaseWeapon"), Self->GetDefaultSubobjectByName(TEXT("WeaponBase")));
				StatsOf(Self)->SetMaxHealth(500.f);
			})
			.Override(TEXT("ReceiveBeginPlay"), [](ABuilding_Tower* Self)
			{
				// The model of the level it was placed at.
				Self->ChangeLevel(nullptr, Self->level);
				QuillmoorSample::BindHealthBar(Self);
				FTimerHandle Handle;
				Self->GetWorldTimerManager().SetTimer(Handle, FTimerDelegate::CreateWeakLambda(Self, [Self]() { AimAndShoot(Self); }), 1.f, true);
			})
			.Override(TEXT("ShowHealthBar"), [](ABuilding_Tower* Self, const TScriptInterface<IDamager>&, float) { QuillmoorSample::ShowHealthBar(Self); })
			.Override(TEXT("HideHealthBar"), [](ABuilding_Tower* Self) { QuillmoorSample::HideHealthBar(Self); });
		return Tower;
	}

	UDataTable* MakeTowersMeshesTable()
	{
		UDataTable* Table = NewObject<UDataTable>(nullptr, TEXT("DT_TowersMeshes"));
		Table->RowStruct = FWallsMeshesData::StaticStruct();
		for (int32 Level = 1; Level <= 2; ++Level)
		{
			for (const TCHAR* Part : {TEXT("Tower"), TEXT("TowerWeaponBase")})
			{
				FWallsMeshesData Row;
				Row.mesh = NewObject<USkeletalMesh>(nullptr, *FString::Printf(TEXT("SK_%s_%d"), Part, Level));
				// Over the tower's two by two tiles, so the cursor finds it.
				Headless::SetPhysicsBounds(Row.mesh, FBox(FVector(-50.0, -50.0, 0.0), FVector(150.0, 150.0, 300.0)));
				Table->AddRow(FName(*FString::Printf(TEXT("%s_%d"), Part, Level)), Row);
			}
		}
		return Table;
	}

	FString DescribeMeshes(ABuilding_Tower* Tower)
	{
		const USkeletalMeshComponent* WeaponBase = Cast<USkeletalMeshComponent>(Tower->GetDefaultSubobjectByName(TEXT("WeaponBase")));
		return FString::Printf(TEXT("%s on %s"), *NameOf(Tower->smeshBuilding->GetSkeletalMeshAsset()),
			*NameOf(WeaponBase ? WeaponBase->GetSkeletalMeshAsset() : nullptr));
	}

	// ---- Workbenches, the bar and the menu ----------------------------------------------------------------------

	UClass* MakeHealthBarClass()
	{
		Headless::TContentClass<UBuildingHealthBar_CPP> Bar(TEXT("WBP_WorkbenchHealthBar"));
		Bar.Layout([](UWidgetTree* Tree)
		{
			UCanvasPanel* Root = Tree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), TEXT("Root"));
			Tree->RootWidget = Root;
			Root->AddChildToCanvas(Tree->ConstructWidget<UProgressBar>(UProgressBar::StaticClass(), TEXT("progressBar")));
		});
		return Bar;
	}

	// The building list slides in from the left; its entries are the buildings, then the repair and destroy tools,
	// which only a workbench within range enables.
	UClass* MakeMenuClass()
	{
		Headless::TContentClass<UBuildingUIButton_CPP> Entry(TEXT("WBP_BuildingEntry"));
		Entry.Layout([](UWidgetTree* Tree)
		{
			UCanvasPanel* Root = Tree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), TEXT("Root"));
			Tree->RootWidget = Root;
			Root->AddChildToCanvas(Tree->ConstructWidget<UButton>(UButton::StaticClass(), TEXT("BuildingBt")));
		});
		UClass* EntryClass = Entry;
		Headless::TContentClass<UBuildingUI_CPP> MenuContent(TEXT("WBP_DefenceMenu"));
		MenuContent.Layout([EntryClass](UWidgetTree* Tree)
			{
				UCanvasPanel* Root = Tree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), TEXT("Root"));
				Tree->RootWidget = Root;
				UCanvasPanel* List = Tree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), TEXT("buildingListWidget"));
				// Off screen until it slides in.
				Root->AddChildToCanvas(List)->SetPosition(FVector2D(-400.0, 0.0));
				UWrapBox* Panel = Tree->ConstructWidget<UWrapBox>(UWrapBox::StaticClass(), TEXT("buttonsPanel"));
				List->AddChildToCanvas(Panel);
				const struct
				{
					const TCHAR* Name;
					EBuildingCategory Category;
				} Buildings[] = {{TEXT("Workbench"), EBuildingCategory::Build_Util}, {TEXT("Tower"), EBuildingCategory::Build_Def},
					{TEXT("Wall"), EBuildingCategory::Build_Def}};
				int32 Id = 0;
				for (const auto& Building : Buildings)
				{
					UBuildingUIButton_CPP* Button = Tree->ConstructWidget<UBuildingUIButton_CPP>(EntryClass, *FString::Printf(TEXT("%sEntry"), Building.Name));
					Button->InitButton(Building.Name, Id++, Building.Category, nullptr);
					Panel->AddChild(Button);
				}
				for (const TCHAR* Tool : {TEXT("RepairBt"), TEXT("DestroyBt"), TEXT("UpgradeBt")})
				{
					UButton* ToolButton = Tree->ConstructWidget<UButton>(UButton::StaticClass(), Tool);
					ToolButton->SetIsEnabled(false);
					Panel->AddChild(ToolButton);
				}
			})
			.Defaults([](UBuildingUI_CPP* Self)
			{
				Headless::SetPropertyValue<float>(Self, TEXT("openingSpeed"), MenuSlideSpeed);
				Headless::SetPropertyValue<float>(Self, TEXT("startX"), -400.f);
				Headless::SetPropertyValue<float>(Self, TEXT("endX"), 0.f);
			});
		return MenuContent;
	}

	FString DescribeMenu(const UBuildingUI_CPP* BuildingMenu)
	{
		FString Text;
		for (const UWidget* Child : BuildingMenu->buttonsPanel->GetAllChildren())
		{
			Text += FString::Printf(TEXT("%s%s %s%s"), Text.IsEmpty() ? TEXT("") : TEXT(", "), *Child->GetName(),
				Child->GetVisibility() == ESlateVisibility::Collapsed ? TEXT("collapsed") : TEXT("shown"),
				Child->GetIsEnabled() ? TEXT("") : TEXT(" disabled"));
		}
		return Text;
	}

	double ListX(const UBuildingUI_CPP* BuildingMenu)
	{
		const UCanvasPanelSlot* Slot = Cast<UCanvasPanelSlot>(BuildingMenu->buildingListWidget->Slot);
		return Slot ? Slot->GetPosition().X : 0.0;
	}

	// ---- Placing as the builder places ----------------------------------------------------------------------------

	// Spawned with the builder and level set before play begins, then its footprint taken on the grid and its
	// death bound to the release of its tiles.
	template<typename T>
	T* PlaceOnGrid(UWorld* World, UClass* Class, const FVector2D& Tile, const FVector2D& Size, TFunctionRef<void(T*)> BeforeBeginPlay)
	{
		ABuilder* Builder = FindFirst<ABuilder>(World);
		AGrid_CPP* Grid = FindFirst<AGrid_CPP>(World);
		const FTransform Transform(FVector(Grid->GetTileWorldPos(Tile)) + FVector(50.0, 50.0, 0.1));
		T* Building = World->SpawnActorDeferred<T>(Class, Transform);
		Building->m_builder = Builder;
		Building->level = 1;
		Building->isActive = true;
		BeforeBeginPlay(Building);
		Building->FinishSpawning(Transform);
		Building->size = Size;
		Building->m_Grid = Grid;
		Building->placedTilePosition.PosOnGrid = Tile;
		for (const int32 Index : Building->GetTilesIndexOfBuilding(Grid))
		{
			if (Grid->isTileOccupied.IsValidIndex(Index))
			{
				Grid->isTileOccupied[Index] = Building->m_Type;
			}
		}
		Building->BindOnDeathAction();
		return Building;
	}

	// ---- The script's steps --------------------------------------------------------------------------------------

	void PlaceTowerAndYardDummy(UWorld* World)
	{
		ABuilding_Tower* Tower = PlaceOnGrid<ABuilding_Tower>(World, TowerClass, TowerTile, FVector2D(2.0, 2.0), [](ABuilding_Tower*) {});
		AActor* Dummy = World->SpawnActor<AActor>(DummyClass, Tower->GetActorLocation() + YardDummyOffset, FRotator::ZeroRotator);
		LogScript(FString::Printf(TEXT("Script: the builder places %s (%s); a training dummy, %s, stands in its yard %.0f away"), *Tower->GetName(),
			*DescribeMeshes(Tower), *NameOf(Dummy), FVector::Dist(Tower->GetActorLocation(), Dummy ? Dummy->GetActorLocation() : FVector::ZeroVector)));
	}

	void OpenMenu(UWorld* World)
	{
		Menu->AddToViewport();
		Headless::SetPropertyValue<bool>(Menu, TEXT("isBuildingListOpened"), true);
		Headless::SetPropertyValue<bool>(Menu, TEXT("isBuildingListMoving"), true);
		LogScript(FString::Printf(TEXT("Script: the building list slides open from x %.0f; the menu shows %s"), ListX(Menu), *DescribeMenu(Menu)));
		if (ABuilder* Builder = FindFirst<ABuilder>(World); Builder && !Builder->building_UI)
		{
			Builder->building_UI = Menu;
		}
	}

	void PlaceFieldWorkbench(UWorld* World)
	{
		UBuildingHealthBar_CPP* Bar = CreateWidget<UBuildingHealthBar_CPP>(World, HealthBarClass);
		AWorkBench_CPP* Bench = PlaceOnGrid<AWorkBench_CPP>(World, FieldWorkbenchClass, FieldWorkbenchTile, FVector2D(1.0, 1.0),
			[Bar](AWorkBench_CPP* Self) { Self->healthBarWidget = Bar; });
		Bar->AddToViewport();
		// The training attacker's blow, as an enemy's would land.
		AActor* Attacker = nullptr;
		for (AActor* Actor : World->GetActors())
		{
			if (IsValid(Actor) && Actor->GetClass()->ImplementsInterface(UDamager::StaticClass()) && Actor->GetName().StartsWith(TEXT("BP_TrainingAttacker")))
			{
				Attacker = Actor;
			}
		}
		Bench->GetHealthComponent()->ApplyDamage(TScriptInterface<IDamager>(Attacker), 120.f);
		LogScript(FString::Printf(TEXT("Script: %s takes a blow from %s; its bar is at %.2f and %s"), *Bench->GetName(), *NameOf(Attacker),
			Bar->progressBar->GetPercent(), Bar->progressBar->GetVisibility() == ESlateVisibility::Visible ? TEXT("shown") : TEXT("hidden")));
	}

	void PlaceWorkbenchByThePlayer(UWorld* World, AMainCharacter* Player)
	{
		AGrid_CPP* Grid = FindFirst<AGrid_CPP>(World);
		const FVector BenchLocation = FVector(Grid->GetTileWorldPos(WorkbenchTile)) + FVector(50.0, 50.0, 0.1);
		Player->SetActorLocation(FVector(BenchLocation.X + PlayerStandOffset.X, BenchLocation.Y + PlayerStandOffset.Y, Player->GetActorLocation().Z));
		ABuilding_Workbench* Bench = PlaceOnGrid<ABuilding_Workbench>(World, WorkbenchClass, WorkbenchTile, FVector2D(1.0, 1.0), [](ABuilding_Workbench*) {});
		// What the builder does right after placing a workbench.
		Bench->OnBuildingSpawn();
		const ABuilder* Builder = FindFirst<ABuilder>(World);
		LogScript(FString::Printf(TEXT("Script: the player walks up to the workbench's tile; the builder places %s %.0f away; within range: %s; %s shows %s"),
			*Bench->GetName(), FVector::Dist(Bench->GetActorLocation(), Player->GetActorLocation()), Player->inWorkbenchRange ? TEXT("yes") : TEXT("no"),
			*NameOf(Builder ? Builder->building_UI.Get() : nullptr), Builder && Builder->building_UI ? *DescribeMenu(Builder->building_UI) : TEXT("nothing")));
	}

	void UseNexus(UWorld* World, AMainCharacter* Player)
	{
		ABuilding_Nexus* Nexus = FindFirst<ABuilding_Nexus>(World);
		const AGameMode_Waves_CPP* GameMode = Cast<AGameMode_Waves_CPP>(UGameplayStatics::GetGameMode(World));
		LogScript(FString::Printf(TEXT("Script: the game mode's Nexus is %s; press E at it (\"%s\")"), *NameOf(GameMode ? GameMode->nexus.Get() : nullptr),
			*IInteractable_CPP::Execute_GetInteractText(Nexus)));
		Player->InteractComponent->SetInteract(Nexus);
		Player->InteractComponent->Interact();
		LogScript(FString::Printf(TEXT("Script: the upgrade screen is %s"), Nexus->isInterfaceOpened ? TEXT("open") : TEXT("closed")));
	}
}

namespace QuillmoorSample
{
	void BuildSampleDefences(UWorld* World)
	{
		QuillmoorSample::MakeSampleHealthBars(World);
		if (ABuilding_Nexus* Nexus = FindFirst<ABuilding_Nexus>(World))
		{
			StatsOf(Nexus)->SetMaxHealth(NexusHealth);
			StatsOf(Nexus)->SetArmorAmount(NexusArmor);
		}
		if (const AQuintain_Dummy* Dummy = FindFirst<AQuintain_Dummy>(World))
		{
			DummyClass = Dummy->GetClass();
		}
		if (ABuilder* Builder = FindFirst<ABuilder>(World); Builder && !Builder->GetMeshesTableOf(EBuildingType::Build_Tower))
		{
			Headless::SetObjectProperty(Builder, TEXT("towersMeshesDT"), MakeTowersMeshesTable());
		}
		TowerClass = MakeTowerClass(MakeArrowClass());
		WorkbenchClass = Headless::TContentClass<ABuilding_Workbench>(TEXT("BP_SampleWorkbench"));
		Headless::TContentClass<AWorkBench_CPP> FieldWorkbench(TEXT("BP_FieldWorkbench"));
		FieldWorkbench.Defaults([](AWorkBench_CPP* Self) { StatsOf(Self)->SetMaxHealth(300.f); });
		FieldWorkbenchClass = FieldWorkbench;
		HealthBarClass = MakeHealthBarClass();
		MenuClass = MakeMenuClass();
		Menu = CreateWidget<UBuildingUI_CPP>(World, MenuClass);
		ABuilder* Builder = FindFirst<ABuilder>(World);
		if (!Builder)
		{
			return;
		}
		// The base's towers are these; the menu's entries choose the building, its upgrade tool opens upgrading.
		if (FBuildings_DT* TowerRow = Builder->GetBuildingDT() ? Builder->GetBuildingDT()->FindRow<FBuildings_DT>(TEXT("Tower"), TEXT("")) : nullptr)
		{
			TowerRow->BuildingActor = TowerClass;
		}
		Builder->building_UI = Menu;
		if (UButton* Upgrade = Cast<UButton>(Menu->WidgetTree->FindWidget(TEXT("UpgradeBt"))))
		{
			FScriptDelegate OpenUpgrading;
			OpenUpgrading.BindUFunction(Builder, TEXT("OpenUpgradeMode"));
			Upgrade->OnClicked.Add(OpenUpgrading);
		}
	}

	void ScriptDefencesFrame(UWorld* World, AMainCharacter* Player, const TFunctionRef<bool(double)>& At)
	{
		if (!TowerClass || !FindFirst<AGrid_CPP>(World) || !DummyClass)
		{
			return;
		}
		if (At(14.0))
		{
			PlaceTowerAndYardDummy(World);
		}
		if (At(14.2))
		{
			OpenMenu(World);
		}
		if (At(14.45))
		{
			LogScript(FString::Printf(TEXT("Script: the list is on its way, at x %.0f"), ListX(Menu)));
		}
		if (At(14.8))
		{
			LogScript(FString::Printf(TEXT("Script: the list stands at x %.0f; filter the menu to defences"), ListX(Menu)));
			Menu->SortBuildingButtons(EBuildingCategory::Build_Def);
			LogScript(FString::Printf(TEXT("Script: the menu shows %s"), *DescribeMenu(Menu)));
		}
		if (At(15.1))
		{
			Menu->ResetFilterBuildingButtons();
			LogScript(FString::Printf(TEXT("Script: filter reset; the menu shows %s"), *DescribeMenu(Menu)));
		}
		if (At(15.5))
		{
			PlaceFieldWorkbench(World);
		}
		AActor* Dummy = FindFirst<AActor>(World, DummyClass);
		if ((At(16.2) || At(19.2)) && Dummy)
		{
			LogScript(FString::Printf(TEXT("Script: %s is dragged aside while an arrow is on its way"), *Dummy->GetName()));
			Dummy->SetActorLocation(Dummy->GetActorLocation() + FVector(0.0, At(16.2) ? 200.0 : -200.0, 0.0));
		}
		if (At(16.5))
		{
			ABuilding_Tower* Tower = FindFirst<ABuilding_Tower>(World, TowerClass);
			const FString Before = DescribeMeshes(Tower);
			Tower->LevelUp(nullptr);
			LogScript(FString::Printf(TEXT("Script: the builder upgrades %s to level %d: %s becomes %s"), *Tower->GetName(), Tower->level, *Before, *DescribeMeshes(Tower)));
		}
		if (At(17.0))
		{
			PlaceWorkbenchByThePlayer(World, Player);
		}
		if (At(17.3))
		{
			UseNexus(World, Player);
		}
	}

	TArray<FString> DescribeSampleDefences(UWorld* World)
	{
		TArray<FString> Lines;
		if (ABuilding_Tower* Tower = TowerClass ? FindFirst<ABuilding_Tower>(World, TowerClass) : nullptr)
		{
			TArray<AActor*> Arrows;
			UGameplayStatics::GetAllActorsOfClass(World, AProjectile::StaticClass(), Arrows);
			Lines.Add(FString::Printf(TEXT("%s: level %d, %s, %d arrows in flight"), *Tower->GetName(), Tower->level, *DescribeMeshes(Tower), Arrows.Num()));
		}
		return Lines;
	}

	UClass* MakeSampleTowerClass()
	{
		return MakeTowerClass(MakeArrowClass());
	}
}
