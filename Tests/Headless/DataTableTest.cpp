/*
 * Checks how a data table orders, replaces and finds its rows, and how constructor finders turn
 * asset paths into objects and classes. The fixture builds a new three-row table before each test,
 * so a test may change it freely. Lookups are judged twice, by what they return and by the lines
 * they leave in the shared event log; the second part is compiled only when logging is.
 */
#include "CorePrinters.h"
#include "Engine/DataTable.h"
#include "Headless/ContentClass.h"
#include "UObject/ConstructorHelpers.h"
#include "WorldTestFixture.h"
#include <functional>

using Headless::EEventKind;

class FDataTableTest : public FWorldTest
{
public:
	void SetUp() override
	{
		FWorldTest::SetUp();
		// With no outer given, the table lands in the transient package. The expected log lines
		// spell out the resulting path, '/Engine/Transient.DT_Test', so they change with this
		// name.
		Table = NewObject<UDataTable>(nullptr, FName(TEXT("DT_Test")));
		// FindRow compares the requested type with this struct, which is what the "wrong row type"
		// case relies on.
		Table->RowStruct = FWorldTestRow::StaticStruct();
		for (const TCHAR* Name : {TEXT("Alpha"), TEXT("Beta"), TEXT("Gamma")})
		{
			FWorldTestRow Row;
			// The count is read before the row is added, so Alpha gets 1, Beta 2 and Gamma 3.
			Row.Value = Table->GetRowNames().Num() + 1;
			Table->AddRow(FName(Name), Row);
		}
	}

	UDataTable* Table = nullptr;
};

TEST_F(FDataTableTest, RowsKeepInsertionOrderAndAReplacedOrReaddedRowTakesTheFreedSlot)
{
	EXPECT_EQ(Table->GetRowNames(), (TArray<FName>{FName(TEXT("Alpha")), FName(TEXT("Beta")), FName(TEXT("Gamma"))}));

	// Removing Beta leaves a gap in the middle, and Delta fills it instead of going to the end.
	// Adding Alpha again replaces the old row in its place, so the values read 10, 4, 3.
	Table->RemoveRow(FName(TEXT("Beta")));
	FWorldTestRow Delta;
	Delta.Value = 4;
	Table->AddRow(FName(TEXT("Delta")), Delta);
	FWorldTestRow NewAlpha;
	NewAlpha.Value = 10;
	Table->AddRow(FName(TEXT("Alpha")), NewAlpha);

	EXPECT_EQ(Table->GetRowNames(), (TArray<FName>{FName(TEXT("Alpha")), FName(TEXT("Delta")), FName(TEXT("Gamma"))}));
	TArray<FWorldTestRow*> Rows;
	Table->GetAllRows<FWorldTestRow>(TEXT("test"), Rows);
	ASSERT_EQ(Rows.Num(), 3);
	EXPECT_EQ(Rows[0]->Value, 10);
	EXPECT_EQ(Rows[1]->Value, 4);
	EXPECT_EQ(Rows[2]->Value, 3);
}

TEST_F(FDataTableTest, FindRowReturnsTheRowOrNullWithTheEnginesLogLine)
{
	struct FCase
	{
		const char* Name;
		// Returns whether a row was found rather than the row itself, because the cases ask for
		// different row types and need one common signature.
		std::function<bool(UDataTable*)> Find;
		bool bExpectRow;
		// An empty list means that the lookup must log nothing.
		Headless::Testing::FLines ExpectedLog;
	};
	const FCase Cases[] = {
		{"present",
		 [](UDataTable* InTable) { return InTable->FindRow<FWorldTestRow>(FName(TEXT("Gamma")), TEXT("lookup")) != nullptr; },
		 true,
		 {}},
		{"missing",
		 [](UDataTable* InTable) { return InTable->FindRow<FWorldTestRow>(FName(TEXT("Omega")), TEXT("Row not found")) != nullptr; },
		 false,
		 {"LogDataTable Warning: UDataTable::FindRow : 'Row not found' requested row 'Omega' not in DataTable "
		  "'/Engine/Transient.DT_Test'."}},
		{"missing, quietly",
		 [](UDataTable* InTable)
		 { return InTable->FindRow<FWorldTestRow>(FName(TEXT("Omega")), FString(TEXT("lookup")), false) != nullptr; },
		 false,
		 {}},
		{"row None",
		 [](UDataTable* InTable) { return InTable->FindRow<FWorldTestRow>(NAME_None, TEXT("lookup")) != nullptr; },
		 false,
		 {"LogDataTable Warning: UDataTable::FindRow : 'lookup' requested invalid row 'None' from DataTable '/Engine/Transient.DT_Test'."}},
		{"wrong row type",
		 [](UDataTable* InTable) { return InTable->FindRow<FOtherWorldTestRow>(FName(TEXT("Gamma")), TEXT("lookup")) != nullptr; },
		 false,
		 {"LogDataTable Error: UDataTable::FindRow : 'lookup' specified incorrect type for DataTable '/Engine/Transient.DT_Test'."}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Each case compares the full list of log lines, so those of the previous case must not
		// remain.
		Headless::FEventLog::Get().Clear();
		EXPECT_EQ(Case.Find(Table), Case.bExpectRow);
#if !NO_LOGGING
		EXPECT_EVENT_LOG_OF({EEventKind::Log}, {Case.ExpectedLog});
#endif
	}
	// The cases test only for null; this confirms that the pointer leads to the right row's data.
	EXPECT_EQ(Table->FindRow<FWorldTestRow>(FName(TEXT("Beta")), TEXT("lookup"))->Value, 2);
}

TEST_F(FDataTableTest, ConstructorFindersLookPathsUpInTheContentAssetsAndLogAMiss)
{
	Headless::TContentClass<AWorldTestActor> ThingClass(TEXT("BP_Thing"));
	// Registered by package path alone, the table must be found both by that path and by the
	// longer form with a type prefix and an object name.
	Headless::RegisterAsset(TEXT("/Game/Data/DT_Test"), Table);
	Headless::RegisterAssetClass(TEXT("/Game/Blueprints/BP_Thing.BP_Thing_C"), ThingClass);

	const ConstructorHelpers::FObjectFinder<UDataTable> Typed(TEXT("DataTable'/Game/Data/DT_Test.DT_Test'"));
	const ConstructorHelpers::FObjectFinder<UDataTable> Plain(TEXT("/Game/Data/DT_Test"));
	// The class is registered under its full name with the _C suffix, but is asked for by the
	// package path alone.
	const ConstructorHelpers::FClassFinder<AActor> Thing(TEXT("/Game/Blueprints/BP_Thing"));
	const ConstructorHelpers::FObjectFinder<UDataTable> Missing(TEXT("/Game/Data/DT_Missing"));

	EXPECT_EQ(Typed.Object, Table);
	EXPECT_EQ(Plain.Object, Table);
	EXPECT_EQ(Thing.Class.Get(), ThingClass.Get());
	// Stays outside the logging condition, so a miss is still checked in a build without log
	// output.
	EXPECT_FALSE(Missing.Succeeded());
#if !NO_LOGGING
	EXPECT_EVENT_LOG_OF({EEventKind::Log}, {"LogUObjectGlobals Error: CDO Constructor (Unknown): Failed to find /Game/Data/DT_Missing"});
#endif
}
