/*
 * Checks how the native tutorial hands a step to its content. OpenWidgetTuto raises
 * BP_OpenWidgetTuto with a row name and a side; the content class built here looks the row up in
 * the fixture's data table, logs its text and calls BP_CloseOldWidgetTuto. The tests compare the
 * resulting log lines, with and without a matching row, and read the starting fields by reflected
 * name.
 */
#include "BaseDefence/Tutorial.h"
#include "BaseDefence/Tutorial_DT.h"
#include "Engine/DataTable.h"
#include "FlowReflection.h"
#include "HeadlessTest.h"

using namespace Headless::Testing;
using Headless::TContentClass;
using FlowTest::ReflectedObject;
using FlowTest::ReflectedValue;

namespace
{
	// The tutorial's three steps, and the content's tutorial, whose window event shows the row it is given.
	class FFlowTutorialTest : public FWorldTest
	{
	protected:
		void SetUp() override
		{
			DeltaSeconds = 1.f / 64.f;
			FWorldTest::SetUp();
			Steps = NewObject<UDataTable>(nullptr, TEXT("DT_Tutorial"));
			// The row type has to be known before AddStep runs, because the table stores its rows
			// and looks them up as that struct.
			Steps->RowStruct = FTutorial_DT::StaticStruct();
			AddStep(TEXT("Moving"), TEXT("Left"), TEXT("Move with the arrows"));
			AddStep(TEXT("Gathering"), TEXT("Right"), TEXT("Hit a tree to gather wood"));
			AddStep(TEXT("BuildingMode"), TEXT("Left"), TEXT("Open building mode"));
			ClearLog();
		}

		void AddStep(const TCHAR* Name, const TCHAR* Side, const TCHAR* Text)
		{
			FTutorial_DT Row;
			Row.SideWindow = Side;
			Row.ExplainTxt = FText::FromString(Text);
			Steps->AddRow(FName(Name), Row);
		}

		ATutorial* SpawnContentTutorial()
		{
			TContentClass<ATutorial> TutorialClass(TEXT("BP_Tutorial"));
			// Set in the class defaults, so the spawned tutorial already has its table when the
			// window event first runs.
			TutorialClass.Defaults([InSteps = Steps](ATutorial* Self) { Self->ActionToDoDT = InSteps; });
			TutorialClass.Override(TEXT("BP_OpenWidgetTuto"), [](ATutorial* Self, FName RowName, const FString& Side)
			{
				const FTutorial_DT* Row = Self->ActionToDoDT->FindRow<FTutorial_DT>(RowName, TEXT("tutorial window"));
				// FindRow has by now logged a warning that carries the context text, so an unknown
				// step leaves that line and neither shows a window nor closes one.
				if (!Row)
				{
					return;
				}
				// The side shown is the one in the row, while the event's own Side argument is
				// only passed on to the close call.
				LogStep(std::string(*Row->SideWindow) + " window: " + std::string(*Row->ExplainTxt.ToString()));
				Self->BP_CloseOldWidgetTuto(RowName, Side);
			});
			return Spawn<ATutorial>(TutorialClass);
		}

		UDataTable* Steps = nullptr;
	};
}

TEST_F(FFlowTutorialTest, OpenWidgetTutoRaisesOneWindowEventWithTheSameArguments)
{
	struct FCase
	{
		const TCHAR* RowName;
		const TCHAR* Side;
		// After the object's name, whose spelling is the first the process saw for it (names ignore case).
		const char* Expected;
	};
	// No argument is filtered out: an unknown step still raises the event, and so does the name
	// None with an empty side, which prints as "(None, )".
	const FCase Cases[] = {
		{TEXT("Moving"), TEXT("Left"), ".BP_OpenWidgetTuto(Moving, Left)"},
		{TEXT("NoSuchStep"), TEXT("Right"), ".BP_OpenWidgetTuto(NoSuchStep, Right)"},
		{TEXT("None"), TEXT(""), ".BP_OpenWidgetTuto(None, )"},
	};
	// The plain native class will do, since the event is logged even where no content overrides
	// it.
	ATutorial* Tutorial = Spawn<ATutorial>();
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Expected);
		ClearLog();
		Tutorial->OpenWidgetTuto(FName(Case.RowName), Case.Side);
		const std::string Expected = std::string("BP ") + *Tutorial->GetName() + Case.Expected;
		EXPECT_EVENT_LOG({Expected});
	}
}

TEST_F(FFlowTutorialTest, TheContentsWindowFindsItsStepRowByName)
{
	ATutorial* Tutorial = SpawnContentTutorial();
	ClearLog();

	Tutorial->OpenWidgetTuto(TEXT("Gathering"), TEXT("Right"));
	// Sailing is not among the three rows, so the log must end with the table's warning, with no
	// Step or close line after it.
	Tutorial->OpenWidgetTuto(TEXT("Sailing"), TEXT("Left"));

	EXPECT_EVENT_LOG({
		"BP BP_Tutorial_C_0.BP_OpenWidgetTuto(Gathering, Right)",
		"Step Right window: Hit a tree to gather wood",
		"BP BP_Tutorial_C_0.BP_CloseOldWidgetTuto(Gathering, Right)",
		"BP BP_Tutorial_C_0.BP_OpenWidgetTuto(Sailing, Left)",
		"LogDataTable Warning: UDataTable::FindRow : 'tutorial window' requested row 'Sailing' not in DataTable "
		"'/Engine/Transient.DT_Tutorial'.",
	});
	EXPECT_EQ(FTutorial_DT::StaticStruct()->GetName(), TEXT("Tutorial_DT"));
}

TEST_F(FFlowTutorialTest, ATutorialStartsUnlinkedAndNotDoneAndTicks)
{
	TContentClass<ATutorial> TickingTutorial(TEXT("BP_TickingTutorial"));
	TickingTutorial.Override(TEXT("ReceiveTick"), [](ATutorial*, float) {});
	ATutorial* Tutorial = Spawn<ATutorial>(TickingTutorial);

	// This class sets no defaults, unlike the one from SpawnContentTutorial, so the values read
	// here are the native ones.
	EXPECT_EQ(ReflectedObject(Tutorial, TEXT("ActionToDoDT")), nullptr);
	EXPECT_EQ(ReflectedObject(Tutorial, TEXT("gameMode")), nullptr);
	EXPECT_EQ(ReflectedValue<int32>(Tutorial, TEXT("CountTutorialArray")), 0);
	EXPECT_FALSE(ReflectedValue<bool>(Tutorial, TEXT("isTutoDone")));
	ClearLog();
	Tick();
	EXPECT_EVENT_LOG({"BP BP_TickingTutorial_C_0.ReceiveTick(0.015625)"});
}
