// Content that arrives after objects of its class have already been asked about it: the answers a class and its
// objects remember (a tick's script, a function found by name) must follow it from the next question on.
#include "WorldTestFixture.h"
#include "WorldTickWorkTestTypes.h"
#include <string>

using Headless::Testing::FLines;

// A content component's tick script set once the world has ticked it without one runs from the next frame on.
TEST_F(FWorldTest, AComponentsTickScriptAddedDuringPlayRunsFromTheNextFrame)
{
	Headless::TContentClass<UWorldTickWorkPlainComponent> ComponentClass(TEXT("BP_LateComponent"));
	AActor* Holder = Spawn<AActor>(TEXT("Holder"));
	NewObject<UWorldTickWorkPlainComponent>(Holder, ComponentClass.Get(), FName(TEXT("Late")))->RegisterComponent();
	World->BeginPlay();
	RunMarkedFrames(1, 1);
	ComponentClass.Override(TEXT("ReceiveTick"), [](UWorldTickWorkPlainComponent* Self, float /*DeltaSeconds*/)
						   { WorldTest::Record("Script tick " + std::string(*Self->GetName())); });

	RunMarkedFrames(2, 2);

	EXPECT_EQ(GameLines(), FLines({"Step Frame 1", "Step Frame 2", "Script tick Late", "Step Frame 3", "Script tick Late"}));
}

// A custom event given to a content parent after its content child was asked for it by name: the child finds it
// from then on, and the call runs the parent's script.
TEST_F(FWorldTest, ACustomEventAddedToAParentAfterItsChildWasAskedIsFoundThroughTheChild)
{
	Headless::TContentClass<AWorldTickWorkPlainActor> ParentClass(TEXT("BP_LateParent"));
	Headless::TContentClass<AWorldTickWorkPlainActor> ChildClass(TEXT("BP_LateChild"), ParentClass.Get());
	FActorSpawnParameters SpawnParameters;
	SpawnParameters.Name = FName(TEXT("Child"));
	AActor* Child = World->SpawnActor<AWorldTickWorkPlainActor>(ChildClass, SpawnParameters);
	World->BeginPlay();
	const FName NAME_Shout(TEXT("Shout"));
	auto AskAndCall = [Child, NAME_Shout](const char* When)
	{
		UFunction* Function = Child->FindFunction(NAME_Shout);
		WorldTest::Record(std::string(When) + (Function ? " found" : " missing"));
		if (Function)
		{
			Headless::TSignatureTraits<void>::FParms Parms{};
			Child->ProcessEvent(Function, &Parms);
		}
	};

	RunMarkedFrames(1, 1);
	AskAndCall("Before");
	ParentClass.Override(TEXT("Shout"), [](AWorldTickWorkPlainActor* Self) { WorldTest::Record("Shout " + std::string(*Self->GetName())); });
	RunMarkedFrames(2, 1);
	AskAndCall("After");

	EXPECT_EQ(GameLines(), FLines({"Step Frame 1", "Before missing", "Step Frame 2", "After found", "Shout Child"}));
}
