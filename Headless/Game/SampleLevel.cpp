/*
 * Builds a playable level in code: it derives content classes from native ones, attaches lambdas
 * for their defaults, widget layouts and named events, and spawns actors from them.
 * BuildSampleLevel comes first and stores the bag class in BagClass, which the player's defaults
 * read. LoginSamplePlayer then finds the placed player and hands it to a controller, which the
 * player's begin-play event needs in order to bind the interaction key. During play, delegates
 * bound by function name lead back into the lambdas, which print messages or call components. The
 * describing functions turn the resulting state into text without changing it.
 */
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
	// Written both to the character and to its statistics, so the two start out equal. Change it
	// here rather than at one of those places, or the speed after a sprint differs from the one
	// before it.
	constexpr float PlayerWalkSpeed = 600.f;
	constexpr float PlayerRespawnDelay = 2.f;
	constexpr int32 PlayerMaxWeight = 150;
	// How near the player must stand to gather a node, and how long a gathered node takes to grow back.
	constexpr float NodeReach = 120.f;
	constexpr float NodeRespawnTime = 20.f;
	// On the ground the tree and the rock each lie 250 units from here (150 across, 200 along),
	// beyond the NodeReach of 120, so the player has to walk before a node is offered.
	const FVector PlayerStart(0.0, 0.0, 100.0);
	const FVector TreeLocation(150.0, -200.0, 0.0);
	const FVector RockLocation(-150.0, -200.0, 0.0);
	const FVector BagLocation(-250.0, 100.0, 0.0);
	const FVector DummyLocation(0.0, -250.0, 100.0);

	UClass* MakeDeathScreenClass()
	{
		Headless::TContentClass<UPlayerDiedWidget> DeathScreen(TEXT("WBP_PlayerDied"));
		// The event is named by text, which the compiler cannot check against the native class.
		// The lambda takes the widget first, then the event's own parameters.
		DeathScreen.Override(TEXT("ResetRespawnTimerView_BP"), [](UPlayerDiedWidget*, float maxTimer)
		{
			// Key -1 adds a new message instead of replacing an earlier one. The format rounds to
			// whole seconds, so 2.0 reads as "2".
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
			// Widgets are created through the tree, which becomes their outer, and appear only if
			// they hang below RootWidget.
			UCanvasPanel* Root = Tree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), TEXT("Root"));
			Tree->RootWidget = Root;
			// The name equals the CurStackTxt member that DescribeInventoryScreen reads. UMG pairs
			// bound widgets with members by name, so keep the two alike here and in the layout
			// below.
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
		// Captures the class pointer by value rather than the Entry builder, which is a local of
		// this function, so the lambda does not depend on how long the builder lives.
		Inventory.Defaults([EntryClass](UInventoryUI_CPP* Self) { Self->resourcePickUp = EntryClass; });
		return Inventory;
	}

	// The bags that the player's inventory drops what it cannot carry in, and the level's own bag.
	UClass* BagClass = nullptr;
	// South of the base's grid, clear of the way the raids come.
	const FVector QuarryRocks[] = {FVector(-300.0, 1250.0, 0.0), FVector(0.0, 1250.0, 0.0), FVector(300.0, 1250.0, 0.0)};
	// The quarry nodes stand 300 apart in a row. Two reaches of 120 add up to 240, which leaves a
	// gap of 60 between neighbouring spheres, so their offers do not overlap.
	const FVector QuarryTree(600.0, 1250.0, 0.0);

	// A node offers itself to the player who walks into its reach, and grows back a while after it is gathered.
	UClass* MakeNodeClass(const TCHAR* Name, ETool Tool, EResources Resource, int32 Count)
	{
		// Defaults hold the node's data, begin play ties the sphere's overlaps to two functions
		// named by text, and those pass the node to the player's InteractComponent. Regrowth hangs
		// on the BP_PlayFX event, which starts the timer.
		Headless::TContentClass<AGatherable_CPP> Node(Name);
		Node.Defaults([Tool, Resource, Count](AGatherable_CPP* Self)
			{
				Self->requiredTool = Tool;
				// The assignment replaces whatever was listed before, so a node holds a single
				// kind: for BP_Tree that is Res_Acacia with a count of 6.
				Self->resources = {{Resource, Count}};
				Self->respawningTime = NodeRespawnTime;
				// InitSphereRadius sets the number without refreshing overlaps or rendering, which
				// suits defaults. A sphere already in play would need SetSphereRadius.
				Self->collider->InitSphereRadius(NodeReach);
			})
			.Override(TEXT("ReceiveBeginPlay"), [](AGatherable_CPP* Self)
			{
				// A script delegate stores an object and a function name, so the text must match
				// the Override below and the parameters must match the overlap event: six for the
				// begin event, four for the end event, which has no sweep flag or hit result.
				FScriptDelegate OnNear;
				OnNear.BindUFunction(Self, TEXT("OfferToPlayer"));
				Self->collider->OnComponentBeginOverlap.Add(OnNear);
				FScriptDelegate OnLeft;
				OnLeft.BindUFunction(Self, TEXT("WithdrawFromPlayer"));
				Self->collider->OnComponentEndOverlap.Add(OnLeft);
			})
			.Override(TEXT("OfferToPlayer"), [](AGatherable_CPP* Self, UPrimitiveComponent*, AActor* Other, UPrimitiveComponent*, int32, bool, const FHitResult&)
			{
				// Anything can enter the sphere. The cast gives null for whatever is not the
				// player's character, and such actors are ignored.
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
				// The local handle may go out of scope, as the timer manager keeps the timer; it
				// only means nobody can cancel it through the handle. The weak lambda is skipped
				// if the node is gone by then. The timer fires once, and respawningTime must stay
				// above zero, because SetTimer with a rate of zero or less sets no timer and the
				// node would stay gathered.
				FTimerHandle Handle;
				Self->GetWorldTimerManager().SetTimer(Handle, FTimerDelegate::CreateWeakLambda(Self, [Self]()
				{
					bool bActivate = true;
					// ProcessEvent takes a raw parameter block. The address of one bool serves as
					// the whole block, so this fits only a function whose sole parameter is a
					// bool.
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
		// The classes are made before the player's so that the lambdas below can capture finished
		// pointers.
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
				// BagClass is not captured but read when this lambda runs, so BuildSampleLevel has
				// to set it before it makes the player class.
				Self->InventoryComponent->resourceBag = BagClass;
				// A montage plays through an anim instance, so the mesh needs one even though the
				// plain base class adds no animation logic of its own.
				Self->GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
				Self->interactAnim = QuillmoorSample::MakeMontage(Self, TEXT("AM_Interact"), 0.5f);
				Self->gatherAnimAxe = QuillmoorSample::MakeMontage(Self, TEXT("AM_GatherAxe"), 1.5f);
				Self->gatherAnimPickaxe = QuillmoorSample::MakeMontage(Self, TEXT("AM_GatherPickaxe"), 1.2f);
				UCombatComponent* Combat = Self->GetCombatComponent();
				// Set through reflection: both the property's name and the type in the template
				// argument must agree with its declaration, and the compiler checks neither.
				Headless::SetPropertyValue<TSubclassOf<ABaseWeapon>>(Combat, TEXT("DefaultWeaponClass"), TSubclassOf<ABaseWeapon>(MaceClass));
				Headless::SetPropertyValue<FName>(Combat, TEXT("LeftHandSocket"), FName(TEXT("hand_l")));
				// The socket must bear the same name as LeftHandSocket above. Its offset is given
				// here since it is added in code.
				Headless::AddSocket(Self->GetMesh(), TEXT("hand_l"), FTransform(FVector(10.0, 25.0, 40.0)));
				// Trace queries and collision channels are numbered differently, so the channel
				// goes through the engine's conversion and not a plain cast.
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
				// Widgets are created at begin play because they need the running world. The HUD
				// goes on screen at once.
				Self->HUD_widget = CreateWidget<UHUD_Widget>(Self->GetWorld(), HudClass);
				Self->HUD_widget->AddToViewport();
				// Only created and handed to the health component; unlike the HUD, it is not added
				// to the viewport here.
				Self->GetHealthComponent()->m_PlayerDiedWidgetInstance = CreateWidget<UPlayerDiedWidget>(Self->GetWorld(), DeathScreenClass);
				UCombatComponent* Combat = Self->GetCombatComponent();
				// Each of these delegates names a function overridden further down. Renaming one
				// side alone breaks the link without a compile error.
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
				// The controller is there only if the player was possessed before begin play, as
				// LoginSamplePlayer arranges. Without one the key is left unbound and no message
				// says so.
				if (Controller && Controller->InputComponent)
				{
					Controller->InputComponent->BindAction(TEXT("Interaction"), IE_Pressed, Self->InteractComponent.Get(), &UInteractComponent::Interact)
						.bConsumeInput = false;
				}
			})
			.Override(TEXT("OnMaceMontageEnded"), [](AMainCharacter* Self, UAnimMontage* Montage, bool /*bInterrupted*/)
			{
				// The interrupted flag is not passed on, so a montage that was cut short is
				// reported just like one that ran out.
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
				// Damage may come without an attacker object, which reads as "nobody". The
				// temporary name strings live until the whole call ends, so their pointers stay
				// valid while the text is formatted.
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
		// A null actor gives null, which lets DescribeSampleLevel call this before it tests the
		// actor itself.
		return Actor ? Cast<UHealthComponent>(Actor->GetDefaultSubobjectByName(TEXT("HealthComponent"))) : nullptr;
	}

	void LogScript(const FString& Text)
	{
		// Builds the std::string straight from the TCHAR pointer, which compiles only where TCHAR
		// is char.
		Headless::FEventLog::Get().Add(Headless::EEventKind::Game, std::string(*Text));
	}

	void BuildSampleLevel(UWorld* World)
	{
		QuillmoorSample::RegisterSampleDiskAssets();
		// Must come before MakePlayerClass, whose defaults give this class to the inventory;
		// otherwise they could read the null it starts as.
		BagClass = Headless::TContentClass<AResourceBag_CPP>(TEXT("BP_ResourceBag"));
		UClass* TreeClass = MakeNodeClass(TEXT("BP_Tree"), ETool::Axe, EResources::Res_Acacia, 6);
		UClass* RockClass = MakeNodeClass(TEXT("BP_Rock"), ETool::Pickaxe, EResources::Res_Stone, 2);
		// The three quarry rocks hold 21 stone between them (3 times 7), against the 2 of the rock
		// near the start.
		UClass* QuarryRockClass = MakeNodeClass(TEXT("BP_QuarryRock"), ETool::Pickaxe, EResources::Res_Stone, 7);
		UClass* PlayerClass = MakePlayerClass();
		World->SpawnActor<AActor>(PlayerClass, PlayerStart, FRotator::ZeroRotator);
		World->SpawnActor<AActor>(QuillmoorSample::MakeDummyClass(), DummyLocation, FRotator::ZeroRotator);
		World->SpawnActor<AActor>(TreeClass, TreeLocation, FRotator::ZeroRotator);
		World->SpawnActor<AActor>(RockClass, RockLocation, FRotator::ZeroRotator);
		// The quarry by the base: what the defences are built from.
		for (const FVector& Location : QuarryRocks)
		{
			World->SpawnActor<AActor>(QuarryRockClass, Location, FRotator::ZeroRotator);
		}
		World->SpawnActor<AActor>(TreeClass, QuarryTree, FRotator::ZeroRotator);
		// Spawned by its native type, unlike the actors above, because its resources are filled in
		// next. That happens before the world begins play, so the bag has its 6 clay by its own
		// begin play.
		AResourceBag_CPP* Bag = World->SpawnActor<AResourceBag_CPP>(BagClass, BagLocation, FRotator::ZeroRotator);
		Bag->resources = {{EResources::Res_Clay, 6}};
		// The remaining parts are built once the player, nodes and bag are in the world, so they
		// can find them there.
		QuillmoorSample::BuildSampleBase(World);
		QuillmoorSample::BuildSampleBuilder(World);
		QuillmoorSample::BuildSampleDefences(World);
		QuillmoorSample::BuildSampleEnemies(World);
		QuillmoorSample::BuildSampleWalls(World);
		QuillmoorSample::BuildSampleFlow(World);
	}

	void LoginSamplePlayer(UWorld* World)
	{
		// The search also matches subclasses, which is how it finds the BP_Player instance. Before
		// BuildSampleLevel has run there is none, and Player is null.
		AMainCharacter* Player = Cast<AMainCharacter>(UGameplayStatics::GetActorOfClass(World, AMainCharacter::StaticClass()));
		Headless::LoginPlayer(World, AMainPlayerController::StaticClass(), Player);
	}

	// The inventory screen as the player sees it: each entry's kind and count text, then the weight text.
	FString DescribeInventoryScreen(const UInventoryComponent* Inventory)
	{
		// Inventory itself must not be null. A missing screen or box is expected and gives a fixed
		// text instead.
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
		// Each entry ends in a comma and a space, so the weight follows on directly: entries A 6
		// and B 2 read "A 6, B 2, weight" and then the weight text. An empty box gives the weight
		// part alone.
		return Text + TEXT("weight ") + Screen->WeightText->GetText().ToString();
	}

	TArray<FString> DescribeSampleLevel(UWorld* World)
	{
		TArray<FString> Lines;
		for (AActor* Actor : World->GetActors())
		{
			UHealthComponent* Health = GetHealth(Actor);
			if (!Actor || !Health)
			{
				// Skips actors without such a component, so they get no line of their own here.
				continue;
			}
			// Health keeps two decimals and the maximum none: 75.5 of 100 reads "health 75.50 of
			// 100", with ", dead" added when it applies.
			Lines.Add(FString::Printf(TEXT("%s: health %.2f of %.0f%s, at %s"), *Actor->GetName(), Health->GetHealth(), Health->GetMaxHealth(),
				Health->GetIsDead() ? TEXT(", dead") : TEXT(""), *Actor->GetActorLocation().ToString()));
		}
		// The base and the flow give one line each, hence Add; the builder and the defences give a
		// list, hence Append.
		Lines.Add(QuillmoorSample::DescribeSampleBase(World));
		Lines.Append(QuillmoorSample::DescribeSampleBuilder(World));
		Lines.Append(QuillmoorSample::DescribeSampleDefences(World));
		Lines.Add(QuillmoorSample::DescribeSampleFlow(World));
		return Lines;
	}
}
