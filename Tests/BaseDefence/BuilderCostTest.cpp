// The builder's costs, upgrades and destruction: the cost tests against the player's inventory, the previews'
// level, the upgrade of the building under the cursor for its cost and its destruction without refund.
#include "BuilderFixture.h"

#include "Player/StatsComponent.h"

using namespace Headless;
using namespace Headless::Testing;

namespace
{
	// Each set names the event kinds that a test compares with its expected log. Game brings the
	// Step lines that the tests write themselves; the other kinds bring the Delegate, Message and
	// BP lines.
	const std::initializer_list<EEventKind> GameAndDelegates = {EEventKind::Game, EEventKind::Delegate};
	const std::initializer_list<EEventKind> GameAndMessages = {EEventKind::Game, EEventKind::Message};
	const std::initializer_list<EEventKind> GameDelegatesAndMessages = {EEventKind::Game, EEventKind::Delegate, EEventKind::Message};
	const std::initializer_list<EEventKind> GameDelegatesAndEvents = {EEventKind::Game, EEventKind::Delegate, EEventKind::BlueprintEvent};

	// Adds to the fixture what the paying tests share: aiming at a building, setting the stock to
	// known amounts, and a one-line description of a building and the stock for the log.
	class FBuilderCostTest : public FBuilderFixture
	{
	protected:
		// Picks the building through the cursor, as the Destroy and Upgrade modes do.
		void TargetBuilding(ABuilding_CPP* Building, EBuildingMode Mode)
		{
			// A mode other than Destroy opens the upgrade mode. The mode is opened and the mouse
			// aimed before the frame runs, and the target is checked after it.
			Mode == EBuildingMode::Destroy ? Builder->OpenDestroyMode() : Builder->OpenUpgradeMode();
			AimMouseAt(Building->GetActorLocation());
			Tick();
			// A fatal assertion leaves only this helper: the calling test goes on even when the
			// wrong building was picked.
			ASSERT_EQ(Builder->buildingTarget, Building);
		}

		// Finds the component by its property name, so renaming that property breaks the lookup at
		// run time and not at compile time.
		static UStatsComponent* StatsOf(ABuilding_CPP* Building) { return Cast<UStatsComponent>(FindObjectProperty(Building, TEXT("Stats"))); }

		// The expected logs match this text word for word, so a change of wording or order here
		// means changing them too. Health is cut to a whole number.
		std::string Describe(ABuilding_CPP* Building)
		{
			// Also runs on a building that was just destroyed: its name and health are still read,
			// while IsValid already reports it as gone. It must therefore run before the object is
			// collected.
			UHealthComponent* Health = Building->GetHealthComponent();
			return std::string(*Building->GetName()) + " level " + std::to_string(Building->level) + " health " +
				std::to_string(int32(Health->GetHealth())) + (Health->GetIsDead() ? " dead" : "") + (IsValid(Building) ? "" : " gone") + " model " +
				DescribeObject(Building->smeshBuilding->GetSkeletalMeshAsset()) + ", stone " + std::to_string(Count(EResources::Res_Stone)) +
				" iron " + std::to_string(Count(EResources::Res_Iron)) + " gold " + std::to_string(Count(EResources::Res_Gold));
		}

		// Add replaces the count of a kind already present, so the amounts left out become zero:
		// Stock(10) also empties iron and gold. Kinds other than these three keep their counts.
		void Stock(int32 Stone, int32 Iron = 0, int32 Gold = 0)
		{
			Player->InventoryComponent->resources.Add(EResources::Res_Stone, Stone);
			Player->InventoryComponent->resources.Add(EResources::Res_Iron, Iron);
			Player->InventoryComponent->resources.Add(EResources::Res_Gold, Gold);
			UInventoryComponent* Inventory = Player->InventoryComponent;
			// Rebuilt from zero, because the counts were written past the inventory's own methods;
			// this also lets a test call Stock twice without adding the weights up.
			Inventory->totalWeight = 0;
			for (const TPair<EResources, int32>& Entry : Inventory->resources)
			{
				// FindRef gives zero for a kind without a weight, which then adds nothing.
				Inventory->totalWeight += Entry.Value * Inventory->resourcesWeigth.FindRef(Entry.Key);
			}
			Inventory->maxWeight = 100;
		}
	};

	// Derives from the plain fixture, so Stock and TargetBuilding are not available to its test.
	class FBuilderWithoutControllerTest : public FBuilderFixture
	{
	protected:
		void SetUp() override
		{
			// Set before the base SetUp runs, so that the fixture is built without the controller.
			bWithPlayerController = false;
			FBuilderFixture::SetUp();
		}
	};
}

TEST_F(FBuilderCostTest, TheCostTestsReadTheInventoryCountsTimesTheQuantity)
{
	// A zero entry and a kind the inventory does not keep.
	AddGameplayRow(TEXT("Wall_lvl_3"), {{EResources::Res_Gold, 0}, {EResources::Res_NONE, 5}}, 100.f);
	// The extra row is added first, so it is in place when the level starts.
	StartLevel();
	Stock(10);

	struct FCostCase
	{
		EBuildingType Type;
		uint8 Level;
		int32 Quantity;
		EBuildingReturnMessage Expected;
	};
	// With 10 stone, two level 1 towers are affordable and three are not. A level 2 tower needs 6
	// stone and 1 iron, and fails on the iron, which Stock set to zero. In the last case the
	// quantity 1 << 30 still fits an int32, but twice that is 2,147,483,648, one past the maximum.
	const FCostCase Cases[] = {
		{EBuildingType::Build_Tower, 1, 1, EBuildingReturnMessage::Valid},
		{EBuildingType::Build_Tower, 1, 2, EBuildingReturnMessage::Valid},
		{EBuildingType::Build_Tower, 1, 3, EBuildingReturnMessage::NotEnoughResources},
		{EBuildingType::Build_Tower, 2, 1, EBuildingReturnMessage::NotEnoughResources},
		{EBuildingType::Build_Nexus, 1, 1000, EBuildingReturnMessage::Valid},
		{EBuildingType::Build_Wall, 3, 1000, EBuildingReturnMessage::Valid},
		// No row: the cost cannot be tested.
		{EBuildingType::Build_Tower, 7, 1, EBuildingReturnMessage::Error},
		{EBuildingType::Build_None, 2, 1, EBuildingReturnMessage::Error},
		// A count times the quantity past 32 bits stays unaffordable.
		{EBuildingType::Build_Tower, 1, 1 << 30, EBuildingReturnMessage::NotEnoughResources},
	};
	for (const FCostCase& Case : Cases)
	{
		// The level is widened for the failure text, since a uint8 would be streamed as a
		// character.
		EXPECT_EQ(CallFor<EBuildingReturnMessage>(TEXT("HasEnoughResourcesFor"), Case.Type, Case.Level, Case.Quantity), Case.Expected)
			<< DescribeValue(Case.Type) << " " << int32(Case.Level) << " x" << Case.Quantity;
	}

	// A chain of three tower previews: the i-th is affordable when i + 1 towers are.
	for (int32 Index = 0; Index < 3; ++Index)
	{
		Builder->buildingPreviewList.Add(SpawnBuilding(TowerClass, Builder));
	}
	// Index 2 asks for three towers, the same amount refused in the table above. With three
	// previews, 3 lies past the end of the list and -1 before its start; both must answer false.
	const std::pair<int32, bool> ChainCases[] = {{0, true}, {1, true}, {2, false}, {3, false}, {-1, false}};
	for (const auto& [Index, bExpected] : ChainCases)
	{
		EXPECT_EQ(CallFor<bool>(TEXT("CheckIfEnoughResources"), Index), bExpected) << Index;
	}

	// Comes last, since the earlier checks need the player. One function reports Error for the
	// missing player, while the other can only answer false, as it does when resources are short.
	Builder->player = nullptr;
	EXPECT_EQ(CallFor<EBuildingReturnMessage>(TEXT("HasEnoughResourcesFor"), EBuildingType::Build_Tower, uint8(1), 1), EBuildingReturnMessage::Error);
	EXPECT_FALSE(CallFor<bool>(TEXT("CheckIfEnoughResources"), 0));
}

TEST_F(FBuilderWithoutControllerTest, WithoutAPlayerControllerNothingIsRefused)
{
	StartLevel();
	// With no stone held, a Valid answer below cannot come from the stock.
	Player->InventoryComponent->resources.Add(EResources::Res_Stone, 0);
	Builder->buildingPreviewList.Add(SpawnBuilding(TowerClass, Builder));

	EXPECT_EQ(CallFor<EBuildingReturnMessage>(TEXT("HasEnoughResourcesFor"), EBuildingType::Build_Tower, uint8(1), 1), EBuildingReturnMessage::Valid);
	EXPECT_TRUE(CallFor<bool>(TEXT("CheckIfEnoughResources"), 0));

	// Opening, a frame and closing trace nothing: the preview appears at the origin and stays there.
	Call(TEXT("ClearBuildingPreview"));
	// The preview added by hand was cleared just before, so the one created by this opening is the
	// only one to find.
	Builder->FlipFlopBuildingMode();
	Tick();
	EXPECT_EQ(OnlyPreview()->GetActorLocation(), FVector::ZeroVector);
	Builder->FlipFlopBuildingMode();
	EXPECT_EQ(Builder->buildingMode, EBuildingMode::None);
}

TEST_F(FBuilderCostTest, AChangedPreviewLevelShowsAndPricesThatLevelWhileNewPreviewsKeepTheirs)
{
	StartLevel();
	AimAtTile(FVector2D(2.0, 3.0));
	Builder->FlipFlopBuildingMode();
	// Hides the fixture class's own Describe within this test: it reports the preview, its price
	// and the builder's levelOfPreview instead of a building and the stock.
	const auto Describe = [this]()
	{
		const ABuilding_CPP* Preview = OnlyPreview();
		LogStep("level " + std::to_string(Preview->level) + " cost " + DescribeValue(Preview->ressources) + " model " +
			DescribeObject(Preview->smeshBuilding->GetSkeletalMeshAsset()) + ", levelOfPreview " + std::to_string(Builder->levelOfPreview));
	};
	// The workbench has no meshes table of its own.
	Builder->ChangeLevelPreview(2);
	// Without a table the request for level 2 has no effect: level, cost and model stay those of
	// level 1.
	Describe();
	Call(TEXT("ChangeBuildingType"), EBuildingType::Build_Tower);
	// Set after the switch to the tower and before the next level change, which needs the table to
	// find its model.
	SetTable(TEXT("towersMeshesDT"), NexusMeshes);
	Builder->ChangeLevelPreview(2);
	Describe();
	// Above the cap: the model stops at the last level, the price is asked for the level itself.
	Builder->ChangeLevelPreview(5);
	// The empty cost belongs to the absent row Tower_lvl_5, not to level 3, at which the preview
	// stopped.
	Describe();

	// The preview's level goes from 1 to 2 to 3 while levelOfPreview stays 1 throughout. The
	// message stands before the last step because the level change raises it.
	EXPECT_EVENT_LOG_OF(GameAndMessages, {
		"Step level 1 cost {Res_Acacia: 2} model SK_Building, levelOfPreview 1",
		"Step level 2 cost {Res_Stone: 6, Res_Iron: 1} model SK_Level2, levelOfPreview 1",
		"Message [Red 5s] Builder : no gameplay row Tower_lvl_5",
		"Step level 3 cost {} model SK_Level3, levelOfPreview 1",
	});
}

TEST_F(FBuilderCostTest, ATowerUpgradesForItsCostInOrderUntilItsLastLevel)
{
	StartLevel();
	ABuilding_CPP* Tower = PlaceBuilding(TowerClass, FVector2D(4.0, 4.0));
	// Exactly enough iron and more than enough stone for level 2, whose 6 stone and 1 iron leave 4
	// and 0.
	Stock(10, 1);
	TargetBuilding(Tower, EBuildingMode::Upgrade);
	// Recording starts after the tower was targeted, so the delegates raised by opening the mode
	// and aiming stay out of the log.
	RecordBuilder();
	Record(Player->InventoryComponent->OnAddResourceWeight, "inventoryWeight");
	LogStep(Describe(Tower));

	Builder->UpgradeBuilding();
	LogStep(Describe(Tower));
	// Level 3 costs 8 stone: 4 are left.
	Builder->UpgradeBuilding();
	// The refused upgrade raises no delegate and changes nothing, so this step repeats the one
	// before.
	LogStep(Describe(Tower));
	WavesMode->IgnoreResources = true;
	// Now level 3 is reached with the 4 stone untouched, and no inventoryWeight line appears
	// because nothing was paid.
	Builder->UpgradeBuilding();
	LogStep(Describe(Tower));
	// Level 3 is the last: even with resources ignored, this call leaves the tower unchanged and
	// raises nothing.
	Builder->UpgradeBuilding();
	LogStep(Describe(Tower));

	EXPECT_EVENT_LOG_OF(GameAndDelegates, {
		"Step BP_Tower_C_0 level 1 health 100 model SK_Building, stone 10 iron 1 gold 0",
		"Delegate onBuildingOpen()",
		"Delegate onBuildingUpgrade(Build_Tower)",
		"Delegate inventoryWeight(8, 100)",
		"Delegate onBuildingTargetChanged()",
		"Step BP_Tower_C_0 level 2 health 300 model SK_Level2, stone 4 iron 0 gold 0",
		"Step BP_Tower_C_0 level 2 health 300 model SK_Level2, stone 4 iron 0 gold 0",
		"Delegate onBuildingOpen()",
		"Delegate onBuildingUpgrade(Build_Tower)",
		"Delegate onBuildingTargetChanged()",
		"Step BP_Tower_C_0 level 3 health 450 model SK_Level3, stone 4 iron 0 gold 0",
		"Step BP_Tower_C_0 level 3 health 450 model SK_Level3, stone 4 iron 0 gold 0",
	});
}

TEST_F(FBuilderCostTest, TheNexusUpgradesButToALevelWithoutARowNothingHappens)
{
	UClass* NexusClass = MakePlacedClass(TEXT("BP_Nexus"), ABuilding_Nexus::StaticClass(), NAME_None, 3);
	StartLevel();
	ABuilding_CPP* Nexus = PlaceBuilding(NexusClass, FVector2D(5.0, 5.0));
	// The type is set by hand; the delegates and the row name Nexus_lvl_3 in the log show it in
	// use.
	Nexus->m_Type = EBuildingType::Build_Nexus;
	Stock(0, 0, 3);
	TargetBuilding(Nexus, EBuildingMode::Upgrade);
	RecordBuilder();

	Builder->UpgradeBuilding();
	LogStep(Describe(Nexus));
	// The first upgrade spent all 3 gold. This one finds no row for level 3, reports that, and
	// leaves level, health and model alone.
	Builder->UpgradeBuilding();
	LogStep(Describe(Nexus));
	// Without a game mode the test still holds and nothing is charged.
	Builder->gameMode = nullptr;
	// Only the level is turned back; health and model remain from the first upgrade. In the last
	// step it is therefore the level, back at 2, and the 3 gold still held that show an upgrade
	// without a charge.
	Nexus->level = 1;
	Stock(0, 0, 3);
	Builder->UpgradeBuilding();
	LogStep(Describe(Nexus));

	EXPECT_EVENT_LOG_OF(GameDelegatesAndMessages, {
		"Delegate onBuildingOpen()",
		"Delegate onBuildingUpgrade(Build_Nexus)",
		"Delegate onBuildingTargetChanged()",
		"Step BP_Nexus_C_0 level 2 health 2000 model SK_Level2, stone 0 iron 0 gold 0",
		"Message [Red 5s] Builder : no gameplay row Nexus_lvl_3",
		"Step BP_Nexus_C_0 level 2 health 2000 model SK_Level2, stone 0 iron 0 gold 0",
		"Delegate onBuildingOpen()",
		"Delegate onBuildingUpgrade(Build_Nexus)",
		"Delegate onBuildingTargetChanged()",
		"Step BP_Nexus_C_0 level 2 health 2000 model SK_Level2, stone 0 iron 0 gold 3",
	});
}

TEST_F(FBuilderCostTest, DestroyingKillsWhatItTargetsButTheNexusWithoutRefund)
{
	UClass* NexusClass = MakePlacedClass(TEXT("BP_Nexus"), ABuilding_Nexus::StaticClass(), NAME_None);
	UClass* DamageableClass = MakePlacedClass(TEXT("BP_Barricade"), ABuilding_Damageable_CPP::StaticClass(), TEXT("Wall"));
	StartLevel();
	Stock(10);
	ABuilding_CPP* Nexus = PlaceBuilding(NexusClass, FVector2D(5.0, 5.0));
	ABuilding_CPP* Wall = PlaceBuilding(WallClass, FVector2D(1.0, 1.0), FVector2D(1.0, 2.0));
	ABuilding_CPP* Barricade = PlaceBuilding(DamageableClass, FVector2D(8.0, 8.0));
	// Sturdier than one blow of the builder.
	ABuilding_CPP* Keep = PlaceBuilding(WallClass, FVector2D(3.0, 7.0));
	// The maximum goes first because SetMaxHealth also shifts health: from 100 of 100, setting
	// health first would end at 20000 + 19900 = 39900.
	StatsOf(Keep)->SetMaxHealth(20000.f);
	StatsOf(Keep)->SetHealth(20000.f);
	RecordBuilder();
	// Drops what the setup logged; recording itself goes on, so the target changes made inside the
	// loop are part of the expected log.
	ClearLog();

	for (ABuilding_CPP* Building : {Nexus, Wall, Barricade, Keep})
	{
		TargetBuilding(Building, EBuildingMode::Destroy);
		Builder->DestroyBuilding();
		// After a kill the target is None and the last target still names the building. The Nexus,
		// which survives, remains in both.
		LogStep(Describe(Building) + ", target " + DescribeObject(Builder->buildingTarget) + ", last " + DescribeObject(Builder->lastBuildingTarget));
	}
	// A dead wall stays under the cursor: it is not upgraded back to life.
	TargetBuilding(Wall, EBuildingMode::Upgrade);
	// The dead wall can still be targeted, but the log shows no onBuildingUpgrade, and it stays at
	// level 1 with health 0.
	Builder->UpgradeBuilding();
	LogStep(Describe(Wall));

	// The barricade is the one that leaves the world, with BP_Death raised before its end of play;
	// the two walls die without any event of their own.
	EXPECT_EVENT_LOG_OF(GameDelegatesAndEvents, {
		"Delegate onBuildingTargetChanged()",
		// The Nexus cannot be destroyed: nothing is raised.
		"Step BP_Nexus_C_0 level 1 health 100 model SK_Building, stone 10 iron 0 gold 0, target BP_Nexus_C_0, last BP_Nexus_C_0",
		"Delegate onBuildingTargetChanged()",
		"Delegate onBuildingDestroy()",
		// A plain building dies on its freed tiles and stays in the world.
		"Step BP_Wall_C_0 level 1 health 0 dead model SK_Building, stone 10 iron 0 gold 0, target None, last BP_Wall_C_0",
		"Delegate onBuildingTargetChanged()",
		"Delegate onBuildingDestroy()",
		"BP BP_Barricade_C_0.BP_Death()",
		"BP BP_Barricade_C_0.ReceiveEndPlay(Destroyed)",
		"BP BP_Barricade_C_0.ReceiveDestroyed()",
		"Step BP_Barricade_C_0 level 1 health 0 dead gone model SK_Building, stone 10 iron 0 gold 0, target None, last BP_Barricade_C_0",
		"Delegate onBuildingTargetChanged()",
		"Delegate onBuildingDestroy()",
		// More health than the blow: still killed.
		"Step BP_Wall_C_1 level 1 health 0 dead model SK_Building, stone 10 iron 0 gold 0, target None, last BP_Wall_C_1",
		"Delegate onUpgradeBuildOpen()",
		"Delegate onBuildingTargetChanged()",
		"Step BP_Wall_C_0 level 1 health 0 dead model SK_Building, stone 10 iron 0 gold 0",
	});
	// A tile's index is its first coordinate times 10 plus its second: the wall covers (1, 1) and
	// (1, 2), so 11 and 12, the keep at (3, 7) is 37 and the barricade at (8, 8) is 88. Each must
	// be free again, whether or not its building is still in the world.
	const std::vector<int> Tiles = Occupancy(Grid);
	EXPECT_EQ(Tiles[11], int(EBuildingType::Build_None));
	EXPECT_EQ(Tiles[12], int(EBuildingType::Build_None));
	EXPECT_EQ(Tiles[37], int(EBuildingType::Build_None));
	EXPECT_EQ(Tiles[88], int(EBuildingType::Build_None));
}
