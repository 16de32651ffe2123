// Objects for the delegate and timer tests. Their reflected functions are registered by hand in
// DelegateTestTypes.cpp, with the same builder the generated code uses.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include <functional>
#include <string>

namespace DelegateTest
{
	// Appends a line to the event log.
	void Record(const std::string& Line);
}

class UDelegateTestListener : public UObject
{
public:
	using Super = UObject;
	using ThisClass = UDelegateTestListener;

	static UClass* StaticClass();

	// Reflected. Each records "<Name>.<Function>(<args>)", then runs Reaction if a test set one.
	void OnValue(int32 Value);
	void OnOther(int32 Value);
	void OnTagged(int32 Value, const FString& Tag);
	int32 Doubled(int32 Value);
	void AddTen(int32& Value);
	void OnTimer();

	// Not reflected: has the right signature, but no function of this name is registered.
	void NotReflected(int32 Value);
	// Not reflected; takes its payload by value, as a payload binding to a method needs.
	void OnLabelled(int32 Value, FString Label);

	// What the next calls do besides recording: lets a test change delegates from inside a broadcast.
	std::function<void()> Reaction;

private:
	void RecordCall(const std::string& Call);
};
