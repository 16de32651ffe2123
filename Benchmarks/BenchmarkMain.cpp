// The benchmark program's entry. The sample level's assets on disk are there before anything runs, as the game's
// packages are before the engine loads a class: a building's constructor finds its base plane once per process,
// so whichever benchmark builds the first building, every later one (the whole game and the heaviest raid among
// them) gets the game's own buildings.
#include "SampleBase.h"

#include <benchmark/benchmark.h>

int main(int Argc, char** Argv)
{
	QuillmoorSample::RegisterSampleDiskAssets();
	benchmark::Initialize(&Argc, Argv);
	if (benchmark::ReportUnrecognizedArguments(Argc, Argv))
	{
		return 1;
	}
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
