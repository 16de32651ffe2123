#include "SampleLevel.h"

#include "SampleBase.h"
#include "SampleBuilder.h"
#include "SampleCamera.h"
#include "SampleCombat.h"
#include "SampleDefences.h"
#include "SampleEnemies.h"
#include "SampleWalls.h"
#include "SampleFlow.h"

#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequenceBase.h"
#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/CanvasPanel.h"
#include "Components/Image.h"
#include "Components/ProgressBar.h"
#include "Components/TextBlock.h"
#include "Components/WrapBox.h"
#include "Components/CapsuleComponent.h"
#include "Components/InputComponent.h"
#include "Components/SphereComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/Engine.h"
#include "Engine/EngineTypes.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Headless/ContentClass.h"
#include "Headless/EventLog.h"
#include "Headless/InputSimulation.h"
#include "Headless/WorldSetup.h"
#include "Interfaces/DamageInterface.h"
#include "Kismet/GameplayStatics.h"
#include "Player/BaseSkill.h"
#include "Player/BaseWeapon.h"
#include "Player/CombatComponent.h"
#include "Player/Gatherable_CPP.h"
#include "Player/HealthComponent.h"
#include "Player/InteractComponent.h"
#include "Player/HUD_Widget.h"
#include "Player/InventoryComponent.h"
#include "Player/InventoryUI_CPP.h"
#include "Player/MainCharacter.h"
#include "Player/MainPlayerController.h"
#include "Player/PlayerDiedWidget.h"
#include "Player/PlayerHealthComponent.h"
#include "Player/ResourceBag_CPP.h"
#include "Player/ResourcePickUpWidget.h"
#include "Player/StatsComponent.h"
#include "TimerManager.h"
#include "UObject/ScriptDelegates.h"

using QuillmoorSample::GetHealth;
using QuillmoorSample::LogScript;

namespace
{
	constexpr float PlayerWalkSpeed = 600.f;
	constexpr float PlayerRespawnDelay = 2.f;
	constexpr int32 PlayerMaxWeight = 150;
	// How near the player must stand to gather a node, and how long a gathered node takes to grow back.
	constexpr float NodeReach = 120.f;
	constexpr float NodeRespawnTime = 20.f;
	const FVector PlayerStart(0.0, 0.0, 100.0);
	const FVector WoodPileLocation(200.0, 300.0, 0.0);
	const FVector TreeLocation(150.0, -200.0, 0.0);
	const FVector RockLocation(-150.0, -200.0, 0.0);
	const FVector BagLocation(-250.0, 100.0, 0.0);
	const FVector DummyLocation(0.0, -250.0, 100.0);

	UClass* MakeDeathScreenClass()
	{
		Headless::TContentClass<UPlayerDiedWidget> DeathScreen(TEXT("WBP_PlayerDied"));
		DeathScreen.Override(TEXT("ResetRespawnTimerView_BP"), [](UPlayerDiedWidget*, float maxTimer)
		{
			GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Red, FString::Printf(TEXT("You died. Back in %.0f seconds"), maxTimer));
		});
		return DeathScreen;
	}

	UClass* MakeHudClass()
	{
		Headless::TContentClass<UHUD_Widget> Hud(TEXT("WBP_HUD"));
		Hud.Override(TEXT("ResetLifeBar_BP"), [](UHUD_Widget*)
		{
			GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Green, TEXT("Life bar full again"));
		});
		return Hud;
	}

	// The inventory screen: a wrap box of entries (a count and an icon each), the weight text and bar.
	UClass* MakeInventoryWidgetClass()
	{
		Headless::TContentClass<UResourcePickUpWidget> Entry(TEXT("WBP_ResourcePickUp"));
		Entry.Layout([](UWidgetTree* Tree)
		{
			UCanvasPanel* Root = Tree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), TEXT("Root"));
			Tree->RootWidget = Root;
			Root->AddChildToCanvas(Tree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), TEXT("CurStackTxt")));
			Root->AddChildToCanvas(Tree->ConstructWidget<UImage>(UImage::StaticClass(), TEXT("ItemIcon")));
		});
		Headless::TContentClass<UInventoryUI_CPP> Inventory(TEXT("WBP_Inventory"));
		Inventory.Layout([](UWidgetTree* Tree)
		{
			UCanvasPanel* Root = Tree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), TEXT("Root"));
			Tree->RootWidget = Root;
			Root->AddChildToCanvas(Tree->ConstructWidget<UWrapBox>(UWrapBox::StaticClass(), TEXT("InventoryBox")));
			Root->AddChildToCanvas(Tree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), TEXT("WeightText")));
			Root->AddChildToCanvas(Tree->ConstructWidget<UProgressBar>(UProgressBar::StaticClass(), TEXT("WeightBar")));
		});
		UClass* EntryClass = Entry;
		Inventory.Defaults([EntryClass](UInventoryUI_CPP* Self) { Self->resourcePickUp = EntryClass; });
		return Inventory;
	}

	// A source of resources for the script to gather from; the script finds it by its class.
	UClass* WoodPileClass = nullptr;

	UClass* MakeWoodPileClass()
	{
		Headless::TContentClass<AActor> WoodPile(TEXT("BP_WoodPile"));
		WoodPile.Component<USceneComponent>(TEXT("Root"));
		return WoodPile;
	}

	// The resource nodes and bags of the level; the script finds them by their classes.
	UClass* TreeClass = nullptr;
	UClass* RockClass = nullptr;
	UClass* BagClass = nullptr;
	UClass* QuarryRockClass = nullptr;
	// South of the base's grid, clear of the way the raids come.
	const FVector QuarryRocks[] = {FVector(-300.0, 1250.0, 0.0), FVector(0.0, 1250.0, 0.0), FVector(300.0, 1250.0, 0.0)};
	const FVector QuarryTree(600.0, 1250.0, 0.0);

	// A node offers itself to the player who walks into its reach, and grows back a while after it is gathered.
	UClass* MakeNodeClass(const TCHAR* Name, ETool Tool, EResources Resource, int32 Count)
	{
		Headless::TContentClass<AGatherable_CPP> Node(Name);
		Node.Defaults([Tool, Resource, Count](AGatherable_CPP* Self)
			{
				Self->requiredTool = Tool;
				Self->resources = {{Resource, Count}};
				Self->respawningTime = NodeRespawnTime;
				Self->collider->InitSphereRadius(NodeReach);
			})
			.Override(TEXT("ReceiveBeginPlay"), [](AGatherable_CPP* Self)
			{
				FScriptDelegate OnNear;
				OnNear.BindUFunction(Self, TEXT("OfferToPlayer"));
				Self->collider->OnComponentBeginOverlap.Add(OnNear);
				FScriptDelegate OnLeft;
				OnLeft.BindUFunction(Self, TEXT("WithdrawFromPlayer"));
				Self->collider->OnComponentEndOverlap.Add(OnLeft);
			})
			.Override(TEXT("OfferToPlayer"), [](AGatherable_CPP* Self, UPrimitiveComponent*, AActor* Other, UPrimitiveComponent*, int32, bool, const FHitResult&)
			{
				if (AMainCharacter* Player = Cast<AMainCharacter>(Other))
				{
					Player->InteractComponent->SetInteract(Self);
				}
			})
			.Override(TEXT("WithdrawFromPlayer"), [](AGatherable_CPP* Self, UPrimitiveComponent*, AActor* Other, UPrimitiveComponent*, int32)
			{
				if (AMainCharacter* Player = Cast<AMainCharacter>(Other))
				{
					Player->InteractComponent->BreakInteract(Self);
				}
			})
			.Override(TEXT("BP_PlayFX"), [](AGatherable_CPP* Self)
			{
				FTimerHandle Handle;
				Self->GetWorldTimerManager().SetTimer(Handle, FTimerDelegate::CreateWeakLambda(Self, [Self]()
				{
					bool bActivate = true;
					Self->ProcessEvent(Self->FindFunction(TEXT("SetGatherable")), &bActivate);
					GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Green, FString::Printf(TEXT("%s has grown back"), *Self->GetName()));
				}), Self->respawningTime, false);
			});
		return Node;
	}

	// The player as its Blueprint sets it up: the mace in the left hand, the ally team, the walk speed, the cursor
	// channel of the controller's cursor plane, the HUD and death screen, and the user interface's delegates.
	UClass* MakePlayerClass()
	{
		UClass* MaceClass = QuillmoorSample::MakeMaceClass();
		UClass* DeathScreenClass = MakeDeathScreenClass();
		UClass* HudClass = MakeHudClass();
		UClass* InventoryClass = MakeInventoryWidgetClass();
		Headless::TContentClass<AMainCharacter> Player(TEXT("BP_Player"));
		Player.Defaults([MaceClass, InventoryClass](AMainCharacter* Self)
			{
				// Placed for the first player, so no AI controller takes it first.
				Self->AutoPossessPlayer = EAutoReceiveInput::Player0;
				Self->InventoryComponent->maxWeight = PlayerMaxWeight;
				Self->InventoryComponent->inventory = InventoryClass;
				Self->InventoryComponent->resourceBag = BagClass;
				Self->GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
				Self->interactAnim = QuillmoorSample::MakeMontage(Self, TEXT("AM_Interact"), 0.5f);
				Self->gatherAnimAxe = QuillmoorSample::MakeMontage(Self, TEXT("AM_GatherAxe"), 1.5f);
				Self->gatherAnimPickaxe = QuillmoorSample::MakeMontage(Self, TEXT("AM_GatherPickaxe"), 1.2f);
				UCombatComponent* Combat = Self->GetCombatComponent();
				Headless::SetPropertyValue<TSubclassOf<ABaseWeapon>>(Combat, TEXT("DefaultWeaponClass"), TSubclassOf<ABaseWeapon>(MaceClass));
				Headless::SetPropertyValue<FName>(Combat, TEXT("LeftHandSocket"), FName(TEXT("hand_l")));
				Headless::AddSocket(Self->GetMesh(), TEXT("hand_l"), FTransform(FVector(10.0, 25.0, 40.0)));
				Headless::SetPropertyValue<TEnumAsByte<ETraceTypeQuery>>(Self, TEXT("MouseCursorHitChannel"),
					TEnumAsByte<ETraceTypeQuery>(UEngineTypes::ConvertToTraceType(ECC_GameTraceChannel1)));
				Self->GetHealthComponent()->SetTeam(ETeam::ALLY);
				Self->GetHealthComponent()->m_RespawnTimerMax = PlayerRespawnDelay;
				Self->MaxWalkSpeed = PlayerWalkSpeed;
				// The statistics' speed is what the sprint gives back when it ends.
				Self->StatsComponent->SetMaxSpeedCustom(PlayerWalkSpeed);
				// The character faces where it walks and where it strikes, not where the camera looks.
				Self->bUseControllerRotationYaw = false;
			})
			.Override(TEXT("ReceiveBeginPlay"), [DeathScreenClass, HudClass](AMainCharacter* Self)
			{
				Self->HUD_widget = CreateWidget<UHUD_Widget>(Self->GetWorld(), HudClass);
				Self->HUD_widget->AddToViewport();
				Self->GetHealthComponent()->m_PlayerDiedWidgetInstance = CreateWidget<UPlayerDiedWidget>(Self->GetWorld(), DeathScreenClass);
				UCombatComponent* Combat = Self->GetCombatComponent();
				FScriptDelegate OnAttack;
				OnAttack.BindUFunction(Self, TEXT("ShowAttack"));
				Combat->onAttackPerformed.Add(OnAttack);
				FScriptDelegate OnSkill;
				OnSkill.BindUFunction(Self, TEXT("ShowSkill"));
				Combat->onSkillPerformed.Add(OnSkill);
				FScriptDelegate OnHit;
				OnHit.BindUFunction(Self, TEXT("ShowDamage"));
				Self->GetHealthComponent()->OnDamageDelegate.Add(OnHit);
				FScriptDelegate OnInventory;
				OnInventory.BindUFunction(Self, TEXT("ShowInventory"));
				Self->InventoryComponent->OnInventoryOpen.Add(OnInventory);
				QuillmoorSample::BindMaceMontageEvents(Self);
				// The interaction key uses whatever the content offered the player last. On the controller, so it
				// outlives the build camera's possessions; it lets E through to the camera's rotation.
				APlayerController* Controller = Cast<APlayerController>(Self->GetController());
				if (Controller && Controller->InputComponent)
				{
					Controller->InputComponent->BindAction(TEXT("Interaction"), IE_Pressed, Self->InteractComponent.Get(), &UInteractComponent::Interact)
						.bConsumeInput = false;
				}
			})
			.Override(TEXT("OnMaceMontageEnded"), [](AMainCharacter* Self, UAnimMontage* Montage, bool /*bInterrupted*/)
			{
				QuillmoorSample::OnMaceMontageEnded(Self, Montage);
			})
			.Override(TEXT("ShowInventory"), [](AMainCharacter*, bool _isOpen)
			{
				// The inventory broadcasts its state before the toggle.
				GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::White, _isOpen ? TEXT("Inventory closed") : TEXT("Inventory opened"));
			})
			.Override(TEXT("ShowDamage"), [](AMainCharacter* Self, const TScriptInterface<IDamager>& Attacker, float Damage)
			{
				UPlayerHealthComponent* Health = Self->GetHealthComponent();
				GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Yellow, FString::Printf(TEXT("%s takes %.2f damage from %s, %.2f of %.0f left"),
					*Self->GetName(), Damage, Attacker.GetObject() ? *Attacker.GetObject()->GetName() : TEXT("nobody"),
					Health->GetHealth(), Health->GetMaxHealth()));
			})
			.Override(TEXT("ShowAttack"), [](AMainCharacter*)
			{
				GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::White, TEXT("Attack!"));
			})
			.Override(TEXT("ShowSkill"), [](AMainCharacter*, int32 index)
			{
				GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::White, FString::Printf(TEXT("Skill %d!"), index));
			})
			.Override(TEXT("BP_TutorialIsValidate"), [](AMainCharacter* Self)
			{
				GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Cyan, TEXT("Movement tutorial done"));
				QuillmoorSample::CompleteTutorialStep(Self->GetWorld(), TEXT("Moving"));
			});
		return Player;
	}
}

namespace QuillmoorSample
{
	UHealthComponent* GetHealth(AActor* Actor)
	{
		return Actor ? Cast<UHealthComponent>(Actor->GetDefaultSubobjectByName(TEXT("HealthComponent"))) : nullptr;
	}

	void LogScript(const FString& Text)
	{
		Headless::FEventLog::Get().Add(Headless::EEventKind::Game, std::string(*Text));
	}

	void BuildSampleLevel(UWorld* World)
	{
		QuillmoorSample::RegisterSampleDiskAssets();
		BagClass = Headless::TContentClass<AResourceBag_CPP>(TEXT("BP_ResourceBag"));
		TreeClass = MakeNodeClass(TEXT("BP_Tree"), ETool::Axe, EResources::Res_Acacia, 6);
		RockClass = MakeNodeClass(TEXT("BP_Rock"), ETool::Pickaxe, EResources::Res_Stone, 2);
		QuarryRockClass = MakeNodeClass(TEXT("BP_QuarryRock"), ETool::Pickaxe, EResources::Res_Stone, 7);
		UClass* PlayerClass = MakePlayerClass();
		World->SpawnActor<AActor>(PlayerClass, PlayerStart, FRotator::ZeroRotator);
		World->SpawnActor<AActor>(QuillmoorSample::MakeDummyClass(), DummyLocation, FRotator::ZeroRotator);
		WoodPileClass = MakeWoodPileClass();
		World->SpawnActor<AActor>(WoodPileClass, WoodPileLocation, FRotator::ZeroRotator);
		World->SpawnActor<AActor>(TreeClass, TreeLocation, FRotator::ZeroRotator);
		World->SpawnActor<AActor>(RockClass, RockLocation, FRotator::ZeroRotator);
		// The quarry by the base: what the defences are built from.
		for (const FVector& Location : QuarryRocks)
		{
			World->SpawnActor<AActor>(QuarryRockClass, Location, FRotator::ZeroRotator);
		}
		World->SpawnActor<AActor>(TreeClass, QuarryTree, FRotator::ZeroRotator);
		AResourceBag_CPP* Bag = World->SpawnActor<AResourceBag_CPP>(BagClass, BagLocation, FRotator::ZeroRotator);
		Bag->resources = {{EResources::Res_Clay, 6}};
		QuillmoorSample::BuildSampleBase(World);
		QuillmoorSample::BuildSampleBuilder(World);
		QuillmoorSample::BuildSampleDefences(World);
		QuillmoorSample::BuildSampleEnemies(World);
		QuillmoorSample::BuildSampleWalls(World);
		QuillmoorSample::BuildSampleFlow(World);
	}

	void LoginSamplePlayer(UWorld* World)
	{
		AMainCharacter* Player = Cast<AMainCharacter>(UGameplayStatics::GetActorOfClass(World, AMainCharacter::StaticClass()));
		Headless::LoginPlayer(World, AMainPlayerController::StaticClass(), Player);
	}

	// The controller that the script or the random player presses keys on, and the character it drives.
	static bool FindDrivenPlayer(UWorld* World, APlayerController*& OutController, AMainCharacter*& OutPlayer)
	{
		OutController = World->GetFirstPlayerController();
		OutPlayer = Cast<AMainCharacter>(UGameplayStatics::GetActorOfClass(World, AMainCharacter::StaticClass()));
		return OutController && OutPlayer;
	}

	// The inventory screen as the player sees it: each entry's kind and count text, then the weight text.
	FString DescribeInventoryScreen(const UInventoryComponent* Inventory)
	{
		const UInventoryUI_CPP* Screen = Inventory->inventoryWidget;
		if (!Screen || !Screen->InventoryBox)
		{
			return TEXT("no inventory screen");
		}
		FString Text;
		for (UWidget* Child : Screen->InventoryBox->GetAllChildren())
		{
			if (const UResourcePickUpWidget* Entry = Cast<UResourcePickUpWidget>(Child))
			{
				Text += FString::Printf(TEXT("%s %s, "), *FString(Headless::DescribeValue(Entry->eResource)), *Entry->CurStackTxt->GetText().ToString());
			}
		}
		return Text + TEXT("weight ") + Screen->WeightText->GetText().ToString();
	}

	// The scripted gathering: one kind that fits, one that overflows, several at once, then the inventory opened
	// and closed, and what its screen shows once the announcements are through.
	static void ScriptInventoryFrame(UWorld* World, APlayerController* Controller, AMainCharacter* Player, const TFunctionRef<bool(double)>& At)
	{
		UInventoryComponent* Inventory = Player->InventoryComponent;
		AActor* WoodPile = UGameplayStatics::GetActorOfClass(World, WoodPileClass);
		if (At(2.1))
		{
			LogScript(TEXT("Script: gather 6 Acacia from the wood pile"));
			Inventory->AddResourcesOrSpawnBag({{EResources::Res_Acacia, 6}}, WoodPile);
		}
		if (At(2.4))
		{
			LogScript(TEXT("Script: gather 10 Stone from the wood pile (more than the 20 the player can carry)"));
			Inventory->AddResourcesOrSpawnBag({{EResources::Res_Stone, 10}}, WoodPile);
		}
		if (At(2.7))
		{
			LogScript(TEXT("Script: loot 2 Iron and 3 Clay at once"));
			Inventory->AddResourcesOrSpawnBag({{EResources::Res_Iron, 2}, {EResources::Res_Clay, 3}}, WoodPile);
		}
		if (At(3.0) || At(3.3))
		{
			LogScript(TEXT("Script: press I (inventory)"));
			Headless::PressKey(Controller, EKeys::I);
		}
		if (At(3.1) || At(3.4))
		{
			Headless::ReleaseKey(Controller, EKeys::I);
		}
		if (At(3.9))
		{
			LogScript(FString::Printf(TEXT("Script: the inventory screen shows %s; the inventory holds a weight of %d of %d"),
				*DescribeInventoryScreen(Inventory), Inventory->totalWeight, Inventory->maxWeight));
		}
	}

	// As the content does: the actor in front of the player becomes current, and the interaction key uses it.
	static void InteractWith(AMainCharacter* Player, AActor* Actor)
	{
		Player->InteractComponent->SetInteract(Actor);
		Player->InteractComponent->Interact();
	}

	// The scripted gathering from the level's nodes: the tree to completion, the rock cancelled by a key, then the
	// placed bag picked up with a nearly full inventory, so part of it stays in the bag.
	static void ScriptGatheringFrame(UWorld* World, APlayerController* Controller, AMainCharacter* Player, const TFunctionRef<bool(double)>& At)
	{
		UInventoryComponent* Inventory = Player->InventoryComponent;
		if (At(6.3))
		{
			LogScript(TEXT("Script: spend 5 Stone, 2 Iron and 3 Clay"));
			Inventory->RemoveResources({{EResources::Res_Stone, 5}, {EResources::Res_Iron, 2}, {EResources::Res_Clay, 3}});
		}
		if (At(6.5))
		{
			LogScript(FString::Printf(TEXT("Script: carrying %d of %d, press E at the tree (6 Acacia, axe)"), Inventory->totalWeight, Inventory->maxWeight));
			InteractWith(Player, UGameplayStatics::GetActorOfClass(World, TreeClass));
		}
		if (At(8.5))
		{
			AGatherable_CPP* Tree = Cast<AGatherable_CPP>(UGameplayStatics::GetActorOfClass(World, TreeClass));
			LogScript(FString::Printf(TEXT("Script: the tree is %s; carrying %d of %d; press E at the rock (2 Stone, pickaxe)"),
				Tree->mesh->IsVisible() ? TEXT("still there") : TEXT("gathered and hidden"), Inventory->totalWeight, Inventory->maxWeight));
			InteractWith(Player, UGameplayStatics::GetActorOfClass(World, RockClass));
		}
		if (At(9.0))
		{
			LogScript(TEXT("Script: press Z before the rock is gathered"));
			Headless::PressKey(Controller, EKeys::Z);
		}
		if (At(9.1))
		{
			Headless::ReleaseKey(Controller, EKeys::Z);
		}
		if (At(10.0))
		{
			AGatherable_CPP* Rock = Cast<AGatherable_CPP>(UGameplayStatics::GetActorOfClass(World, RockClass));
			LogScript(FString::Printf(TEXT("Script: the rock is %s; carrying %d of %d; press E at the bag (6 Clay)"),
				Rock->IsGathering() ? TEXT("still being gathered") : TEXT("left as it was"), Inventory->totalWeight, Inventory->maxWeight));
			InteractWith(Player, UGameplayStatics::GetActorOfClass(World, BagClass));
		}
		if (At(10.5))
		{
			const AResourceBag_CPP* Bag = Cast<AResourceBag_CPP>(UGameplayStatics::GetActorOfClass(World, BagClass));
			LogScript(FString::Printf(TEXT("Script: carrying %d of %d; the bag keeps %d Clay"), Inventory->totalWeight, Inventory->maxWeight,
				Bag ? Bag->resources.FindRef(EResources::Res_Clay) : 0));
		}
	}

	void ScriptSampleFrame(UWorld* World, double Time, double DeltaSeconds)
	{
		APlayerController* Controller = nullptr;
		AMainCharacter* Player = nullptr;
		if (!FindDrivenPlayer(World, Controller, Player))
		{
			return;
		}
		// Each step happens once, on the first frame at or after its time.
		auto At = [Time, DeltaSeconds](double StepTime) { return Time <= StepTime && StepTime < Time + DeltaSeconds; };
		if (At(0.25))
		{
			LogScript(TEXT("Script: hold W (forward)"));
			Headless::PressKey(Controller, EKeys::W);
		}
		if (At(0.75))
		{
			LogScript(TEXT("Script: release W, hold D (right)"));
			Headless::ReleaseKey(Controller, EKeys::W);
			Headless::PressKey(Controller, EKeys::D);
		}
		if (At(1.25))
		{
			LogScript(FString::Printf(TEXT("Script: release D; the player stands at %s"), *Player->GetActorLocation().ToString()));
			Headless::ReleaseKey(Controller, EKeys::D);
			const float FeetZ = Player->GetActorLocation().Z - Player->GetCapsuleComponent()->GetUnscaledCapsuleHalfHeight();
			Headless::AimMouseAt(Controller, FVector(Player->GetActorLocation().X + 300.0, Player->GetActorLocation().Y + 400.0, FeetZ));
			LogScript(TEXT("Script: aim the mouse 300 ahead and 400 to the right"));
		}
		if (At(1.5))
		{
			LogScript(FString::Printf(TEXT("Script: the cursor direction is %s; press attack"), *Player->CursorDirection.ToString()));
			Headless::PressKey(Controller, EKeys::LeftMouseButton);
		}
		if (At(1.75))
		{
			LogScript(TEXT("Script: release attack, press skill 0"));
			Headless::ReleaseKey(Controller, EKeys::LeftMouseButton);
			Headless::PressKey(Controller, EKeys::One);
		}
		if (At(2.0))
		{
			LogScript(TEXT("Script: release skill 0; wait for the attacker"));
			Headless::ReleaseKey(Controller, EKeys::One);
		}
		ScriptInventoryFrame(World, Controller, Player, At);
		ScriptGatheringFrame(World, Controller, Player, At);
		QuillmoorSample::ScriptTrainingFrame(World, Controller, Player, UGameplayStatics::GetActorOfClass(World, RockClass), At);
		QuillmoorSample::ScriptBaseFrame(World, At);
		QuillmoorSample::ScriptBuilderFrame(World, Player, At);
		QuillmoorSample::ScriptCameraFrame(World, At);
		QuillmoorSample::ScriptDefencesFrame(World, Player, At);
		QuillmoorSample::ScriptEnemiesFrame(World, Player, At);
		QuillmoorSample::ScriptWallsFrame(World, Player, At);
	}

	TArray<FString> DescribeSampleLevel(UWorld* World)
	{
		TArray<FString> Lines;
		for (AActor* Actor : World->GetActors())
		{
			UHealthComponent* Health = GetHealth(Actor);
			if (!Actor || !Health)
			{
				continue;
			}
			Lines.Add(FString::Printf(TEXT("%s: health %.2f of %.0f%s, at %s"), *Actor->GetName(), Health->GetHealth(), Health->GetMaxHealth(),
				Health->GetIsDead() ? TEXT(", dead") : TEXT(""), *Actor->GetActorLocation().ToString()));
		}
		Lines.Add(QuillmoorSample::DescribeSampleBase(World));
		Lines.Append(QuillmoorSample::DescribeSampleBuilder(World));
		Lines.Append(QuillmoorSample::DescribeSampleDefences(World));
		Lines.Add(QuillmoorSample::DescribeSampleFlow(World));
		return Lines;
	}
}
