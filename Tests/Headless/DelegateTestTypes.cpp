/*
 * Gives the delegate tests a listener whose methods leave a trace of each call in the shared event
 * log. A method turns its arguments into text and passes it to RecordCall, which puts the object's
 * name in front, records the line and then runs the Reaction a test may have set. StaticClass
 * decides which of the methods can be found by name.
 */
#include "DelegateTestTypes.h"

#include "Headless/EventLog.h"
#include "UObject/GeneratedCppIncludes.h"

namespace DelegateTest
{
	void Record(const std::string& Line)
	{
		Headless::FEventLog::Get().Add(Headless::EEventKind::Game, Line);
	}
}

UClass* UDelegateTestListener::StaticClass()
{
	// Built on the first call and shared from then on. NotReflected and OnLabelled are left out on
	// purpose: binding NotReflected by name has to fail.
	static UClass* Class = Headless::FClassBuilder::Build<UDelegateTestListener>(TEXT("DelegateTestListener"), CLASS_None,
		[](Headless::FClassBuilder& Builder)
		{
			Builder.Function<&UDelegateTestListener::OnValue>(TEXT("OnValue"), FUNC_BlueprintCallable);
			Builder.Function<&UDelegateTestListener::OnOther>(TEXT("OnOther"), FUNC_BlueprintCallable);
			Builder.Function<&UDelegateTestListener::OnTagged>(TEXT("OnTagged"), FUNC_BlueprintCallable);
			Builder.Function<&UDelegateTestListener::Doubled>(TEXT("Doubled"), FUNC_BlueprintCallable);
			Builder.Function<&UDelegateTestListener::AddTen>(TEXT("AddTen"), FUNC_BlueprintCallable);
			Builder.Function<&UDelegateTestListener::OnTimer>(TEXT("OnTimer"), FUNC_BlueprintCallable);
		});
	return Class;
}

void UDelegateTestListener::OnValue(int32 Value)
{
	RecordCall("OnValue(" + std::to_string(Value) + ")");
}

void UDelegateTestListener::OnOther(int32 Value)
{
	RecordCall("OnOther(" + std::to_string(Value) + ")");
}

void UDelegateTestListener::OnTagged(int32 Value, const FString& Tag)
{
	RecordCall("OnTagged(" + std::to_string(Value) + ", " + std::string(*Tag) + ")");
}

int32 UDelegateTestListener::Doubled(int32 Value)
{
	RecordCall("Doubled(" + std::to_string(Value) + ")");
	return Value * 2;
}

void UDelegateTestListener::AddTen(int32& Value)
{
	// Recorded before the addition, so the log holds the value received.
	RecordCall("AddTen(" + std::to_string(Value) + ")");
	Value += 10;
}

void UDelegateTestListener::OnTimer()
{
	RecordCall("OnTimer()");
}

void UDelegateTestListener::NotReflected(int32 Value)
{
	RecordCall("NotReflected(" + std::to_string(Value) + ")");
}

void UDelegateTestListener::OnLabelled(int32 Value, FString Label)
{
	RecordCall("OnLabelled(" + std::to_string(Value) + ", " + std::string(*Label) + ")");
}

void UDelegateTestListener::RecordCall(const std::string& Call)
{
	DelegateTest::Record(std::string(*GetName()) + "." + Call);
	// Comes after recording, so lines caused by the Reaction follow this call's own line. An empty
	// std::function would throw if called.
	if (Reaction)
	{
		Reaction();
	}
}
