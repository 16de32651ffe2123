// A raid frame before the game has enemies: 300 characters walking through the character movement among 400
// static boxes on a grid (blocking, as buildings are), 40 spheres standing for towers' ranges and one range area
// following a character. The frame is measured four ways, each adding one part to the last, so that the
// differences split it into tick, movement, overlap update and events.
#include "AllocationCounter.h"
#include "BenchmarkPlacement.h"
#include "BenchmarkWorld.h"
#include "RaidBenchmarkTypes.h"

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SphereComponent.h"
#include "Engine/CollisionProfile.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace
{
	constexpr int32 NumCharacters = 300;
	constexpr int32 BuildingsPerSide = 20;
	constexpr double BuildingSpacing = 300.0;
	constexpr int32 NumTowers = 40;
	constexpr float TowerRange = 500.f;
	constexpr float RangeAreaRadius = 400.f;
	// Each character walks this many frames one way, then as many back.
	constexpr int32 FramesPerLeg = 120;

	enum class ERaidPart : uint8
	{
		// Characters stand still: the frame's ticks only.
		Tick,
		// They walk, with overlap events off on their capsules.
		Movement,
		// They walk and their overlaps update, with nothing bound to the events.
		Overlaps,
		// The towers' ranges and the range area have handlers bound.
		Events,
	};

	// Deterministic positions: the same raid on every run.
	double NextUnit(uint32& Seed)
	{
		Seed = Seed * 1664525u + 1013904223u;
		return double(Seed >> 8) / double(1u << 24);
	}

	AActor* PlaceBox(UWorld* World, const FVector& Location)
	{
		AActor* Actor = World->SpawnActor<AActor>(AActor::StaticClass(), Location, FRotator::ZeroRotator);
		UBoxComponent* Box = NewObject<UBoxComponent>(Actor);
		Box->InitBoxExtent(FVector(50.0, 50.0, 100.0));
		Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName, false);
		Actor->SetRootComponent(Box);
		Box->RegisterComponent();
		Box->SetWorldLocation(Location);
		Box->SetMobility(EComponentMobility::Static);
		return Actor;
	}

	struct FRaid
	{
		TArray<ACharacter*> Characters;
		TArray<USphereComponent*> Ranges;
		TArray<FVector> Directions;
	};

	void PlaceRaid(UWorld* World, ERaidPart Part, FRaid& Raid)
	{
		uint32 Seed = 7;
		const double Side = double(BuildingsPerSide) * BuildingSpacing;
		for (int32 Row = 0; Row < BuildingsPerSide; ++Row)
		{
			for (int32 Column = 0; Column < BuildingsPerSide; ++Column)
			{
				PlaceBox(World, FVector(double(Column) * BuildingSpacing, double(Row) * BuildingSpacing, 0.0));
			}
		}
		for (int32 Index = 0; Index < NumTowers; ++Index)
		{
			Raid.Ranges.Add(PlaceBenchmarkSphere(World, FVector(NextUnit(Seed) * Side, NextUnit(Seed) * Side, 0.0), TowerRange));
		}
		for (int32 Index = 0; Index < NumCharacters; ++Index)
		{
			const FVector Location(NextUnit(Seed) * Side, NextUnit(Seed) * Side, 100.0);
			ACharacter* Character = World->SpawnActor<ACharacter>(ACharacter::StaticClass(), Location, FRotator::ZeroRotator);
			Character->GetCharacterMovement()->MaxWalkSpeed = 300.f;
			Character->GetCharacterMovement()->bOrientRotationToMovement = true;
			Character->GetCapsuleComponent()->SetGenerateOverlapEvents(Part != ERaidPart::Movement);
			Raid.Characters.Add(Character);
			const double Angle = NextUnit(Seed) * 2.0 * UE_DOUBLE_PI;
			Raid.Directions.Add(FVector(FMath::Cos(Angle), FMath::Sin(Angle), 0.0));
		}
		// The weapon's range area rides on the first character.
		USphereComponent* RangeArea = NewObject<USphereComponent>(Raid.Characters[0]);
		RangeArea->InitSphereRadius(RangeAreaRadius);
		RangeArea->SetupAttachment(Raid.Characters[0]->GetRootComponent());
		RangeArea->RegisterComponent();
		Raid.Ranges.Add(RangeArea);
	}

	void BindListeners(const FRaid& Raid, URaidBenchmarkRangeListener* Listener)
	{
		for (USphereComponent* Range : Raid.Ranges)
		{
			Range->OnComponentBeginOverlap.AddDynamic(Listener, &URaidBenchmarkRangeListener::OnEnter);
			Range->OnComponentEndOverlap.AddDynamic(Listener, &URaidBenchmarkRangeListener::OnLeave);
		}
	}

	void WalkFrame(const FRaid& Raid, ERaidPart Part, int64 Frame)
	{
		if (Part == ERaidPart::Tick)
		{
			return;
		}
		const double Sign = (Frame / FramesPerLeg) % 2 == 0 ? 1.0 : -1.0;
		for (int32 Index = 0; Index < Raid.Characters.Num(); ++Index)
		{
			Raid.Characters[Index]->AddMovementInput(Raid.Directions[Index] * Sign);
		}
	}

	double PeakResidentMegabytes()
	{
		rusage Usage{};
		getrusage(RUSAGE_SELF, &Usage);
		return double(Usage.ru_maxrss) / 1024.0;
	}
}

static void BM_RaidFrame(benchmark::State& State, ERaidPart Part)
{
	BenchmarkAllocations::ResetPeak();
	const int64_t HeapBefore = BenchmarkAllocations::LiveBytes();
	FRaid Raid;
	FBenchmarkWorld Setup([Part, &Raid](UWorld* World) { PlaceRaid(World, Part, Raid); });
	URaidBenchmarkRangeListener* Listener = NewObject<URaidBenchmarkRangeListener>();
	if (Part == ERaidPart::Events)
	{
		BindListeners(Raid, Listener);
	}
	// A full walk out and back first: the world's buffers reach their size before anything is measured.
	int64 Frame = 0;
	for (; Frame < 2 * FramesPerLeg; ++Frame)
	{
		WalkFrame(Raid, Part, Frame);
		Setup.World->Tick(LEVELTICK_All, 1.f / 60.f);
	}
	const uint64_t AllocationsBefore = BenchmarkAllocations::Count();
	const int64 EventsBefore = Listener->Entered + Listener->Left;
	for (auto _ : State)
	{
		WalkFrame(Raid, Part, Frame++);
		Setup.World->Tick(LEVELTICK_All, 1.f / 60.f);
	}
	const double Frames = double(FMath::Max<int64>(int64(State.iterations()), 1));
	State.counters["allocs_per_frame"] = double(BenchmarkAllocations::Count() - AllocationsBefore) / Frames;
	State.counters["events_per_frame"] = double(Listener->Entered + Listener->Left - EventsBefore) / Frames;
	State.counters["heap_peak_MB"] = double(BenchmarkAllocations::PeakBytes() - HeapBefore) / (1024.0 * 1024.0);
	State.counters["rss_peak_MB"] = PeakResidentMegabytes();
}
BENCHMARK_CAPTURE(BM_RaidFrame, Tick, ERaidPart::Tick)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RaidFrame, Movement, ERaidPart::Movement)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RaidFrame, Overlaps, ERaidPart::Overlaps)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RaidFrame, Events, ERaidPart::Events)->Unit(benchmark::kMicrosecond);
