/*
 * Exercises the portal and sound subsystems that live on the game instance. The fixture boots a
 * game instance whose class defaults carry a portal data asset, fetches both subsystems from it
 * and builds, on demand, a portal class that binds itself to onAssignAction at begin play. The
 * tests spawn portals, call AssignAction and compare the event log to see which bindings ran and
 * in what order. Others read starting values by reflected name, or change the level and check that
 * the subsystems' state stayed.
 */
#include "BaseDefence/Brackenfell_GI.h"
#include "BaseDefence/Building_Subsystem.h"
#include "BaseDefence/PortalCommon_DA.h"
#include "BaseDefence/Portal_CPP.h"
#include "BaseDefence/Portal_SubSystem.h"
#include "BaseDefence/SoundsSubSystem.h"
#include "FlowReflection.h"
#include "Engine/GameInstance.h"
#include "GameFramework/Pawn.h"
#include "Headless/WorldSetup.h"
#include "HeadlessTest.h"
#include "Materials/MaterialInterface.h"
#include "UObject/ScriptDelegates.h"

using namespace Headless::Testing;
using Headless::TContentClass;
using FlowTest::ReflectedObject;
using FlowTest::ReflectedValue;

namespace
{
	// The content's game instance with its portal data asset, and the content's portals, which inscribe their
	// action on the portal subsystem when they begin play and announce themselves when it runs.
	class FFlowPortalTest : public FWorldTest
	{
	protected:
		void SetUp() override
		{
			// A power of two is exact in binary floating point, so a tick logs as 0.015625 without
			// rounding.
			DeltaSeconds = 1.f / 64.f;
			PortalData = NewObject<UPortalCommon_DA>(nullptr, TEXT("DA_PortalCommon"));
			// Has to be set before the base SetUp, which boots the game instance: the portal
			// subsystem takes the asset when it is made, so a class given later would leave it
			// without one.
			GameInstanceClass = MakeContentGameInstanceClass(PortalData);
			FWorldTest::SetUp();
			Portals = GameInstance->GetSubsystem<UPortal_SubSystem>();
			Sounds = GameInstance->GetSubsystem<USoundsSubSystem>();
			// A failed ASSERT in SetUp makes GoogleTest skip the test body, so the tests can use
			// both pointers without checking them.
			ASSERT_NE(Portals, nullptr);
			ASSERT_NE(Sounds, nullptr);
			ClearLog();
		}

		static UClass* MakeContentGameInstanceClass(UPortalCommon_DA* Data)
		{
			TContentClass<UBrackenfell_GI> ContentClass(TEXT("BP_Brackenfell_GI"));
			ContentClass.Defaults([Data](UBrackenfell_GI* Self) { Self->PortalCommonDatas = Data; });
			return ContentClass;
		}

		UClass* ContentPortalClass()
		{
			// The class is kept for the whole test, so its portals number on as BP_Portal_C_0 and
			// BP_Portal_C_1, the names the expected logs spell out.
			if (PortalClass)
			{
				return PortalClass;
			}
			TContentClass<APortal_CPP> ContentClass(TEXT("BP_Portal"));
			ContentClass.Override(TEXT("ReceiveBeginPlay"), [](APortal_CPP* Self)
			{
				UPortal_SubSystem* Subsystem = Self->GetWorld()->GetGameInstance()->GetSubsystem<UPortal_SubSystem>();
				FScriptDelegate Binding;
				// The binding holds the portal weakly, together with the function's name, so it
				// does not keep a portal alive and is passed over once the portal is gone.
				Binding.BindUFunction(Self, TEXT("InscribeAction"));
				Subsystem->onAssignAction.Add(Binding);
			});
			ContentClass.Override(TEXT("InscribeAction"), [](APortal_CPP* Self)
			{
				LogStep(std::string(*Self->GetName()) + " inscribes its action");
			});
			PortalClass = ContentClass;
			return PortalClass;
		}

		UPortalCommon_DA* PortalData = nullptr;
		UPortal_SubSystem* Portals = nullptr;
		USoundsSubSystem* Sounds = nullptr;
		UClass* PortalClass = nullptr;
	};
}

TEST_F(FFlowPortalTest, ThePortalDataIsTakenOnceFromAGameInstanceOfTheGamesClass)
{
	EXPECT_EQ(Portals->portalCommonData, PortalData);
	// Taken when the subsystem was made: a later change on the game instance is not seen.
	Cast<UBrackenfell_GI>(GameInstance)->PortalCommonDatas = NewObject<UPortalCommon_DA>(nullptr, TEXT("DA_Other"));
	EXPECT_EQ(Portals->portalCommonData, PortalData);
	// The class default object belongs to no game instance, so it must not have picked up the
	// asset.
	EXPECT_EQ(GetDefault<UPortal_SubSystem>()->portalCommonData, nullptr);
	EXPECT_TRUE(PortalData->materials.IsEmpty());

	struct FCase
	{
		const char* Name;
		UClass* GameInstanceClassToBoot;
		bool bExpectData;
	};
	// The asset arrives only if the class is the game's and its defaults name one: the native
	// class has the field but no asset in it, the engine's class lacks the field.
	const FCase Cases[] = {
		{"the native game instance of the game", UBrackenfell_GI::StaticClass(), false},
		{"another content game instance of the game", MakeContentGameInstanceClass(PortalData), true},
		{"the engine's game instance", UGameInstance::StaticClass(), false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UGameInstance* Other = Headless::CreateGameInstance(Case.GameInstanceClassToBoot);
		const UPortal_SubSystem* Subsystem = Other->GetSubsystem<UPortal_SubSystem>();
		ASSERT_NE(Subsystem, nullptr);
		EXPECT_EQ(Subsystem->portalCommonData, Case.bExpectData ? PortalData : nullptr);
		Headless::ShutdownGameInstance(Other);
	}
}

TEST_F(FFlowPortalTest, PortalsSubsystemsAndVolumesStartAtTheirDefaultsUnderTheirReflectedNames)
{
	APortal_CPP* Portal = Spawn<APortal_CPP>();
	EXPECT_EQ(ReflectedValue<PortalEnum>(Portal, TEXT("LinkedZone")), PortalEnum::MainZone);
	// A missing field also reads as false here, but ReflectedValue has then already failed the
	// test through its own EXPECT_NE.
	EXPECT_FALSE(ReflectedValue<bool>(Portal, TEXT("IsOpenForTP")));

	for (const TCHAR* Volume : {TEXT("ui_Volume"), TEXT("fx_Volume"), TEXT("music_Volume")})
	{
		EXPECT_EQ(ReflectedValue<float>(Sounds, Volume), 1.f) << Volume;
	}

	for (const TCHAR* Pointer : {TEXT("LastMainPortalThrough"), TEXT("TeleportedActor"), TEXT("lastCreatedPortal")})
	{
		EXPECT_EQ(ReflectedObject(Portals, Pointer), nullptr) << Pointer;
	}
	EXPECT_FALSE(ReflectedValue<bool>(Portals, TEXT("requestTp")));
	EXPECT_FALSE(ReflectedValue<bool>(Portals, TEXT("isLevelBlueprintValid")));
	EXPECT_TRUE(Portals->CreatedPortal.IsEmpty());
	EXPECT_NE(GameInstance->GetSubsystem<UBuilding_Subsystem>(), nullptr);

	// The portal ticks, so its content's tick runs.
	TContentClass<APortal_CPP> TickingPortal(TEXT("BP_TickingPortal"));
	// An empty body is enough, because the call itself is logged as a BP line with its arguments.
	TickingPortal.Override(TEXT("ReceiveTick"), [](APortal_CPP*, float) {});
	Spawn<APortal_CPP>(TickingPortal);
	ClearLog();
	Tick();
	EXPECT_EVENT_LOG({"BP BP_TickingPortal_C_0.ReceiveTick(0.015625)"});
}

TEST_F(FFlowPortalTest, AssignActionRunsTheInscribedActionsInBindingOrder)
{
	Spawn<APortal_CPP>(ContentPortalClass());
	// Bound between the two spawns, so its line must come between those of the two portals.
	Record(Portals->onAssignAction, "LevelScript");
	Spawn<APortal_CPP>(ContentPortalClass());
	ClearLog();

	Portals->AssignAction();
	LogStep("again");
	Portals->AssignAction();

	const FLines Once = {"Step BP_Portal_C_0 inscribes its action", "Delegate LevelScript()", "Step BP_Portal_C_1 inscribes its action"};
	FLines Expected = Once;
	Expected.push_back("Step again");
	Expected.insert(Expected.end(), Once.begin(), Once.end());
	EXPECT_EVENT_LOG({Expected});
}

TEST_F(FFlowPortalTest, TheBookkeepingAndVolumesOutliveALevelChange)
{
	APortal_CPP* MainPortal = Spawn<APortal_CPP>(ContentPortalClass());
	MainPortal->LinkedZone = PortalEnum::Explo1Zone;
	APawn* Traveller = Spawn<APawn>();
	// What the content's portal writes as the player walks through it.
	Portals->LastMainPortalThrough = MainPortal;
	Portals->lastCreatedPortal = MainPortal;
	Portals->CreatedPortal.Add(MainPortal);
	Portals->TeleportedActor = Traveller;
	Portals->requestTp = true;
	Portals->isLevelBlueprintValid = true;
	Sounds->ui_Volume = 0.25f;
	Sounds->fx_Volume = 0.5f;
	// None of the three volumes equals the starting 1, so a sound subsystem made afresh by the
	// level change would be noticed.
	Sounds->music_Volume = 0.f;

	LoadLevel([this] { Spawn<APortal_CPP>(ContentPortalClass()); });
	ClearLog();
	Portals->AssignAction();

	EXPECT_EQ(GameInstance->GetSubsystem<UPortal_SubSystem>(), Portals);
	EXPECT_EQ(GameInstance->GetSubsystem<USoundsSubSystem>(), Sounds);
	// The first level's portal is gone: its inscribed action no longer runs, the new level's does.
	EXPECT_EVENT_LOG({"Step BP_Portal_C_1 inscribes its action"});
	EXPECT_EQ(Portals->portalCommonData, PortalData);
	EXPECT_TRUE(Portals->requestTp);
	EXPECT_TRUE(Portals->isLevelBlueprintValid);
	EXPECT_EQ(Sounds->ui_Volume, 0.25f);
	EXPECT_EQ(Sounds->fx_Volume, 0.5f);
	EXPECT_EQ(Sounds->music_Volume, 0.f);
	// The pointers are kept as they were; the actors they name went with their level.
	EXPECT_EQ(Portals->LastMainPortalThrough, MainPortal);
	EXPECT_EQ(Portals->lastCreatedPortal, MainPortal);
	ASSERT_EQ(Portals->CreatedPortal.Num(), 1);
	EXPECT_EQ(Portals->CreatedPortal[0], MainPortal);
	EXPECT_EQ(Portals->TeleportedActor, Traveller);
	// A null check would not do for these pointers: they still compare equal to the old actors,
	// and only IsValid tells that those were destroyed.
	EXPECT_FALSE(IsValid(Portals->LastMainPortalThrough));
	EXPECT_FALSE(IsValid(Portals->TeleportedActor));
}
