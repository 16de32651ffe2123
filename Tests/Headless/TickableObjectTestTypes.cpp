/*
 * Logs each tick by object name, then runs the callback waiting for it.
 */
#include "TickableObjectTestTypes.h"

#include "WorldTestTypes.h"

void UTickableTestObject::Tick(float /*DeltaTime*/)
{
	WorldTest::Record("Tickable " + std::string(*GetName()));
	if (OnNextTick)
	{
		// Emptied before the call, so the callback may set OnNextTick for a later tick.
		const std::function<void()> Run = MoveTemp(OnNextTick);
		OnNextTick = nullptr;
		Run();
	}
}
