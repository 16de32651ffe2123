#include "WorldTickTestTypes.h"

#include "WorldTestTypes.h"

namespace
{
	// Taken out before it runs, so that what it does may tick the same object again without running it twice.
	void RunOnce(std::function<void()>& Action)
	{
		if (!Action)
		{
			return;
		}
		const std::function<void()> Run = std::move(Action);
		Action = nullptr;
		Run();
	}
}

UWorldTickTestComponent::UWorldTickTestComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UWorldTickTestComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	std::string Line = "TickComponent ";
	Line += *GetOwner()->GetName();
	Line += ".";
	Line += *GetName();
	WorldTest::Record(Line);
	RunOnce(OnFirstTick);
}

AWorldTickTestActor::AWorldTickTestActor()
{
	PrimaryActorTick.bCanEverTick = true;
}

void AWorldTickTestActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	std::string Line = "Tick ";
	Line += *GetName();
	WorldTest::Record(Line);
	RunOnce(OnFirstTick);
}
