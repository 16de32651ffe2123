// The samples under Samples/ are reflected by the real header tool during the build; these tests use what it
// generated through the object model, the way the module and content use it.
#include "Headless/ObjectRegistry.h"
#include "SampleObjects.h"

#include "Headless/ContentClass.h"
#include "Headless/EventLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <type_traits>

using ::testing::ElementsAre;

// These are checked while compiling: a wrong alias in a generated body stops the build before any
// test runs.
static_assert(std::is_same_v<USampleObject::Super, USampleBase>);
static_assert(std::is_same_v<USampleObject::ThisClass, USampleObject>);
static_assert(std::is_same_v<USampleGreeter::Super, UInterface>);
static_assert(std::is_same_v<ISampleGreeter::UClassType, USampleGreeter>);
static_assert(std::is_same_v<FSampleRow::Super, FSampleStats>);

namespace
{
	// The characters go straight into std::string, which works because TCHAR is a plain char here.
	std::string ToStd(const FString& Text)
	{
		return std::string(*Text);
	}

	std::string ToStd(const FName& Name)
	{
		return ToStd(Name.ToString());
	}

	// Looks a property up by its C++ name, parents included. ASSERT_NE cannot be used in a
	// function that returns a value, so a missing property is recorded as a failure and null still
	// goes back to the caller.
	FProperty* FindProperty(const UStruct* Owner, const TCHAR* Name)
	{
		FProperty* Property = Owner->FindPropertyByName(FName(Name));
		EXPECT_NE(Property, nullptr) << Name;
		return Property;
	}
}

namespace
{
	// The samples' objects live until the end of the run, as they would until garbage collection.
	class FDestroySampleObjects : public ::testing::Environment
	{
	public:
		// Runs once the tests are done, so an object made in one test is still alive in later
		// ones. GoogleTest owns the environment and deletes it.
		void TearDown() override { Headless::DestroyAllObjects(); }
	};
	::testing::Environment* const GDestroySampleObjects = ::testing::AddGlobalTestEnvironment(new FDestroySampleObjects);
}

TEST(SampleReflection, RegistersClassesWithNameParentFlagsAndInterfaces)
{
	UClass* Class = USampleObject::StaticClass();
	// The registered name drops the U prefix of the C++ class.
	EXPECT_EQ(ToStd(Class->GetName()), "SampleObject");
	EXPECT_EQ(Class->GetSuperClass(), USampleBase::StaticClass());
	EXPECT_EQ(USampleBase::StaticClass()->GetSuperClass(), UObject::StaticClass());
	// Abstract is set on the base alone. The next check shows that a subclass does not inherit the
	// flag.
	EXPECT_TRUE(USampleBase::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_TRUE(USampleGreeter::StaticClass()->HasAnyClassFlags(CLASS_Interface));
	EXPECT_TRUE(Class->ImplementsInterface(USampleGreeter::StaticClass()));
	EXPECT_EQ(FindFirstClassByName(TEXT("SampleObject")), Class);
}

TEST(SampleReflection, RegistersPropertiesWithFlagsKindsAndClasses)
{
	UClass* Class = USampleObject::StaticClass();
	const FProperty* Value = FindProperty(Class, TEXT("Value"));
	EXPECT_TRUE(Value->HasAnyPropertyFlags(CPF_Transient));
	// This flag comes from the protected: section the member stands in, not from a specifier in
	// its UPROPERTY.
	EXPECT_TRUE(Value->HasAnyPropertyFlags(CPF_Protected));
	EXPECT_TRUE(FindProperty(Class, TEXT("BaseValue"))->HasAnyPropertyFlags(CPF_DisableEditOnInstance)) << "inherited from the parent";
	const FProperty* Child = FindProperty(Class, TEXT("Child"));
	EXPECT_EQ(Child->GetKind(), Headless::EPropertyKind::Object);
	// The Instanced specifier on Child is what sets this flag.
	EXPECT_TRUE(Child->HasAnyPropertyFlags(CPF_InstancedReference));
	const FProperty* ChildClass = FindProperty(Class, TEXT("ChildClass"));
	EXPECT_EQ(ChildClass->GetKind(), Headless::EPropertyKind::Class);
	// For a TSubclassOf member the property class is the template argument, the class that values
	// must derive from.
	EXPECT_EQ(ChildClass->GetPropertyClass(), USampleBase::StaticClass());
	EXPECT_EQ(FindProperty(Class, TEXT("Others"))->GetKind(), Headless::EPropertyKind::ObjectArray);
	// Declared as "class USampleBase*", so the tool has to see past the leading keyword to find
	// the type.
	EXPECT_EQ(FindProperty(Class, TEXT("Elaborated"))->GetPropertyClass(), USampleBase::StaticClass());
	EXPECT_EQ(FindProperty(Class, TEXT("Row"))->GetCppType(), typeid(FSampleRow));

	USampleObject* Object = NewObject<USampleObject>();
	Object->SetValue(4);
	// Value is protected, so the test reads it through the reflected slot and expects the 4 that
	// SetValue stored.
	const int32* Slot = Value->ContainerPtrToValuePtr<int32>(static_cast<UObject*>(Object));
	ASSERT_NE(Slot, nullptr);
	EXPECT_EQ(*Slot, 4);
}

TEST(SampleReflection, ReadsAndWritesBitfieldsThroughTheirAccessors)
{
	USampleObject* Object = NewObject<USampleObject>();
	// A one-bit field has no address, so there is no pointer to hand out as there is for Value.
	// Reads and writes go through GetBoolValue and SetBoolValue instead. The constructor starts
	// the bit at true, which makes the write of false visible.
	const FProperty* Enabled = FindProperty(USampleObject::StaticClass(), TEXT("bEnabled"));
	EXPECT_EQ(Enabled->GetKind(), Headless::EPropertyKind::Bool);
	EXPECT_TRUE(Enabled->GetBoolValue(static_cast<UObject*>(Object)));
	Enabled->SetBoolValue(static_cast<UObject*>(Object), false);
	EXPECT_FALSE(Object->bEnabled);

	FSampleRow Row;
	// bElite is declared in FSampleStats and starts false. Finding it through FSampleRow and
	// writing to a row covers an inherited bitfield in a plain structure.
	const FProperty* Elite = FindProperty(FSampleRow::StaticStruct(), TEXT("bElite"));
	Elite->SetBoolValue(&Row, true);
	EXPECT_TRUE(Row.bElite);
	EXPECT_TRUE(Elite->GetBoolValue(&Row));
}

TEST(SampleReflection, CallsPlainAndStaticFunctionsByName)
{
	USampleObject* Object = NewObject<USampleObject>();
	UFunction* SetValue = Object->FindFunction(FName(TEXT("SetValue")));
	ASSERT_NE(SetValue, nullptr);
	EXPECT_TRUE(SetValue->HasAnyFunctionFlags(FUNC_BlueprintCallable));
	// ProcessEvent gets the parameters as one untyped block, so their layout must match the
	// function's signature. Deriving FParms from the member pointer keeps the two in step when the
	// signature changes.
	Headless::TFunctionTraits<decltype(&USampleObject::SetValue)>::FParms SetParms{ 9 };
	Object->ProcessEvent(SetValue, &SetParms);
	EXPECT_EQ(Object->GetValue(), 9);

	UFunction* GetValue = Object->FindFunction(FName(TEXT("GetValue")));
	ASSERT_NE(GetValue, nullptr);
	EXPECT_TRUE(GetValue->HasAnyFunctionFlags(FUNC_BlueprintPure));
	EXPECT_TRUE(GetValue->HasAnyFunctionFlags(FUNC_Const));

	UFunction* Twice = Object->FindFunction(FName(TEXT("Twice")));
	ASSERT_NE(Twice, nullptr);
	EXPECT_TRUE(Twice->HasAnyFunctionFlags(FUNC_Static));
	// The block holds the arguments first and the result last: 21 goes in at index 0, and the 0 at
	// index 1 is overwritten with 21 * 2 = 42.
	Headless::TFunctionTraits<decltype(&USampleObject::Twice)>::FParms TwiceParms{ 21, 0 };
	Object->ProcessEvent(Twice, &TwiceParms);
	EXPECT_EQ(std::get<1>(TwiceParms), 42);
}

// Checks that pointers to const and an array result survive the trip through the parameter block.
TEST(SampleReflection, CallsAFunctionOfConstPointersReturningAnArrayByName)
{
	USampleObject* Object = NewObject<USampleObject>();
	Object->SetValue(3);
	UFunction* Recompute = Object->FindFunction(FName(TEXT("TryRecomputePath")));
	ASSERT_NE(Recompute, nullptr);
	// Three arguments and an empty array for the result at index 3. With Value at 3, each set
	// pointer gives a point with x = 3 and the null one gives x = 0, so the order of the points
	// also shows that no arguments were swapped.
	Headless::TFunctionTraits<decltype(&USampleObject::TryRecomputePath)>::FParms Parms{ Object, nullptr, Object, {} };
	Object->ProcessEvent(Recompute, &Parms);
	EXPECT_EQ(std::get<3>(Parms), (TArray<FVector>{ FVector(3, 0, 0), FVector(0, 0, 0), FVector(3, 0, 0) }));
}

// Calls the event through its ordinary C++ name, first on a native object and then on one whose
// class has an override.
TEST(SampleReflection, NativeEventRunsItsImplementationUnlessContentOverridesIt)
{
	USampleObject* Object = NewObject<USampleObject>();
	Object->SetValue(5);
	// Score_Implementation adds the bonus to Value: 5 + 2 = 7, and 5 + 10 = 15 when the argument
	// is left out.
	EXPECT_EQ(Object->Score(2), 7);
	EXPECT_EQ(Object->Score(), 15) << "the declared default argument";
	Object->ResetValue();
	EXPECT_EQ(Object->GetValue(), 0) << "the _Implementation the generated body declared";

	Headless::TContentClass<USampleObject> Content(TEXT("BP_SampleScored"));
	Content.Override(TEXT("Score"), [](USampleObject* Self, int32 Bonus) -> int32 { return Self->GetValue() + Bonus * 100; });
	USampleObject* Scripted = NewObject<USampleObject>(nullptr, Content.Get());
	// A new object has Value 0, so the override gives 0 + 3 * 100 = 300, where the native
	// implementation would give 3.
	EXPECT_EQ(Scripted->Score(3), 300);
}

TEST(SampleReflection, ImplementableEventIsLoggedAndCopiesOutWhatContentWrote)
{
	// The log is shared by the whole process, so events from earlier tests must go before the
	// exact match below.
	Headless::FEventLog::Get().Clear();
	// The fixed name makes the logged line predictable.
	USampleObject* Native = NewObject<USampleObject>(nullptr, FName(TEXT("SampleProbe")));
	TArray<int32> History;
	// Nothing implements the event here, so the call is only logged and History comes back as it
	// went in. The empty array shows as [] in the line.
	Native->OnValueChanged(3, History);
	EXPECT_EQ(History.Num(), 0);
	EXPECT_THAT(Headless::FEventLog::Get().Lines({ Headless::EEventKind::BlueprintEvent }), ElementsAre("BP SampleProbe.OnValueChanged(3, [])"));

	Headless::TContentClass<USampleObject> Content(TEXT("BP_SampleHistory"));
	// Written is the content's view of the reference parameter. What it adds has to be copied back
	// into the caller's History, which was still empty before this call.
	Content.Override(TEXT("OnValueChanged"), [](USampleObject*, int32 NewValue, TArray<int32>& Written) { Written.Add(NewValue); });
	USampleObject* Scripted = NewObject<USampleObject>(nullptr, Content.Get());
	Scripted->OnValueChanged(4, History);
	ASSERT_EQ(History.Num(), 1);
	EXPECT_EQ(History[0], 4);
}

// Calls interface events through the static Execute_ functions, with an object whose class
// implements them in C++.
TEST(SampleReflection, ExecuteReachesTheNativeImplementation)
{
	USampleObject* Object = NewObject<USampleObject>();
	Object->SetValue(2);
	// The result is the name's length times Times: 3 * 2 = 6, then 4 * 1 = 4 with the default.
	EXPECT_EQ(ISampleGreeter::Execute_Greet(Object, FString(TEXT("abc")), 2), 6);
	EXPECT_EQ(ISampleGreeter::Execute_Greet(Object, FString(TEXT("abcd"))), 4) << "the declared default argument";
	int32 Count = 1;
	ISampleGreeter::Execute_CountGreetings(Object, Count);
	// USampleObject overrides CountGreetings_Implementation to add its Value, so 1 + 2 = 3 comes
	// back through the reference.
	EXPECT_EQ(Count, 3);
}

TEST(SampleReflection, ExecuteRunsContentFirstAndDefaultsForAScriptOnlyImplementer)
{
	Headless::TContentClass<USampleObject> Loud(TEXT("BP_SampleLoudGreeter"));
	Loud.Override(TEXT("Greet"), [](USampleObject*, const FString&, int32 Times) -> int32 { return 99 * Times; });
	USampleObject* LoudGreeter = NewObject<USampleObject>(nullptr, Loud.Get());
	// 99 * 2 = 198 can only come from the override, as the native result would be 1 * 2 = 2.
	EXPECT_EQ(ISampleGreeter::Execute_Greet(LoudGreeter, FString(TEXT("x")), 2), 198);

	// This class derives from plain UObject, so its objects are no ISampleGreeter in C++. Only the
	// declaration made by Implements lets the Execute_ calls accept them.
	Headless::TContentClass<UObject> ScriptOnly(TEXT("BP_SampleScriptGreeter"), UObject::StaticClass());
	ScriptOnly.Implements(USampleGreeter::StaticClass());
	ScriptOnly.Override(TEXT("CountGreetings"), [](UObject*, int32& Count) { Count *= 10; });
	UObject* Greeter = NewObject<UObject>(nullptr, ScriptOnly.Get());
	int32 Count = 4;
	ISampleGreeter::Execute_CountGreetings(Greeter, Count);
	EXPECT_EQ(Count, 40) << "copied out of the content's parameters";
	// Greet has no override on this class either. The 0 differs from the 3 a native greeter would
	// return for "abc".
	EXPECT_EQ(ISampleGreeter::Execute_Greet(Greeter, FString(TEXT("abc"))), 0) << "no native side: the default result";
}

// Content may declare an interface after the class has been asked about it; its answer and its subclasses' follow.
TEST(SampleReflection, AnInterfaceDeclaredLaterIsImplementedByTheClassAndItsSubclasses)
{
	Headless::TContentClass<UObject> Late(TEXT("BP_SampleLateGreeter"), UObject::StaticClass());
	// The child is made before its parent declares the interface, so it cannot simply have taken
	// over a finished list.
	Headless::TContentClass<UObject> LateChild(TEXT("BP_SampleLateGreeterChild"), Late.Get());
	UClass* Greeter = USampleGreeter::StaticClass();
	// Asking both classes first matters: an answer remembered from here would make the same
	// questions fail after Implements.
	EXPECT_FALSE(Late.Get()->ImplementsInterface(Greeter));
	EXPECT_FALSE(LateChild.Get()->ImplementsInterface(Greeter));
	Late.Implements(Greeter);
	EXPECT_TRUE(Late.Get()->ImplementsInterface(Greeter));
	EXPECT_TRUE(LateChild.Get()->ImplementsInterface(Greeter));
	// The declaration reaches down to subclasses but not up to the parent.
	EXPECT_FALSE(UObject::StaticClass()->ImplementsInterface(Greeter));
}

// GoogleTest runs suites whose name ends in DeathTest before the others. Each statement runs in a
// child process, and its error output must match the given text.
TEST(SampleReflectionDeathTest, InterfaceEventsAreFatalWhenCalledWrongly)
{
	// In this style the child starts the test program afresh and runs this test up to the
	// statement, instead of continuing from a fork that may have lost other threads.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	UObject* NotAGreeter = NewObject<UObject>();
	EXPECT_DEATH(ISampleGreeter::Execute_Greet(nullptr, FString(TEXT("x"))), "Execute_Greet called with a null object");
	// The object is valid but its class does not implement the interface, so this ends in a
	// different check from the null call above.
	EXPECT_DEATH(ISampleGreeter::Execute_Greet(NotAGreeter, FString(TEXT("x"))), "ImplementsInterface");
	USampleObject* Object = NewObject<USampleObject>();
	ISampleGreeter* Greeter = Object;
	// The object does implement Greet. Calling the event directly on the interface is fatal all
	// the same, because only Execute_Greet can reach an override made by content.
	EXPECT_DEATH(Greeter->Greet(FString(TEXT("x"))), "Call Execute_Greet instead");
}

TEST(SampleReflection, RegistersEnumerationsWithTheirNamesAndValues)
{
	UEnum* Mode = StaticEnum<ESampleMode>();
	// Three means that only the declared enumerators count, with no added _MAX entry.
	ASSERT_EQ(Mode->NumEnums(), 3);
	EXPECT_EQ(ToStd(Mode->GetNameByIndex(0)), "ESampleMode::First");
	EXPECT_EQ(Mode->GetValueByIndex(1), 5);
	// Third has no value of its own and follows Second: 5 + 1 = 6.
	EXPECT_EQ(Mode->GetValueByIndex(2), 6);
	EXPECT_EQ(ToStd(UEnum::GetValueAsString(ESampleMode::Third)), "ESampleMode::Third");

	UEnum* Legacy = StaticEnum<ESampleLegacy>();
	ASSERT_EQ(Legacy->NumEnums(), 2);
	// An unscoped enumeration registers its names bare, without the "ESampleMode::" kind of prefix
	// that a scoped one gets.
	EXPECT_EQ(ToStd(Legacy->GetNameByIndex(1)), "SL_Seven");
	EXPECT_EQ(Legacy->GetValueByIndex(1), 7);

#define QUILLMOOR_COUNT_ENUMERATOR(Value) +1
	// The generated macro applies its argument to each enumerator. This one ignores the name and
	// leaves +1, so the expression becomes 0 +1 +1 +1.
	EXPECT_EQ(0 FOREACH_ENUM_ESAMPLEMODE(QUILLMOOR_COUNT_ENUMERATOR), 3);
#undef QUILLMOOR_COUNT_ENUMERATOR
}

// Drives the structure's type-erased operations on raw memory, in the order construct, copy,
// destroy, then checks its properties on an ordinary object.
TEST(SampleReflection, RegistersStructuresWithParentOperationsAndProperties)
{
	UScriptStruct* Row = FSampleRow::StaticStruct();
	EXPECT_EQ(ToStd(Row->GetName()), "SampleRow");
	EXPECT_EQ(Row->GetSuperStruct(), FSampleStats::StaticStruct());
	EXPECT_EQ(Row->GetStructureSize(), int32(sizeof(FSampleRow)));

	// Plain bytes with the structure's size and alignment. No FSampleRow exists in them until
	// InitializeStruct runs.
	alignas(FSampleRow) unsigned char Memory[sizeof(FSampleRow)];
	Row->InitializeStruct(Memory);
	// The object was created inside a byte array, so std::launder is needed to get a valid pointer
	// to it.
	FSampleRow& Constructed = *std::launder(reinterpret_cast<FSampleRow*>(Memory));
	EXPECT_EQ(ToStd(Constructed.Label), "Row");
	// Weights is private, so GetWeight shows that the member initializers ran: the entry at index
	// 2 is 2.0f.
	EXPECT_EQ(Constructed.GetWeight(2), 2.0f);
	FSampleRow Source;
	Source.Level = 12;
	Row->CopyScriptStruct(Memory, &Source);
	// Level starts at 1 in both objects, so 12 can only have come from the copy.
	EXPECT_EQ(Constructed.Level, 12);
	// The bytes have no destructor of their own, so the string and map inside must be released
	// here. Constructed must not be used after this.
	Row->DestroyStruct(Memory);

	EXPECT_EQ(FindProperty(Row, TEXT("Level"))->GetCppType(), typeid(int32)) << "inherited from the parent";
	const FProperty* Weights = FindProperty(Row, TEXT("Weights"));
	// A fixed array is one property whose type is the whole array, not its element.
	EXPECT_EQ(Weights->GetCppType(), typeid(float[3]));
	EXPECT_TRUE(Weights->HasAnyPropertyFlags(CPF_NativeAccessSpecifierPrivate));
	const ESampleMode* Mode = FindProperty(Row, TEXT("Mode"))->ContainerPtrToValuePtr<ESampleMode>(&Source);
	ASSERT_NE(Mode, nullptr);
	// Mode was never assigned in Source, so this is the member's default read through the
	// property.
	EXPECT_EQ(*Mode, ESampleMode::Second);
}
