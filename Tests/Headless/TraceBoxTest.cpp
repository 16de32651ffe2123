/*
 * Puts boxes into a world, sends single line traces at them on the visibility channel and checks
 * what is reported. SpawnBox makes a blocking box, and Trace turns a hit into one line of text
 * with enough digits that comparing the text compares the numbers themselves. The first test runs
 * a table of shapes, turns and starting points against a single box. The other two put several
 * boxes in the same place and check which one is named; the last reads the hit directly, because
 * it needs the component.
 */
#include "ComponentTestTypes.h"
#include "WorldTestFixture.h"
#include "Components/BoxComponent.h"
#include "Engine/CollisionProfile.h"
#include <cstdio>
#include <string>

// Line traces against boxes, read to the last bit: the hit time, point and normal (zeros with their sign) are what
// cursor picking, placement on the grid and sensing go on, and a replay must give them back exactly.
class FTraceBoxTest : public FWorldTest
{
public:
	// Location is the centre of the box and Extent is half its size along its own axes, before
	// Scale. An extent of 50 with scale (2, 1, 0.5) therefore reaches 100 along X and 25 along Z,
	// so at (300, 200, 0) its side lies at X 400 and its top at Z 25.
	AComponentTestBoxActor* SpawnBox(const TCHAR* Name, const FVector& Location, const FRotator& Rotation, const FVector& Extent,
									 const FVector& Scale = FVector(1.0))
	{
		FActorSpawnParameters SpawnParameters;
		SpawnParameters.Name = FName(Name);
		AComponentTestBoxActor* Actor = World->SpawnActor<AComponentTestBoxActor>(AComponentTestBoxActor::StaticClass(), Location, Rotation, SpawnParameters);
		Actor->Box->SetBoxExtent(Extent);
		// The box has to block the visibility channel, or the traces would pass through it.
		Actor->Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
		Actor->SetActorScale3D(Scale);
		return Actor;
	}

	// Seventeen significant digits tell any two doubles apart, and a negative zero prints as "-0".
	// A value that was held as a float shows its rounding: 0.0095 prints as 0.0094999996945261955.
	static std::string Number(double Value)
	{
		char Buffer[64];
		std::snprintf(Buffer, sizeof(Buffer), "%.17g", Value);
		return Buffer;
	}

	static std::string Vector(const FVector& Value)
	{
		// One number takes at most 24 characters in this format, so three of them with brackets
		// and separators need 78 and the terminator, which fits.
		char Buffer[96];
		std::snprintf(Buffer, sizeof(Buffer), "(%.17g, %.17g, %.17g)", Value.X, Value.Y, Value.Z);
		return Buffer;
	}

	// What a trace reports, zeros with their sign.
	std::string Trace(const FVector& Start, const FVector& End) const
	{
		FHitResult Hit;
		if (!World->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility))
		{
			return "miss";
		}
		std::string Text = "t " + Number(Hit.Time) + " d " + Number(Hit.Distance) + " at " + Vector(Hit.Location) + " n " + Vector(Hit.ImpactNormal);
		// For a thin line the two points should agree, and so should the two normals, so only a
		// difference is printed. No expected text carries this mark, so each expected hit also
		// checks that they agree; a difference of 0 against -0 does not count here.
		if (Hit.ImpactPoint != Hit.Location || Hit.Normal != Hit.ImpactNormal)
		{
			Text += " (impact apart)";
		}
		// Marks a start within the box. The rows that start exactly on a flat plane expect a hit
		// at time -0 without this mark.
		if (Hit.bStartPenetrating)
		{
			Text += " inside";
		}
		if (Hit.GetActor())
		{
			Text += " on " + std::string(*Hit.GetActor()->GetName());
		}
		return Text;
	}
};

TEST_F(FTraceBoxTest, TracesMeetTurnedAndUnturnedBoxesAtTheSamePointsToTheBit)
{
	struct FCase
	{
		const char* Name;
		FVector Location;
		// Pitch, yaw and roll in degrees, so (0, 90, 0) turns about Z. With extent (10, 60, 50)
		// the quarter turn makes the 60 lie along X, and the side is met at 300 - 60 = 240. The
		// tiny 2.2e-16 in that normal is rounding from the turn, and the expected text includes
		// it.
		FRotator Rotation;
		FVector Extent;
		// A negative factor mirrors the box. Its shape stays the same, and the normals must still
		// face the trace: mirrored in X, the side is met at 350 with normal (1, 0, 0).
		FVector Scale;
		// A start inside the box is reported as a hit at time 0 at the start itself, with a normal
		// against the direction of the trace: (-1, -0, -0) when it runs along +X.
		FVector Start;
		FVector End;
		// The complete text Trace has to return. In the first row the line falls 100000 from Z
		// 1000 and meets the top at Z 50, so the distance is 950 and the time 950 / 100000 =
		// 0.0095, in float precision.
		const char* Expected;
	};
	const FVector Cube(50.0);
	// Without thickness the top and bottom faces coincide, so the normal depends on the direction
	// of the trace alone: (0, 0, 1) going down and (0, 0, -1) going up, also when the trace starts
	// on the plane.
	const FVector Plane(100.0, 100.0, 0.0);
	// Faces and edges belong to the box: a line down X 350 runs along the cube's side and hits its
	// top, while X 350.001 misses. At the corner three faces are reached at once and the X face
	// gives the normal. A cube turned by 45 degrees points an edge at the trace, 50 times the
	// square root of 2 or about 70.71 from its centre, so it is met near 300 - 70.71 = 229.29.
	const FCase Cases[] = {
		{"down onto the top", FVector(300.0, 200.0, 0.0), FRotator::ZeroRotator, Cube, FVector(1.0), FVector(310.0, 220.0, 1000.0), FVector(310.0, 220.0, -99000.0),
		 "t 0.0094999996945261955 d 950 at (310, 220, 50) n (0, 0, 1) on Box"},
		{"down along a side face", FVector(300.0, 200.0, 0.0), FRotator::ZeroRotator, Cube, FVector(1.0), FVector(350.0, 220.0, 1000.0), FVector(350.0, 220.0, -1000.0),
		 "t 0.47499999403953552 d 950 at (350, 220, 50) n (0, 0, 1) on Box"},
		{"down past a side face", FVector(300.0, 200.0, 0.0), FRotator::ZeroRotator, Cube, FVector(1.0), FVector(350.001, 220.0, 1000.0), FVector(350.001, 220.0, -1000.0),
		 "miss"},
		{"into a corner", FVector(300.0, 200.0, 0.0), FRotator::ZeroRotator, Cube, FVector(1.0), FVector(450.0, 350.0, 150.0), FVector(250.0, 150.0, -50.0),
		 "t 0.5 d 173.205078125 at (350, 250, 50) n (1, 0, 0) on Box"},
		{"along an edge", FVector(300.0, 200.0, 0.0), FRotator::ZeroRotator, Cube, FVector(1.0), FVector(350.0, 250.0, 500.0), FVector(350.0, 250.0, -500.0),
		 "t 0.44999998807907104 d 450 at (350, 250, 50) n (0, 0, 1) on Box"},
		{"parallel to a face, outside", FVector(300.0, 200.0, 0.0), FRotator::ZeroRotator, Cube, FVector(1.0), FVector(0.0, 250.5, 10.0), FVector(600.0, 250.5, 10.0),
		 "miss"},
		{"parallel to a face, on it", FVector(300.0, 200.0, 0.0), FRotator::ZeroRotator, Cube, FVector(1.0), FVector(0.0, 250.0, 10.0), FVector(600.0, 250.0, 10.0),
		 "t 0.4166666567325592 d 250 at (250, 250, 10) n (-1, 0, 0) on Box"},
		{"starting inside", FVector(300.0, 200.0, 0.0), FRotator::ZeroRotator, Cube, FVector(1.0), FVector(310.0, 190.0, 5.0), FVector(900.0, 190.0, 5.0),
		 "t 0 d 0 at (310, 190, 5) n (-1, -0, -0) inside on Box"},
		{"down through the box's own axis", FVector(300.0, 200.0, 0.0), FRotator::ZeroRotator, Cube, FVector(1.0), FVector(300.0, 200.0, 1000.0), FVector(300.0, 200.0, -1000.0),
		 "t 0.47499999403953552 d 950 at (300, 200, 50) n (0, 0, 1) on Box"},
		{"plane from above", FVector(300.0, 200.0, 0.0), FRotator::ZeroRotator, Plane, FVector(1.0), FVector(310.0, 220.0, 1000.0), FVector(310.0, 220.0, -1000.0),
		 "t 0.5 d 1000 at (310, 220, 0) n (0, 0, 1) on Box"},
		{"plane from below", FVector(300.0, 200.0, 0.0), FRotator::ZeroRotator, Plane, FVector(1.0), FVector(310.0, 220.0, -1000.0), FVector(310.0, 220.0, 1000.0),
		 "t 0.5 d 1000 at (310, 220, 0) n (0, 0, -1) on Box"},
		{"up from on the plane", FVector(300.0, 200.0, 0.0), FRotator::ZeroRotator, Plane, FVector(1.0), FVector(310.0, 220.0, 0.0), FVector(310.0, 220.0, 1000.0),
		 "t -0 d -0 at (310, 220, 0) n (0, 0, -1) on Box"},
		{"up from on the plane, negative zero", FVector(300.0, 200.0, 0.0), FRotator::ZeroRotator, Plane, FVector(1.0), FVector(310.0, 220.0, -0.0), FVector(310.0, 220.0, 1000.0),
		 "t -0 d -0 at (310, 220, -0) n (0, 0, -1) on Box"},
		{"down from on the plane", FVector(300.0, 200.0, 0.0), FRotator::ZeroRotator, Plane, FVector(1.0), FVector(310.0, 220.0, 0.0), FVector(310.0, 220.0, -1000.0),
		 "t -0 d -0 at (310, 220, 0) n (0, 0, 1) on Box"},
		{"down from on the plane at its centre", FVector(300.0, 200.0, 0.0), FRotator::ZeroRotator, Plane, FVector(1.0), FVector(300.0, 200.0, -0.0), FVector(300.0, 200.0, -1000.0),
		 "t -0 d -0 at (300, 200, 0) n (0, 0, 1) on Box"},
		{"along the plane", FVector(300.0, 200.0, 0.0), FRotator::ZeroRotator, Plane, FVector(1.0), FVector(0.0, 220.0, 0.0), FVector(600.0, 220.0, 0.0),
		 "t 0.3333333432674408 d 200 at (200, 220, 0) n (-1, 0, 0) on Box"},
		{"scaled, down onto the top", FVector(300.0, 200.0, 0.0), FRotator::ZeroRotator, Cube, FVector(2.0, 1.0, 0.5), FVector(390.0, 220.0, 1000.0), FVector(390.0, 220.0, -1000.0),
		 "t 0.48750001192092896 d 975 at (390, 220, 25) n (0, 0, 1) on Box"},
		{"scaled, into a side", FVector(300.0, 200.0, 0.0), FRotator::ZeroRotator, Cube, FVector(2.0, 1.0, 0.5), FVector(900.0, 220.0, 10.0), FVector(0.0, 220.0, 10.0),
		 "t 0.55555558204650879 d 500 at (400, 220, 10) n (1, 0, 0) on Box"},
		{"turned by negative zero, down onto the top", FVector(300.0, 200.0, 0.0), FRotator(-0.0, -0.0, -0.0), Cube, FVector(1.0), FVector(310.0, 220.0, 1000.0), FVector(310.0, 220.0, -1000.0),
		 "t 0.47499999403953552 d 950 at (310, 220, 50) n (0, 0, 1) on Box"},
		{"turned by negative zero, into a side", FVector(300.0, 200.0, 0.0), FRotator(0.0, -0.0, 0.0), Cube, FVector(1.0), FVector(900.0, 220.0, 10.0), FVector(0.0, 220.0, 10.0),
		 "t 0.6111111044883728 d 550 at (350, 220, 10) n (1, 0, 0) on Box"},
		{"mirrored, into a side", FVector(300.0, 200.0, 0.0), FRotator::ZeroRotator, Cube, FVector(-1.0, 1.0, 1.0), FVector(900.0, 220.0, 10.0), FVector(0.0, 220.0, 10.0),
		 "t 0.6111111044883728 d 550 at (350, 220, 10) n (1, 0, 0) on Box"},
		{"mirrored, down onto the top", FVector(300.0, 200.0, 0.0), FRotator::ZeroRotator, Cube, FVector(1.0, -1.0, 2.0), FVector(310.0, 220.0, 1000.0), FVector(310.0, 220.0, -1000.0),
		 "t 0.44999998807907104 d 900 at (310, 220, 100) n (0, 0, 1) on Box"},
		{"turned a quarter, into a side", FVector(300.0, 200.0, 0.0), FRotator(0.0, 90.0, 0.0), FVector(10.0, 60.0, 50.0), FVector(1.0), FVector(0.0, 200.0, 10.0), FVector(600.0, 200.0, 10.0),
		 "t 0.40000000596046448 d 240 at (240, 200, 10) n (-1, 2.2204460492503131e-16, 0) on Box"},
		{"turned an eighth, down onto the top", FVector(300.0, 200.0, 0.0), FRotator(0.0, 45.0, 0.0), Cube, FVector(1.0), FVector(340.0, 200.0, 1000.0), FVector(340.0, 200.0, -1000.0),
		 "t 0.47499999403953552 d 950 at (340, 200, 50) n (0, 0, 1) on Box"},
		{"turned an eighth, into an edge", FVector(300.0, 200.0, 0.0), FRotator(0.0, 45.0, 0.0), Cube, FVector(1.0), FVector(0.0, 200.0, 10.0), FVector(600.0, 200.0, 10.0),
		 "t 0.3821488618850708 d 229.28932189941406 at (229.28932188134527, 200, 10) n (-0.70710678118654746, -0.70710678118654757, 0) on Box"},
		{"tilted, down onto the top", FVector(300.0, 200.0, 0.0), FRotator(30.0, 0.0, 0.0), Cube, FVector(1.0), FVector(310.0, 220.0, 1000.0), FVector(310.0, 220.0, -1000.0),
		 "t 0.4682457447052002 d 936.491455078125 at (310, 220, 63.508529281036999) n (-0.49999999387927019, 0, 0.86602540731824362) on Box"},
		{"tilted plane, down through it", FVector(300.0, 200.0, 0.0), FRotator(0.0, 0.0, 20.0), Plane, FVector(1.0), FVector(310.0, 220.0, 1000.0), FVector(310.0, 220.0, -1000.0),
		 "t 0.50363969802856445 d 1007.2794189453125 at (310, 220, -7.2794046853239252) n (0, 0.34202014332566866, 0.93969262078590843) on Box"},
		{"at the origin, plane up from on it", FVector::ZeroVector, FRotator::ZeroRotator, Plane, FVector(1.0), FVector(0.0, 0.0, -0.0), FVector(0.0, 0.0, 1000.0),
		 "t -0 d -0 at (0, 0, -0) n (0, 0, -1) on Box"},
		{"at the origin, plane down from on it", FVector::ZeroVector, FRotator::ZeroRotator, Plane, FVector(1.0), FVector(-0.0, 10.0, 0.0), FVector(-0.0, 10.0, -1000.0),
		 "t -0 d -0 at (-0, 10, 0) n (0, 0, 1) on Box"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Each row needs a world of its own, since a box left from the row before could be hit
		// instead of the new one.
		TearDown();
		SetUp();
		SpawnBox(TEXT("Box"), Case.Location, Case.Rotation, Case.Extent, Case.Scale);

		EXPECT_EQ(Trace(Case.Start, Case.End), Case.Expected);
	}
}

TEST_F(FTraceBoxTest, OfBoxesMetAtTheSameTimeTheTraceReportsTheFirstInTheWorldsList)
{
	struct FCase
	{
		const char* Name;
		// The top faces of both lie at Z = 0; a wide box sits on the broad phase's list of large primitives.
		FVector FirstExtent;
		FVector SecondExtent;
	};
	const FCase Cases[] = {
		{"both small", FVector(50.0), FVector(50.0)},
		{"the first wide", FVector(5000.0, 5000.0, 50.0), FVector(50.0)},
		{"the second wide", FVector(50.0), FVector(5000.0, 5000.0, 50.0)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		TearDown();
		SetUp();
		// Centred at Z -50 with a half height of 50, both boxes have their top at Z 0, halfway
		// down a trace from 1000 to -1000, so both are met at time 0.5. First is spawned first,
		// which puts it ahead of Second.
		SpawnBox(TEXT("First"), FVector(300.0, 200.0, -50.0), FRotator::ZeroRotator, Case.FirstExtent);
		SpawnBox(TEXT("Second"), FVector(300.0, 200.0, -50.0), FRotator::ZeroRotator, Case.SecondExtent);

		// One text serves all the cases: making either box wide must not change which of them is
		// reported.
		EXPECT_EQ(Trace(FVector(310.0, 220.0, 1000.0), FVector(310.0, 220.0, -1000.0)), "t 0.5 d 1000 at (310, 220, 0) n (0, 0, 1) on First");
	}
}

TEST_F(FTraceBoxTest, OfAnActorsBoxesMetAtTheSameTimeTheTraceReportsItsFirstComponentWhicheverReachedTheWorldFirst)
{
	AComponentTestBoxActor* Actor = SpawnBox(TEXT("Stack"), FVector(300.0, 200.0, -50.0), FRotator::ZeroRotator, FVector(50.0));
	// This box's top lies at Z 0, above the tops of the two added below at -50 + 40 = -10. Left
	// on, it would be hit first and hide which of those two wins.
	Actor->Box->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	UBoxComponent* Lower = NewObject<UBoxComponent>(Actor, TEXT("Lower"));
	UBoxComponent* Upper = NewObject<UBoxComponent>(Actor, TEXT("Upper"));
	// Registers the boxes in the reverse of the order they were created in, so the two orders
	// disagree and the result shows which one decides.
	for (UBoxComponent* Box : {Upper, Lower})
	{
		Box->InitBoxExtent(FVector(40.0));
		Box->SetupAttachment(Actor->GetRootComponent());
		Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
		// Comes last, so the box already has its extent, parent and collision profile when it
		// reaches the world.
		Box->RegisterComponent();
	}
	FHitResult Hit;

	ASSERT_TRUE(World->LineTraceSingleByChannel(Hit, FVector(310.0, 220.0, 1000.0), FVector(310.0, 220.0, -1000.0), ECC_Visibility));

	// Lower was created first but registered second, so creation order has to win. The actor is
	// the same for both boxes, and only the component tells them apart.
	EXPECT_EQ(Hit.GetComponent(), Lower);
	EXPECT_EQ(Hit.GetActor(), Actor);
}
