/*
 * Builds the tutorial, portal, level script and game mode classes in code, with lambdas as their
 * script events, and places the first three in the world. Control then runs through broadcasts:
 * handlers are bound by function name at begin play and answer when the inventory, builder, raids
 * or portal subsystem fires. The tutorial's handlers end in CompleteTutorialStep, which moves one
 * step at a time through the table's rows. Victory and defeat go into one record shared by the
 * whole process, which BuildSampleFlow clears for each level.
 */
#include "SampleFlow.h"

#include "SampleLevel.h"

#include "BaseDefence/Brackenfell_GI.h"
#include "BaseDefence/Builder.h"
#include "BaseDefence/Defeat_Widget.h"
#include "BaseDefence/GameMode_Waves_CPP.h"
#include "BaseDefence/PortalCommon_DA.h"
#include "BaseDefence/Portal_CPP.h"
#include "BaseDefence/Portal_SubSystem.h"
#include "BaseDefence/Raids_Subsystem.h"
#include "BaseDefence/Tutorial.h"
#include "BaseDefence/Tutorial_DT.h"
#include "Blueprint/UserWidget.h"
#include "Engine/DataTable.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Headless/ContentClass.h"
#include "Headless/Reflection.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/Material.h"
#include "Player/InventoryComponent.h"
#include "Player/MainCharacter.h"
#include "UObject/ScriptDelegates.h"

using QuillmoorSample::LogScript;

namespace
{
	// The level's raids come quicker than the game's two minutes, so a short run sees one.
	constexpr float SampleTimeBetweenRaids = 60.f;
	// A raid's second wave follows its first before the first is beaten.
	constexpr float SampleTimeBetweenWaves = 10.f;
	const FVector PortalLocation(-600.0, 600.0, 0.0);

	// The one writable record. It lives as long as the process, not the world, so a result can
	// still be read after its world is gone; GetSampleOutcome hands it out as const.
	QuillmoorSample::FSampleOutcome& MutableOutcome()
	{
		static QuillmoorSample::FSampleOutcome Outcome;
		return Outcome;
	}

	// Counts every call but keeps the result and time of the first alone: a win followed by a loss
	// leaves Wins 1, Losses 1 and Outcome Won, so a game that ended twice shows in the counts.
	void RecordOutcome(const UObject* WorldContext, QuillmoorSample::ESampleOutcome Outcome)
	{
		QuillmoorSample::FSampleOutcome& Recorded = MutableOutcome();
		(Outcome == QuillmoorSample::ESampleOutcome::Won ? Recorded.Wins : Recorded.Losses)++;
		if (Recorded.Outcome == QuillmoorSample::ESampleOutcome::None)
		{
			Recorded.Outcome = Outcome;
			Recorded.Time = WorldContext->GetWorld()->GetTimeSeconds();
		}
	}

	// A template because the broadcasts differ in delegate type. The function is looked up by
	// name, so the text must match the handler's Override name; the compiler can't catch a
	// mismatch.
	template<typename TDelegate>
	void Bind(TDelegate& Delegate, UObject* Object, const TCHAR* Function)
	{
		FScriptDelegate Binding;
		Binding.BindUFunction(Object, FName(Function));
		Delegate.Add(Binding);
	}

	// Gives null when the context, its world or its game instance is missing. The raid handlers
	// use the result unchecked, since they are bound only after this has found the subsystem.
	URaids_Subsystem* FindRaids(const UObject* WorldContext)
	{
		const UWorld* World = WorldContext ? WorldContext->GetWorld() : nullptr;
		const UGameInstance* GameInstance = World ? World->GetGameInstance() : nullptr;
		return GameInstance ? GameInstance->GetSubsystem<URaids_Subsystem>() : nullptr;
	}

	// The order of the AddStep calls is the order of play, as CountTutorialArray indexes the row
	// names. The names are also keys: the tutorial's handlers pass Gathering and EnterBuildingMode
	// as text, so a rename must be made in both places.
	UDataTable* MakeTutorialTable()
	{
		UDataTable* Table = NewObject<UDataTable>(nullptr, TEXT("DT_Tutorial"));
		Table->RowStruct = FTutorial_DT::StaticStruct();
		const auto AddStep = [Table](const TCHAR* Name, const TCHAR* Side, const TCHAR* Text)
		{
			FTutorial_DT Row;
			Row.SideWindow = Side;
			Row.ExplainTxt = FText::FromString(Text);
			Table->AddRow(FName(Name), Row);
		};
		AddStep(TEXT("Moving"), TEXT("Left"), TEXT("Walk with W, A, S and D"));
		AddStep(TEXT("Gathering"), TEXT("Right"), TEXT("Gather resources from a tree, a rock or a pile"));
		AddStep(TEXT("EnterBuildingMode"), TEXT("Left"), TEXT("Press B to open building mode"));
		return Table;
	}

	// The tutorial's content: the first window at play, then each step's window as the step before is done; its
	// gathering and building steps listen to the player's inventory and the builder.
	UClass* MakeTutorialClass()
	{
		UDataTable* Steps = MakeTutorialTable();
		Headless::TContentClass<ATutorial> Tutorial(TEXT("BP_Tutorial"));
		Tutorial.Defaults([Steps](ATutorial* Self) { Self->ActionToDoDT = Steps; })
			.Override(TEXT("ReceiveBeginPlay"), [](ATutorial* Self)
			{
				// Without a player this binding is skipped and the first window still opens, but
				// gathering then no longer completes its step.
				if (AMainCharacter* Player = Cast<AMainCharacter>(UGameplayStatics::GetActorOfClass(Self, AMainCharacter::StaticClass())))
				{
					Bind(Player->InventoryComponent->OnAddResource, Self, TEXT("OnResourceAdded"));
				}
				if (ABuilder* Builder = Cast<ABuilder>(UGameplayStatics::GetActorOfClass(Self, ABuilder::StaticClass())))
				{
					Bind(Builder->onBuildingOpen, Self, TEXT("OnBuildingModeOpened"));
				}
				const TArray<FName> Rows = Self->ActionToDoDT->GetRowNames();
				const FTutorial_DT* First = Rows.Num() > 0 ? Self->ActionToDoDT->FindRow<FTutorial_DT>(Rows[0], TEXT("tutorial")) : nullptr;
				if (First)
				{
					Self->OpenWidgetTuto(Rows[0], First->SideWindow);
				}
			})
			.Override(TEXT("BP_OpenWidgetTuto"), [](ATutorial* Self, FName rowName, const FString& side)
			{
				const FTutorial_DT* Row = Self->ActionToDoDT->FindRow<FTutorial_DT>(rowName, TEXT("tutorial window"));
				if (Row)
				{
					GEngine->AddOnScreenDebugMessage(-1, 10.f, FColor::Cyan, FString::Printf(TEXT("Tutorial (%s): %s"), *side, *Row->ExplainTxt.ToString()));
				}
			})
			.Override(TEXT("BP_CloseOldWidgetTuto"), [](ATutorial*, FName, const FString&) {})
			.Override(TEXT("OnResourceAdded"), [](ATutorial* Self, EResources, int32)
			{
				// Runs on every broadcast of a gained resource, not just the first;
				// CompleteTutorialStep ignores those that come before or after the step is
				// current.
				QuillmoorSample::CompleteTutorialStep(Self->GetWorld(), TEXT("Gathering"));
			})
			.Override(TEXT("OnBuildingModeOpened"), [](ATutorial* Self)
			{
				QuillmoorSample::CompleteTutorialStep(Self->GetWorld(), TEXT("EnterBuildingMode"));
			});
		return Tutorial;
	}

	UClass* MakeScreenClass(const TCHAR* Name, UClass* Parent)
	{
		return Headless::TContentClass<UUserWidget>(Name, Parent);
	}

	// The content's game mode: its victory and defeat screens, the level's shorter time between raids, and the
	// raids' broadcasts in the log; the native start of play then wires the level and registers with the raids.
	UClass* MakeGameModeClass()
	{
		UClass* VictoryClass = MakeScreenClass(TEXT("WBP_Victory"), UUserWidget::StaticClass());
		UClass* DefeatClass = MakeScreenClass(TEXT("WBP_Defeat"), UDefeat_Widget::StaticClass());
		Headless::TContentClass<AGameMode_Waves_CPP> GameMode(TEXT("BP_GameMode_Waves"));
		GameMode.Override(TEXT("ReceiveBeginPlay"), [VictoryClass, DefeatClass](AGameMode_Waves_CPP* Self)
			{
				// Both screens are made before the early return below, because BP_WinGame and
				// BP_LoseGame use them without a null check, whether or not there are raids.
				Self->VictoryWidget = CreateWidget<UUserWidget>(Self->GetWorld(), VictoryClass);
				Self->DefeatWidget = CreateWidget<UUserWidget>(Self->GetWorld(), DefeatClass);
				URaids_Subsystem* Raids = FindRaids(Self);
				if (!Raids)
				{
					return;
				}
				Headless::SetPropertyValue<float>(Raids, TEXT("timeBetweenRaids"), SampleTimeBetweenRaids);
				Headless::SetPropertyValue<float>(Raids, TEXT("timeBetweenWaves"), SampleTimeBetweenWaves);
				Bind(Raids->OnStartRaid, Self, TEXT("ShowRaidStart"));
				Bind(Raids->OnStartWave, Self, TEXT("ShowWaveStart"));
				Bind(Raids->OnRaidEnded, Self, TEXT("ShowRaidEnd"));
			})
			.Override(TEXT("ShowRaidStart"), [](AGameMode_Waves_CPP* Self)
			{
				LogScript(FString::Printf(TEXT("Raids: raid %d starts"), FindRaids(Self)->raidIndex));
			})
			.Override(TEXT("ShowWaveStart"), [](AGameMode_Waves_CPP* Self)
			{
				LogScript(FString::Printf(TEXT("Raids: raid %d's first wave"), FindRaids(Self)->raidIndex));
			})
			.Override(TEXT("ShowRaidEnd"), [](AGameMode_Waves_CPP* Self)
			{
				// The index has already moved on when this runs: with raidIndex at 2, the log says
				// raid 1 is over and raid 2 comes next.
				const URaids_Subsystem* Raids = FindRaids(Self);
				LogScript(FString::Printf(TEXT("Raids: raid %d is over; raid %d in %.0f s once the tutorial is done"), Raids->raidIndex - 1,
					Raids->raidIndex, Raids->timeBeforeNextRaid));
			})
			.Override(TEXT("BP_WinGame"), [](AGameMode_Waves_CPP* Self)
			{
				RecordOutcome(Self, QuillmoorSample::ESampleOutcome::Won);
				GEngine->AddOnScreenDebugMessage(-1, 10.f, FColor::Green, TEXT("Victory: every raid is beaten"));
				Self->VictoryWidget->AddToViewport();
			})
			.Override(TEXT("BP_LoseGame"), [](AGameMode_Waves_CPP* Self)
			{
				RecordOutcome(Self, QuillmoorSample::ESampleOutcome::Lost);
				GEngine->AddOnScreenDebugMessage(-1, 10.f, FColor::Red, TEXT("Defeat: the Nexus has fallen"));
				Self->DefeatWidget->AddToViewport();
			});
		return GameMode;
	}

	// A portal to the first exploration zone: it inscribes its action when it begins play and opens when the
	// level's script runs the actions.
	UClass* MakePortalClass()
	{
		Headless::TContentClass<APortal_CPP> Portal(TEXT("BP_Portal"));
		Portal.Defaults([](APortal_CPP* Self) { Self->LinkedZone = PortalEnum::Explo1Zone; })
			.Override(TEXT("ReceiveBeginPlay"), [](APortal_CPP* Self)
			{
				UPortal_SubSystem* Portals = Self->GetWorld()->GetGameInstance()->GetSubsystem<UPortal_SubSystem>();
				Portals->CreatedPortal.Add(Self);
				Portals->lastCreatedPortal = Self;
				Bind(Portals->onAssignAction, Self, TEXT("InscribeAction"));
			})
			.Override(TEXT("InscribeAction"), [](APortal_CPP* Self)
			{
				const UPortal_SubSystem* Portals = Self->GetWorld()->GetGameInstance()->GetSubsystem<UPortal_SubSystem>();
				Self->IsOpenForTP = true;
				LogScript(FString::Printf(TEXT("Portal: %s to %s opens, with %d shared materials"), *Self->GetName(),
					*FString(Headless::DescribeValue(Self->LinkedZone).c_str()),
					Portals->portalCommonData ? Portals->portalCommonData->materials.Num() : 0));
			});
		return Portal;
	}

	// The level's script: once the level's actors have begun play, it runs the portals' actions.
	UClass* MakeLevelScriptClass()
	{
		Headless::TContentClass<AActor> Script(TEXT("BP_LevelFlow"));
		Script.Override(TEXT("ReceiveBeginPlay"), [](AActor* Self)
		{
			UPortal_SubSystem* Portals = Self->GetWorld()->GetGameInstance()->GetSubsystem<UPortal_SubSystem>();
			Portals->isLevelBlueprintValid = true;
			// Reaches the portals that have bound InscribeAction by now, so a portal must begin
			// play before this actor; BuildSampleFlow spawns the portal first.
			Portals->AssignAction();
		});
		return Script;
	}
}

namespace QuillmoorSample
{
	// The class is not returned: it is found later by its name, which must match the one in the
	// project's settings. The shared portal data goes into the class defaults, so an instance made
	// from the class starts with it.
	void MakeSampleGameInstanceClass()
	{
		UPortalCommon_DA* PortalData = NewObject<UPortalCommon_DA>(nullptr, TEXT("DA_PortalCommon"));
		PortalData->materials = {NewObject<UMaterial>(nullptr, TEXT("M_PortalClosed")), NewObject<UMaterial>(nullptr, TEXT("M_PortalOpen"))};
		Headless::TContentClass<UBrackenfell_GI> GameInstance(TEXT("BP_Brackenfell_GI"));
		GameInstance.Defaults([PortalData](UBrackenfell_GI* Self) { Self->PortalCommonDatas = PortalData; });
	}

	void BuildSampleFlow(UWorld* World)
	{
		// The record outlives the world, so without this a level would start with the last one's
		// result, and RecordOutcome would keep that instead of the new one.
		MutableOutcome() = FSampleOutcome();
		World->SpawnActor<AActor>(MakeTutorialClass(), FVector::ZeroVector, FRotator::ZeroRotator);
		World->SpawnActor<AActor>(MakePortalClass(), PortalLocation, FRotator::ZeroRotator);
		World->SpawnActor<AActor>(MakeLevelScriptClass(), FVector::ZeroVector, FRotator::ZeroRotator);
		// Found by the project's settings when the game mode is spawned.
		MakeGameModeClass();
	}

	// Moves the tutorial on only when Step is the row at CountTutorialArray; other calls do
	// nothing and are not remembered. With the count at 0, Gathering is ignored because row 0 is
	// Moving; at 1 it closes its window, raises the count to 2 and opens EnterBuildingMode.
	void CompleteTutorialStep(UWorld* World, FName Step)
	{
		ATutorial* Tutorial = Cast<ATutorial>(UGameplayStatics::GetActorOfClass(World, ATutorial::StaticClass()));
		if (!Tutorial || Tutorial->isTutoDone || !Tutorial->ActionToDoDT)
		{
			return;
		}
		const TArray<FName> Rows = Tutorial->ActionToDoDT->GetRowNames();
		if (!Rows.IsValidIndex(Tutorial->CountTutorialArray) || Rows[Tutorial->CountTutorialArray] != Step)
		{
			return;
		}
		const FTutorial_DT* Done = Tutorial->ActionToDoDT->FindRow<FTutorial_DT>(Step, TEXT("tutorial"));
		Tutorial->BP_CloseOldWidgetTuto(Step, Done ? Done->SideWindow : FString());
		++Tutorial->CountTutorialArray;
		// After the third row the count is 3, past the last index 2, which marks the end; the
		// isTutoDone check above then stops later calls.
		if (!Rows.IsValidIndex(Tutorial->CountTutorialArray))
		{
			Tutorial->isTutoDone = true;
			GEngine->AddOnScreenDebugMessage(-1, 10.f, FColor::Cyan, TEXT("Tutorial done"));
			return;
		}
		const FName Next = Rows[Tutorial->CountTutorialArray];
		const FTutorial_DT* NextRow = Tutorial->ActionToDoDT->FindRow<FTutorial_DT>(Next, TEXT("tutorial"));
		Tutorial->OpenWidgetTuto(Next, NextRow ? NextRow->SideWindow : FString());
	}

	const FSampleOutcome& GetSampleOutcome()
	{
		// A reference to the live record, not a copy: it changes as the game ends and is cleared
		// when a level is built, so copy it to keep a result.
		return MutableOutcome();
	}

	FString DescribeSampleFlow(UWorld* World)
	{
		const URaids_Subsystem* Raids = FindRaids(World);
		const ATutorial* Tutorial = Cast<ATutorial>(UGameplayStatics::GetActorOfClass(World, ATutorial::StaticClass()));
		if (!Raids || !Tutorial)
		{
			// Also the answer when the raids exist but the tutorial does not.
			return TEXT("raids: none");
		}
		const FString Raid = Raids->ongoingRaid ? FString::Printf(TEXT("raid %d on"), Raids->raidIndex)
			: FString::Printf(TEXT("raid %d next in %.1f s"), Raids->raidIndex, Raids->timeBeforeNextRaid);
		// The count starts at 0 and the text at 1, so a count of 1 reads as step 2. The inner
		// Printf's temporary lives until the whole expression ends, so the pointer into it stays
		// valid for the outer call.
		return FString::Printf(TEXT("raids: %s; tutorial %s"), *Raid,
			Tutorial->isTutoDone ? TEXT("done") : *FString::Printf(TEXT("at step %d"), Tutorial->CountTutorialArray + 1));
	}
}
