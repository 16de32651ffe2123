/*
 * Exercises the binding, calling order, removal and lifetime rules of dynamic and native
 * delegates. Callees write a line to one shared event log through DelegateTest::Record, so the
 * order of lines is the order of calls and a missing line means a callee did not run. Each test
 * creates named listeners, binds them, broadcasts or executes, and then compares the log with the
 * lines it expects. The log and the object registry are global, so the fixture empties both
 * between tests.
 */
#include "DelegateTestTypes.h"

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "Headless/ContentClass.h"
#include "Headless/EventLog.h"
#include "Headless/ObjectRegistry.h"
#include "Testing/EventLogMatchers.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Dynamic types bind a UObject and the name of a reflected function. The native types declared
// after them also take lambdas, raw pointers, static functions and payloads.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnTestValue, int32, Value);
DECLARE_DYNAMIC_DELEGATE_OneParam(FTestValueDelegate, int32, Value);
DECLARE_DYNAMIC_DELEGATE_RetVal_OneParam(int32, FTestDoubler, int32, Value);
// The reference parameter lets a callee's write travel to the next callee and back to the
// broadcaster.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnTestAdjust, int32&, Value);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnNativeValue, int32);
DECLARE_DELEGATE_OneParam(FNativeValueDelegate, int32);
DECLARE_DELEGATE_RetVal_OneParam(int32, FNativeDoubler, int32);

namespace
{
	// Declared in a class body, the way components declare the delegates they own.
	struct FTaggedEvents
	{
		DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnTagged, int32, _value, const FString&, _tag);
		FOnTagged OnTagged;
	};

	// Not a UObject, so nothing can tell a delegate that it is gone: AddRaw keeps a plain pointer,
	// and the listener has to outlive the binding.
	struct FRawListener
	{
		void OnValue(int32 Value) { DelegateTest::Record("Raw.OnValue(" + std::to_string(Value) + ")"); }
	};

	void StaticOnValue(int32 Value)
	{
		DelegateTest::Record("Static.OnValue(" + std::to_string(Value) + ")");
	}

	// Builds just the end of the warning, and the test matches it with EndsWith, so whatever comes
	// before it on the line does not matter. Marked maybe_unused because its one caller is
	// compiled out when NO_LOGGING is set.
	[[maybe_unused]] std::string WarningNotReflected(const char* Function, const char* Object)
	{
		return std::string("LogDelegates Warning: Unable to bind delegate to '") + Function + "' on " + Object
			+ " (function might not be marked as a UFUNCTION)";
	}

	using ::testing::ElementsAre;
	using ::testing::EndsWith;
}

class FDelegateTest : public ::testing::Test
{
protected:
	void SetUp() override { Headless::FEventLog::Get().Clear(); }

	void TearDown() override
	{
		// Objects go first and the log second, so lines written during destruction are dropped
		// too.
		Headless::DestroyAllObjects();
		Headless::FEventLog::Get().Clear();
	}

	// The name matters, since every line a listener records starts with it. Passing a Class
	// creates an instance of a content class instead of the native one. Callers don't free the
	// result; TearDown destroys it.
	static UDelegateTestListener* MakeListener(const TCHAR* Name, UClass* Class = UDelegateTestListener::StaticClass())
	{
		return NewObject<UDelegateTestListener>(nullptr, Class, FName(Name));
	}

	// What Destroy leaves behind: the object's memory is kept, IsValid is false.
	static void Destroy(UObject* Object) { Object->SetFlags(RF_Garbage); }
};

// ---- Dynamic multicast -----------------------------------------------------------------------------------------

TEST_F(FDelegateTest, DynamicMulticastBroadcastsInBindingOrder)
{
	UDelegateTestListener* A = MakeListener(TEXT("A"));
	UDelegateTestListener* B = MakeListener(TEXT("B"));
	UDelegateTestListener* C = MakeListener(TEXT("C"));
	FOnTestValue OnValue;
	// Bound as B, A, C, which differs from both creation and name order, so the expected log can
	// come from binding order alone.
	OnValue.AddDynamic(B, &UDelegateTestListener::OnValue);
	OnValue.AddDynamic(A, &UDelegateTestListener::OnValue);
	OnValue.AddDynamic(C, &UDelegateTestListener::OnValue);

	OnValue.Broadcast(7);

	EXPECT_EVENT_LOG({"B.OnValue(7)", "A.OnValue(7)", "C.OnValue(7)"});
}

TEST_F(FDelegateTest, DynamicMulticastBroadcastRunsOverACopyOfTheList)
{
	UDelegateTestListener* A = MakeListener(TEXT("A"));
	UDelegateTestListener* B = MakeListener(TEXT("B"));
	UDelegateTestListener* C = MakeListener(TEXT("C"));
	FOnTestValue OnValue;
	OnValue.AddDynamic(A, &UDelegateTestListener::OnValue);
	OnValue.AddDynamic(B, &UDelegateTestListener::OnValue);
	// Runs in both broadcasts, because A is called in both. The second time B is already gone and
	// C is already bound, so the list stays A, C.
	A->Reaction = [&]
	{
		OnValue.RemoveDynamic(B, &UDelegateTestListener::OnValue);
		OnValue.AddDynamic(C, &UDelegateTestListener::OnValue);
	};

	OnValue.Broadcast(1);
	OnValue.Broadcast(2);

	// B, removed by A, still runs in the broadcast it was removed in; C, added by A, runs from the next one.
	EXPECT_EVENT_LOG({"A.OnValue(1)", "B.OnValue(1)", "A.OnValue(2)", "C.OnValue(2)"});
}

TEST_F(FDelegateTest, DynamicMulticastSkipsDestroyedObjects)
{
	UDelegateTestListener* A = MakeListener(TEXT("A"));
	UDelegateTestListener* B = MakeListener(TEXT("B"));
	UDelegateTestListener* C = MakeListener(TEXT("C"));
	UDelegateTestListener* D = MakeListener(TEXT("D"));
	FOnTestValue OnValue;
	OnValue.AddDynamic(A, &UDelegateTestListener::OnValue);
	OnValue.AddDynamic(B, &UDelegateTestListener::OnValue);
	OnValue.AddDynamic(C, &UDelegateTestListener::OnValue);
	OnValue.AddDynamic(D, &UDelegateTestListener::OnValue);
	Destroy(C);
	// B is still valid when the broadcast starts and is destroyed by the first callee. Validity
	// therefore has to be tested just before each call; testing once while copying the list would
	// still call B.
	A->Reaction = [B] { Destroy(B); };

	OnValue.Broadcast(1);

	// B is destroyed by A earlier in the same broadcast, C before it.
	EXPECT_EVENT_LOG({"A.OnValue(1)", "D.OnValue(1)"});
}

TEST_F(FDelegateTest, RemoveDynamicMovesTheLastBindingIntoTheHole)
{
	struct FCase
	{
		const TCHAR* Removed;
		Headless::Testing::FLines Expected;
	};
	// Removal does not keep the order. Taking A out of A, B, C, D puts D in the first slot and
	// gives D, B, C; taking out D, the last entry, moves nothing.
	const FCase Cases[] = {
		{TEXT("A"), {"D.OnValue(0)", "B.OnValue(0)", "C.OnValue(0)"}},
		{TEXT("B"), {"A.OnValue(0)", "D.OnValue(0)", "C.OnValue(0)"}},
		{TEXT("D"), {"A.OnValue(0)", "B.OnValue(0)", "C.OnValue(0)"}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Removed);
		// The fixture cleans up after the whole test, not after each case. Without this, objects
		// with the same names and the lines of the previous case would still be there.
		Headless::DestroyAllObjects();
		Headless::FEventLog::Get().Clear();
		FOnTestValue OnValue;
		UDelegateTestListener* Removed = nullptr;
		for (const TCHAR* Name : {TEXT("A"), TEXT("B"), TEXT("C"), TEXT("D")})
		{
			UDelegateTestListener* Listener = MakeListener(Name);
			OnValue.AddDynamic(Listener, &UDelegateTestListener::OnValue);
			// Comparing through std::string compares the text, where two plain pointers would
			// compare addresses. Other names leave the listener found earlier in place.
			Removed = std::string(Name) == Case.Removed ? Listener : Removed;
		}

		OnValue.RemoveDynamic(Removed, &UDelegateTestListener::OnValue);
		OnValue.Broadcast(0);

		EXPECT_EQ(Headless::Testing::LogLines(), Case.Expected);
	}
}

TEST_F(FDelegateTest, AddDynamicKeepsOneEntryPerObjectAndFunction)
{
	UDelegateTestListener* A = MakeListener(TEXT("A"));
	UDelegateTestListener* B = MakeListener(TEXT("B"));
	FOnTestValue OnValue;
	OnValue.AddDynamic(A, &UDelegateTestListener::OnValue);
	OnValue.AddDynamic(A, &UDelegateTestListener::OnOther);
	OnValue.AddDynamic(A, &UDelegateTestListener::OnValue);
	OnValue.AddDynamic(B, &UDelegateTestListener::OnValue);
	OnValue.AddUniqueDynamic(B, &UDelegateTestListener::OnValue);
	// Six adds leave three entries. The repeats of A.OnValue and of B.OnValue are ignored, whether
	// made with AddDynamic or AddUniqueDynamic, and the first entry keeps its place in the order.
	OnValue.AddDynamic(A, &UDelegateTestListener::OnValue);

	OnValue.Broadcast(3);

	EXPECT_EVENT_LOG({"A.OnValue(3)", "A.OnOther(3)", "B.OnValue(3)"});
	EXPECT_TRUE(OnValue.IsAlreadyBound(B, &UDelegateTestListener::OnValue));
	// Object and function both have to match: B is in the list, but not with OnOther.
	EXPECT_FALSE(OnValue.IsAlreadyBound(B, &UDelegateTestListener::OnOther));
}

TEST_F(FDelegateTest, DynamicBindingCallsTheReflectedFunctionByName)
{
	Headless::TContentClass<UDelegateTestListener> Blueprint(TEXT("BP_Listener"));
	// Replaces OnTagged for instances of this class only. The BP_ in the recorded line tells the
	// override from the native function, which B still runs.
	Blueprint.Override(TEXT("OnTagged"), [](UDelegateTestListener* Self, int32 Value, const FString& Tag)
	{
		DelegateTest::Record(std::string(*Self->GetName()) + ".BP_OnTagged(" + std::to_string(Value) + ", " + std::string(*Tag) + ")");
	});
	UDelegateTestListener* A = MakeListener(TEXT("A"), Blueprint);
	UDelegateTestListener* B = MakeListener(TEXT("B"));
	FTaggedEvents Events;
	Events.OnTagged.AddDynamic(A, &UDelegateTestListener::OnTagged);
	Events.OnTagged.AddDynamic(B, &UDelegateTestListener::OnTagged);
	// Bound but not executed: it is here to read back the function name and the object that a
	// dynamic binding stores.
	FTestValueDelegate Single;
	Single.BindDynamic(B, &UDelegateTestListener::OnValue);

	Events.OnTagged.Broadcast(4, FString(TEXT("x")));

	// A's content class overrides the function of that name, so the binding made with the native pointer runs it.
	EXPECT_EVENT_LOG({"A.BP_OnTagged(4, x)", "B.OnTagged(4, x)"});
	EXPECT_EQ(Single.GetFunctionName(), FName(TEXT("OnValue")));
	EXPECT_EQ(Single.GetUObject(), B);
}

TEST_F(FDelegateTest, BindingAFunctionThatIsNotReflectedBindsNothing)
{
	UDelegateTestListener* A = MakeListener(TEXT("A"));
	FOnTestValue OnValue;
	FTestValueDelegate Single;
	// A working binding comes first, so that the failed BindDynamic below has something to clear.
	// IsBound is then false because the failed bind dropped it, not because nothing was ever
	// bound.
	Single.BindDynamic(A, &UDelegateTestListener::OnValue);

	OnValue.AddDynamic(A, &UDelegateTestListener::NotReflected);
	Single.BindDynamic(A, &UDelegateTestListener::NotReflected);
	OnValue.Broadcast(1);

	EXPECT_FALSE(OnValue.IsBound());
	EXPECT_FALSE(Single.IsBound());
	EXPECT_FALSE(Single.ExecuteIfBound(1));
	EXPECT_EVENT_LOG_OF({Headless::EEventKind::Game}, {});
#if !NO_LOGGING
	// Two identical warnings are expected, one from AddDynamic and one from BindDynamic.
	EXPECT_THAT(Headless::Testing::LogLines({Headless::EEventKind::Log}),
		ElementsAre(EndsWith(WarningNotReflected("NotReflected", "A")), EndsWith(WarningNotReflected("NotReflected", "A"))));
#endif
}

TEST_F(FDelegateTest, DelegatesReturnTheBoundFunctionsResult)
{
	UDelegateTestListener* A = MakeListener(TEXT("A"));
	FTestDoubler Dynamic;
	Dynamic.BindDynamic(A, &UDelegateTestListener::Doubled);
	FNativeDoubler Native;
	// Looks the function up by name, yet the return value still comes back through Execute: 6
	// gives 12.
	Native.BindUFunction(A, FName(TEXT("Doubled")));

	EXPECT_EQ(Dynamic.Execute(5), 10);
	EXPECT_EQ(Native.Execute(6), 12);
	EXPECT_EVENT_LOG({"A.Doubled(5)", "A.Doubled(6)"});
}

TEST_F(FDelegateTest, DynamicMulticastHandsBackByReferenceParameters)
{
	UDelegateTestListener* A = MakeListener(TEXT("A"));
	UDelegateTestListener* B = MakeListener(TEXT("B"));
	FOnTestAdjust OnAdjust;
	OnAdjust.AddDynamic(A, &UDelegateTestListener::AddTen);
	OnAdjust.AddDynamic(B, &UDelegateTestListener::AddTen);
	int32 Value = 1;

	// AddTen records before it adds, so the log shows what each callee received: A gets 1 and
	// leaves 11, B gets 11 and leaves 21.
	OnAdjust.Broadcast(Value);

	// One parameter tuple for the whole broadcast: B sees what A wrote, and the caller gets the last value.
	EXPECT_EQ(Value, 21);
	EXPECT_EVENT_LOG({"A.AddTen(1)", "B.AddTen(11)"});
}

// ---- Native ----------------------------------------------------------------------------------------------------

TEST_F(FDelegateTest, NativeMulticastBroadcastsInReverseBindingOrder)
{
	UDelegateTestListener* A = MakeListener(TEXT("A"));
	UDelegateTestListener* B = MakeListener(TEXT("B"));
	UDelegateTestListener* C = MakeListener(TEXT("C"));
	FRawListener Raw;
	FOnNativeValue OnValue;
	OnValue.AddUObject(A, &UDelegateTestListener::OnValue);
	OnValue.AddLambda([](int32 Value) { DelegateTest::Record("Lambda(" + std::to_string(Value) + ")"); });
	OnValue.AddUFunction(B, FName(TEXT("OnValue")));
	OnValue.AddRaw(&Raw, &FRawListener::OnValue);
	OnValue.AddStatic(&StaticOnValue);
	// The lambda captures C as a plain pointer. The object given as first argument is what the
	// delegate tests for validity before calling, so the capture is not used after C is destroyed.
	OnValue.AddWeakLambda(C, [C](int32 Value) { C->OnOther(Value); });
	// Add takes a single delegate that is already bound, which lets a binding of any kind be built
	// elsewhere and then join the list.
	OnValue.Add(FNativeValueDelegate::CreateUObject(C, &UDelegateTestListener::OnValue));

	// Seven bindings of different kinds share one list, and the walk goes from the last added to
	// the first whatever their kind.
	OnValue.Broadcast(3);

	EXPECT_EVENT_LOG({"C.OnValue(3)", "C.OnOther(3)", "Static.OnValue(3)", "Raw.OnValue(3)", "B.OnValue(3)", "Lambda(3)", "A.OnValue(3)"});
}

TEST_F(FDelegateTest, NativeMulticastBroadcastSurvivesChangesFromItsCallees)
{
	FOnNativeValue OnValue;
	// Added first, so it is reached last. That leaves Changer time to remove it within the same
	// broadcast.
	FDelegateHandle Removed = OnValue.AddLambda([](int32 Value) { DelegateTest::Record("Removed(" + std::to_string(Value) + ")"); });
	OnValue.AddLambda([](int32 Value) { DelegateTest::Record("Kept(" + std::to_string(Value) + ")"); });
	// Declared before the lambda is added and captured by reference, because the handle exists
	// only once AddLambda returns. A copy captured at that point would be empty and would remove
	// nothing.
	FDelegateHandle Changer;
	bool bChanged = false;
	Changer = OnValue.AddLambda([&](int32 Value)
	{
		DelegateTest::Record("Changer(" + std::to_string(Value) + ")");
		// Limits the changes to one round: if the binding survived its own removal, the log would
		// show a second Changer line but no further Added lambda.
		if (bChanged)
		{
			return;
		}
		bChanged = true;
		// Removes a binding still to come, removes itself while running, and adds one.
		OnValue.Remove(Removed);
		// The lambda goes on using its captures after this call, so the delegate has to keep the
		// running functor alive until it returns.
		OnValue.Remove(Changer);
		OnValue.AddLambda([](int32 Added) { DelegateTest::Record("Added(" + std::to_string(Added) + ")"); });
	});

	OnValue.Broadcast(1);
	OnValue.Broadcast(2);

	// Unlike a dynamic broadcast, the removal takes effect at once: Removed never runs. Added
	// waits for the next broadcast. There it runs after Kept although it was bound later, so
	// reverse binding order no longer holds once bindings have been removed.
	EXPECT_EVENT_LOG({"Changer(1)", "Kept(1)", "Kept(2)", "Added(2)"});
}

TEST_F(FDelegateTest, NativeMulticastRemovesByHandleAndByObject)
{
	UDelegateTestListener* A = MakeListener(TEXT("A"));
	UDelegateTestListener* B = MakeListener(TEXT("B"));
	FOnNativeValue OnValue;
	OnValue.AddUObject(A, &UDelegateTestListener::OnValue);
	OnValue.AddUObject(B, &UDelegateTestListener::OnValue);
	const FDelegateHandle Other = OnValue.AddUObject(A, &UDelegateTestListener::OnOther);

	EXPECT_TRUE(OnValue.Remove(Other));
	// A handle is good for one removal; using it again finds nothing and returns false.
	EXPECT_FALSE(OnValue.Remove(Other));
	OnValue.Broadcast(1);
	// Gives A a second binding again, so that RemoveAll has two to drop and its returned count can
	// be checked. B's binding stays.
	OnValue.AddUObject(A, &UDelegateTestListener::OnOther);
	EXPECT_EQ(OnValue.RemoveAll(A), 2);
	OnValue.Broadcast(2);

	EXPECT_EVENT_LOG({"B.OnValue(1)", "A.OnValue(1)", "B.OnValue(2)"});
	EXPECT_FALSE(OnValue.IsBoundToObject(A));
	EXPECT_TRUE(OnValue.IsBoundToObject(B));
}

TEST_F(FDelegateTest, PayloadBindingsCopyTheirPayload)
{
	UDelegateTestListener* A = MakeListener(TEXT("A"));
	FString Tag(TEXT("bound"));
	FNativeValueDelegate ByName;
	// The delegate's own signature has only the int32. The payload is stored at bind time and
	// passed after it, which fills the second parameter of OnTagged.
	ByName.BindUFunction(A, FName(TEXT("OnTagged")), Tag);
	FNativeValueDelegate ByMethod;
	ByMethod.BindUObject(A, &UDelegateTestListener::OnLabelled, Tag);
	FNativeValueDelegate ByLambda;
	ByLambda.BindLambda([](int32 Value, FString LambdaTag)
	{
		DelegateTest::Record("Lambda(" + std::to_string(Value) + ", " + std::string(*LambdaTag) + ")");
	}, Tag);
	// The copy holds its own binding and payload, so unbinding ByName afterwards leaves it able to
	// run.
	const FNativeValueDelegate Copy = ByName;
	// Changed after binding and before any call. Every expected line still says "bound", which
	// shows that no binding refers back to this variable.
	Tag = FString(TEXT("changed"));
	ByName.Unbind();

	ByMethod.Execute(1);
	ByLambda.Execute(2);
	Copy.Execute(3);

	EXPECT_EVENT_LOG({"A.OnLabelled(1, bound)", "Lambda(2, bound)", "A.OnTagged(3, bound)"});
}

TEST_F(FDelegateTest, BindUFunctionChecksTheFunctionAtBindTime)
{
	UDelegateTestListener* A = MakeListener(TEXT("A"));
	FNativeValueDelegate Delegate;

	// OnTagged takes a string as its second parameter, so a float payload does not fit. The
	// function is known only by name, so the compiler can't catch this and the check has to happen
	// while binding.
	EXPECT_FATAL(Delegate.BindUFunction(A, FName(TEXT("OnTagged")), 1.5f),
		"Delegate bound to A.OnTagged does not match the function's parameters");
	// A name that isn't registered is fatal here, whereas the dynamic macros log a warning and
	// leave the delegate unbound.
	EXPECT_FATAL(Delegate.BindUFunction(A, FName(TEXT("NotReflected"))), "Failed to find function NotReflected");
}

TEST_F(FDelegateTest, NativeBindingsToADestroyedObjectAreNotBound)
{
	UDelegateTestListener* A = MakeListener(TEXT("A"));
	FNativeValueDelegate ByMethod;
	ByMethod.BindUObject(A, &UDelegateTestListener::OnValue);
	FNativeValueDelegate ByName;
	ByName.BindUFunction(A, FName(TEXT("OnValue")));
	FNativeValueDelegate ByWeakLambda;
	ByWeakLambda.BindWeakLambda(A, [A](int32 Value) { A->OnValue(Value); });
	FOnNativeValue OnValue;
	// Add stores copies, so the list and the three single delegates are separate bindings, and
	// each has to notice on its own that the object is gone.
	OnValue.Add(ByMethod);
	OnValue.Add(ByName);
	OnValue.Add(ByWeakLambda);

	// The memory stays, so a wrongly made call would not crash but would leave a line. That is why
	// the empty log below is proof that nothing ran.
	Destroy(A);
	OnValue.Broadcast(1);

	for (const FNativeValueDelegate* Delegate : {&ByMethod, &ByName, &ByWeakLambda})
	{
		EXPECT_FALSE(Delegate->IsBound());
		EXPECT_FALSE(Delegate->ExecuteIfBound(2));
		EXPECT_EQ(Delegate->GetUObject(), nullptr);
	}
	EXPECT_EVENT_LOG({});
	// Execute demands a bound delegate and is fatal otherwise; ExecuteIfBound, used above, returns
	// false instead.
	EXPECT_FATAL(ByMethod.Execute(3), "Execute called on a delegate that is not bound");
}
