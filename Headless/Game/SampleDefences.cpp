/*
 * Builds the tower with its arrow, the towers meshes table and the building menu, then wires them
 * into the level's builder and Nexus, which must be placed beforehand. At play each tower's
 * begin-play event starts a timer; every tick of it runs AimAndShoot, which takes a target from
 * FindNearestEnemy and fires, and the arrow then moves itself. BuildSampleDefences keeps the tower
 * class in TowerClass, by which DescribeSampleDefences later finds a tower to report.
 */
#include "SampleDefences.h"

#include "SampleHealthBars.h"

#include "BaseDefence/Builder.h"
#include "BaseDefence/BuildingUIButton_CPP.h"
#include "BaseDefence/BuildingUI_CPP.h"
#include "BaseDefence/Building_Nexus.h"
#include "BaseDefence/Building_Tower.h"
#include "BaseDefence/Projectile_Arrow.h"
#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/ArrowComponent.h"
#include "Components/BoxComponent.h"
#include "Components/Button.h"
#include "Components/CanvasPanel.h"
#include "Components/CanvasPanelSlot.h"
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
#include "Player/StatsComponent.h"
#include "TimerManager.h"

namespace
{
	constexpr float NexusHealth = 2000.f;
	constexpr float NexusArmor = 20.f;
	constexpr float TowerRange = 1000.f;
	constexpr float ArrowSpeed = 1000.f;
	constexpr float TowerDamage = 20.f;
	constexpr float ArrowLifeSpan = 3.f;
	constexpr float MenuSlideSpeed = 2.f;

	// Null until BuildSampleDefences has run; a further run replaces it.
	UClass* TowerClass = nullptr;

	// Gives null when the world holds no such actor. Class can narrow the search to one content
	// class while T still sets the type returned.
	template<typename T>
	T* FindFirst(const UObject* WorldContext, UClass* Class = T::StaticClass())
	{
		return Cast<T>(UGameplayStatics::GetActorOfClass(WorldContext, Class));
	}

	// Callers use the result at once, so the actor must have a component of exactly this name.
	UStatsComponent* StatsOf(AActor* Actor)
	{
		return Cast<UStatsComponent>(Actor->GetDefaultSubobjectByName(TEXT("StatsComponent")));
	}

	// Lets the summary print a missing mesh as "none" instead of reading through null.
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
				// Extents are half sizes, so the collider is 40 long and 10 wide and high.
				Box->InitBoxExtent(FVector(20.0, 5.0, 5.0));
				// The false skips the overlap update, which a component template outside any world
				// has no use for.
				Box->SetCollisionProfileName(TEXT("OverlapAllDynamic"), false);
			})
			.Defaults([](AProjectile_Arrow* Self) { Headless::SetPropertyValue<float>(Self, TEXT("LifeSpan"), ArrowLifeSpan); })
			.Override(TEXT("ReceiveTick"), [](AProjectile_Arrow* Self, float DeltaSeconds)
			{
				// Scaling by the frame time keeps the speed independent of the frame rate: a frame
				// of 0.02 seconds moves it 20 units. The move is not swept, and the direction is
				// not corrected towards the target. In the 3 seconds of ArrowLifeSpan it would
				// cover 3000 units, three times TowerRange.
				Self->SetActorLocation(Self->GetActorLocation() + Self->GetActorForwardVector() * double(ArrowSpeed * DeltaSeconds));
			});
		return Arrow;
	}

	// The nearest living damageable of the enemy team within the tower's range.
	AActor* FindNearestEnemy(const AActor* Tower)
	{
		AActor* Nearest = nullptr;
		// Starting at the range lets one comparison serve both as range check and as search for
		// the minimum. With enemies at 800, 1200 and 500, the first is taken, the second skipped
		// and the third replaces the first.
		double NearestDistance = TowerRange;
		for (AActor* Actor : Tower->GetWorld()->GetActors())
		{
			// The order counts: the interface call requires an object that implements the
			// interface, so the class is tested before the team is asked for.
			if (!IsValid(Actor) || !Actor->GetClass()->ImplementsInterface(UDamageable::StaticClass()) ||
				IDamageable::Execute_GetDamageableTeam(Actor) != ETeam::ENEMY)
			{
				continue;
			}
			// Out of reach or no nearer than the one found: its health need not be looked for (a raid puts hundreds
			// of enemies before each shot).
			const double Distance = FVector::Dist(Actor->GetActorLocation(), Tower->GetActorLocation());
			// An equal distance passes, so an enemy exactly 1000 away is in range, and of two
			// equally near the later one in the list wins.
			if (!(Distance <= NearestDistance))
			{
				continue;
			}
			UHealthComponent* Health = Actor->FindComponentByClass<UHealthComponent>();
			// An actor without a health component counts as living. A dead one leaves
			// NearestDistance alone, so it cannot hide a living enemy farther off.
			if (!Health || !Health->GetIsDead())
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
		// Tested at every shot because the timer keeps running after the tower falls. A tower
		// without a health component still shoots.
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
		// Only the spawn point turns, not the tower, and it must do so before Shoot. The aim is
		// the target's present position, with no lead for its movement.
		SpawnPoint->SetWorldRotation((Target->GetActorLocation() - SpawnPoint->GetComponentLocation()).Rotation());
		GEngine->AddOnScreenDebugMessage(-1, 2.f, FColor::White, FString::Printf(TEXT("%s shoots at %s"), *Tower->GetName(), *Target->GetName()));
		Tower->Shoot();
	}

	// Two rows per level in the towers meshes table, the body and the weapon base; the spawn point at the top.
	UClass* MakeTowerClass(UClass* ArrowClass)
	{
		// MeshRoot, the parent of both components, is not added here and so has to come from the
		// C++ tower class. The arrow class is a parameter because the defaults store it.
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
				// Both numbers follow MakeTowersMeshesTable, which has levels 1 and 2 with two
				// parts each; a higher maximum needs more rows there.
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
				// The first shot comes a second after play begins, then one each second. The weak
				// lambda does not run once the tower is gone, so the handle need not be kept to
				// stop it.
				Self->GetWorldTimerManager().SetTimer(Handle, FTimerDelegate::CreateWeakLambda(Self, [Self]() { AimAndShoot(Self); }), 1.f, true);
			})
			.Override(TEXT("ShowHealthBar"), [](ABuilding_Tower* Self, const TScriptInterface<IDamager>&, float) { QuillmoorSample::ShowHealthBar(Self); })
			.Override(TEXT("HideHealthBar"), [](ABuilding_Tower* Self) { QuillmoorSample::HideHealthBar(Self); });
		return Tower;
	}

	UDataTable* MakeTowersMeshesTable()
	{
		UDataTable* Table = NewObject<UDataTable>(nullptr, TEXT("DT_TowersMeshes"));
		// The table must know its row type before a row can be added.
		Table->RowStruct = FWallsMeshesData::StaticStruct();
		for (int32 Level = 1; Level <= 2; ++Level)
		{
			for (const TCHAR* Part : {TEXT("Tower"), TEXT("TowerWeaponBase")})
			{
				FWallsMeshesData Row;
				Row.mesh = NewObject<USkeletalMesh>(nullptr, *FString::Printf(TEXT("SK_%s_%d"), Part, Level));
				// Over the tower's two by two tiles, so the cursor finds it.
				Headless::SetPhysicsBounds(Row.mesh, FBox(FVector(-50.0, -50.0, 0.0), FVector(150.0, 150.0, 300.0)));
				// Gives the rows Tower_1, TowerWeaponBase_1, Tower_2 and TowerWeaponBase_2. The
				// table copies the row, so the local one may go out of scope.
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

	// ---- The menu ----------------------------------------------------------------------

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
		// Takes the plain class out of the builder object, so that the layout below captures only
		// a pointer.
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
					// Ids follow the order of the array: Workbench 0, Tower 1, Wall 2. Inserting a
					// building anywhere but at the end shifts the ids after it.
					Button->InitButton(Building.Name, Id++, Building.Category, nullptr);
					Panel->AddChild(Button);
				}
				for (const TCHAR* Tool : {TEXT("RepairBt"), TEXT("DestroyBt"), TEXT("UpgradeBt")})
				{
					UButton* ToolButton = Tree->ConstructWidget<UButton>(UButton::StaticClass(), Tool);
					// All three tools start disabled, the upgrade tool included, and nothing in
					// this file enables them.
					ToolButton->SetIsEnabled(false);
					Panel->AddChild(ToolButton);
				}
			})
			.Defaults([](UBuildingUI_CPP* Self)
			{
				Headless::SetPropertyValue<float>(Self, TEXT("openingSpeed"), MenuSlideSpeed);
				// Repeats the -400 at which the layout places the list, so the slide starts where
				// the list already is; change the two together.
				Headless::SetPropertyValue<float>(Self, TEXT("startX"), -400.f);
				Headless::SetPropertyValue<float>(Self, TEXT("endX"), 0.f);
			});
		return MenuContent;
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
		// A builder that already has a meshes table for towers keeps it.
		if (ABuilder* Builder = FindFirst<ABuilder>(World); Builder && !Builder->GetMeshesTableOf(EBuildingType::Build_Tower))
		{
			Headless::SetObjectProperty(Builder, TEXT("towersMeshesDT"), MakeTowersMeshesTable());
		}
		// Set before the return below, so the class is known even in a level without a builder.
		TowerClass = MakeTowerClass(MakeArrowClass());
		UBuildingUI_CPP* Menu = CreateWidget<UBuildingUI_CPP>(World, MakeMenuClass());
		ABuilder* Builder = FindFirst<ABuilder>(World);
		if (!Builder)
		{
			return;
		}
		// The base's towers are these; the menu's entries choose the building, its upgrade tool opens upgrading.
		if (FBuildings_DT* TowerRow = Builder->GetBuildingDT() ? Builder->GetBuildingDT()->FindRow<FBuildings_DT>(TEXT("Tower"), TEXT("")) : nullptr)
		{
			// FindRow points into the table itself, so this changes the builder's own row. Without
			// a table or a "Tower" row the step is skipped.
			TowerRow->BuildingActor = TowerClass;
		}
		Builder->building_UI = Menu;
		// Found by the name given in MakeMenuClass; if the two differ, the click is left unbound.
		if (UButton* Upgrade = Cast<UButton>(Menu->WidgetTree->FindWidget(TEXT("UpgradeBt"))))
		{
			FScriptDelegate OpenUpgrading;
			OpenUpgrading.BindUFunction(Builder, TEXT("OpenUpgradeMode"));
			Upgrade->OnClicked.Add(OpenUpgrading);
		}
	}

	TArray<FString> DescribeSampleDefences(UWorld* World)
	{
		TArray<FString> Lines;
		// Reports the first tower found only, and no line at all before the build or while no
		// tower stands. The arrow count takes in every projectile in the world, whichever tower
		// fired it.
		if (ABuilding_Tower* Tower = TowerClass ? FindFirst<ABuilding_Tower>(World, TowerClass) : nullptr)
		{
			TArray<AActor*> Arrows;
			UGameplayStatics::GetAllActorsOfClass(World, AProjectile::StaticClass(), Arrows);
			Lines.Add(FString::Printf(TEXT("%s: level %d, %s, %d arrows in flight"), *Tower->GetName(), Tower->level, *DescribeMeshes(Tower), Arrows.Num()));
		}
		return Lines;
	}

	// Leaves TowerClass untouched, so DescribeSampleDefences does not look for towers of this
	// class.
	UClass* MakeSampleTowerClass()
	{
		return MakeTowerClass(MakeArrowClass());
	}
}
