#include "RaidBenchmarkTypes.h"

void URaidBenchmarkRangeListener::OnEnter(UPrimitiveComponent* /*OverlappedComponent*/, AActor* /*OtherActor*/, UPrimitiveComponent* /*OtherComp*/,
										  int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
	++Entered;
}

void URaidBenchmarkRangeListener::OnLeave(UPrimitiveComponent* /*OverlappedComponent*/, AActor* /*OtherActor*/, UPrimitiveComponent* /*OtherComp*/,
										  int32 /*OtherBodyIndex*/)
{
	++Left;
}
