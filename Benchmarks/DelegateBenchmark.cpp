#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "Headless/ContentClass.h"
#include "Headless/ObjectRegistry.h"
#include <benchmark/benchmark.h>

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnBenchmarkValue, int32, Value);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnNativeBenchmarkValue, int32);

namespace
{
	// Listeners whose "OnValue" is a content custom event, so binding by name finds a reflected function.
	TArray<UObject*> MakeListeners(int32 Count, int64& Calls)
	{
		Headless::TContentClass<UObject> ListenerClass(TEXT("BP_BenchmarkListener"));
		ListenerClass.Override(TEXT("OnValue"), [&Calls](UObject*, int32 Value) { Calls += Value; });
		TArray<UObject*> Listeners;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Listeners.Add(NewObject<UObject>(nullptr, ListenerClass.Get()));
		}
		return Listeners;
	}
}

// Broadcast of a dynamic multicast delegate in steady state: a parameter tuple on the stack and one ProcessEvent
// per binding, no allocation.
static void BM_DynamicMulticastBroadcast(benchmark::State& State)
{
	int64 Calls = 0;
	FOnBenchmarkValue OnValue;
	for (UObject* Listener : MakeListeners(int32(State.range(0)), Calls))
	{
		FScriptDelegate Binding;
		Binding.BindUFunction(Listener, FName(TEXT("OnValue")));
		OnValue.AddUnique(Binding);
	}
	for (auto _ : State)
	{
		OnValue.Broadcast(1);
	}
	benchmark::DoNotOptimize(Calls);
	State.SetItemsProcessed(State.iterations() * State.range(0));
	Headless::DestroyAllObjects();
}
BENCHMARK(BM_DynamicMulticastBroadcast)->Arg(1)->Arg(10)->Arg(100);

static void BM_NativeMulticastBroadcast(benchmark::State& State)
{
	int64 Calls = 0;
	FOnNativeBenchmarkValue OnValue;
	for (int64 Index = 0; Index < State.range(0); ++Index)
	{
		OnValue.AddLambda([&Calls](int32 Value) { Calls += Value; });
	}
	for (auto _ : State)
	{
		OnValue.Broadcast(1);
	}
	benchmark::DoNotOptimize(Calls);
	State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_NativeMulticastBroadcast)->Arg(1)->Arg(10)->Arg(100);
