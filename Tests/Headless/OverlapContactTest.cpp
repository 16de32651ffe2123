// Pairs of shapes at exactly touching distance, a thousandth inside and a thousandth outside, turned and not, for
// every pair of kinds: touching counts for overlap events whichever of the two moves, box queries need shared volume.
#include "ComponentTestTypes.h"
#include "CorePrinters.h"
#include "WorldTestFixture.h"
#include "WorldTestTypes.h"
#include "WorldCollision.h"
#include <functional>

namespace
{
	using Headless::Testing::FLines;

	enum class EShape
	{
		Box,
		Sphere,
		Capsule,
	};

	// Box: Size is the extent. Sphere: Size.X is the radius. Capsule: Size.X is the radius, Size.Z the half height.
	struct FPlacedShape
	{
		EShape Shape = EShape::Box;
		FVector Size = FVector(50.0);
		FVector Location = FVector::ZeroVector;
		FQuat Rotation = FQuat::Identity;
		FVector Scale = FVector::OneVector;
	};

	struct FPair
	{
		FPlacedShape A;
		FPlacedShape B;
	};

	// The rotation a component ends up with when given Rotation: components keep a rotator, so a turned frame
	// reads back a few hundred-millionths off, and contact must be measured in the frame as it is kept.
	using FKeptRotation = std::function<FQuat(const FQuat& Rotation)>;

	enum class EExactContact
	{
		Touches,
		ReadsApart,
		Unsettled,
	};

	// A contact arrangement: the pair placed so that the shapes' gap is Gap (negative: they interpenetrate).
	struct FContact
	{
		const char* Name;
		std::function<FPair(double Gap, const FKeptRotation& Kept)> Place;
		// How exact contact reads. A capsule whose end rests on a face is found by a search along its segment that
		// stops a few hundred-thousandths short of the end, so exact contact reads as apart there. Capsule pairs have
		// no tolerance, so between turned segments exact contact is settled by rounding alone and is not asked.
		EExactContact ExactContact = EExactContact::Touches;
	};

	FQuat Turn(double Pitch, double Yaw, double Roll)
	{
		return FRotator(Pitch, Yaw, Roll).Quaternion();
	}

	FPlacedShape Box(const FVector& Extent, const FVector& Location, const FQuat& Rotation = FQuat::Identity)
	{
		return {EShape::Box, Extent, Location, Rotation};
	}

	FPlacedShape Sphere(double Radius, const FVector& Location)
	{
		return {EShape::Sphere, FVector(Radius), Location};
	}

	FPlacedShape Capsule(double Radius, double HalfHeight, const FVector& Location, const FQuat& Rotation = FQuat::Identity)
	{
		return {EShape::Capsule, FVector(Radius, Radius, HalfHeight), Location, Rotation};
	}

	// A point given in a turned frame around Origin.
	FVector InFrame(const FVector& Origin, const FQuat& Rotation, const FVector& Local)
	{
		return Origin + Rotation.RotateVector(Local);
	}

	const FQuat Tilted = Turn(20.0, 35.0, 10.0);
	const FQuat Yawed = Turn(0.0, 30.0, 0.0);

	const FContact Contacts[] = {
		{"sphere to sphere", [](double Gap, const FKeptRotation&) { return FPair{Sphere(30.0, FVector(10.0, -20.0, 5.0)), Sphere(20.0, FVector(10.0, -20.0, 5.0) + FVector(1.0, 2.0, 2.0) / 3.0 * (50.0 + Gap))}; }},
		{"capsules crossing",
		 [](double Gap, const FKeptRotation&) { return FPair{Capsule(20.0, 60.0, FVector::ZeroVector), Capsule(10.0, 40.0, FVector(30.0 + Gap, 0.0, 10.0), Turn(0.0, 0.0, 90.0))}; }},
		{"capsules end to end", [](double Gap, const FKeptRotation&) { return FPair{Capsule(20.0, 60.0, FVector::ZeroVector), Capsule(10.0, 30.0, FVector(0.0, 0.0, 90.0 + Gap))}; }},
		{"tilted capsules side by side",
		 [](double Gap, const FKeptRotation& Kept)
		 {
			 const FVector Side = Kept(Tilted).RotateVector(FVector(1.0, 0.0, 0.0));
			 return FPair{Capsule(20.0, 60.0, FVector(5.0, 5.0, 5.0), Tilted), Capsule(15.0, 50.0, FVector(5.0, 5.0, 5.0) + Side * (35.0 + Gap), Tilted)};
		 },
		 EExactContact::Unsettled},
		// An upright capsule (a character's) against a sphere: beside its side, on its top cap and aslant over the
		// cap's rim; then a tilted one, which has no upright shortcut.
		{"sphere beside an upright capsule",
		 [](double Gap, const FKeptRotation&) { return FPair{Capsule(30.0, 90.0, FVector(100.0, -50.0, 100.0)), Sphere(20.0, FVector(100.0 + 0.6 * (50.0 + Gap), -50.0 + 0.8 * (50.0 + Gap), 130.0))}; }},
		{"sphere on an upright capsule's cap", [](double Gap, const FKeptRotation&) { return FPair{Capsule(30.0, 90.0, FVector(-20.0, 10.0, 0.0)), Sphere(20.0, FVector(-20.0, 10.0, 110.0 + Gap))}; }},
		{"sphere aslant over an upright capsule's cap",
		 [](double Gap, const FKeptRotation&) { return FPair{Capsule(30.0, 90.0, FVector::ZeroVector), Sphere(20.0, FVector(0.6 * (50.0 + Gap), 0.0, 60.0 + 0.8 * (50.0 + Gap)))}; }},
		{"sphere beside a tilted capsule",
		 [](double Gap, const FKeptRotation& Kept)
		 {
			 const FVector Side = Kept(Tilted).RotateVector(FVector(1.0, 0.0, 0.0));
			 return FPair{Capsule(20.0, 60.0, FVector(5.0, 5.0, 5.0), Tilted), Sphere(15.0, FVector(5.0, 5.0, 5.0) + Side * (35.0 + Gap))};
		 },
		 EExactContact::Unsettled},
		{"sphere against a face", [](double Gap, const FKeptRotation&) { return FPair{Box(FVector(50.0, 40.0, 30.0), FVector::ZeroVector), Sphere(20.0, FVector(70.0 + Gap, 10.0, -5.0))}; }},
		{"sphere against a yawed face",
		 [](double Gap, const FKeptRotation& Kept)
		 {
			 const FVector Centre(200.0, -100.0, 20.0);
			 return FPair{Box(FVector(50.0, 50.0, 20.0), Centre, Yawed), Sphere(32.0, InFrame(Centre, Kept(Yawed), FVector(82.0 + Gap, 10.0, 0.0)))};
		 }},
		{"sphere against a tilted corner",
		 [](double Gap, const FKeptRotation& Kept)
		 {
			 const FVector Outward = FVector(1.0, 1.0, 1.0) / FMath::Sqrt(3.0);
			 return FPair{Box(FVector(50.0, 40.0, 30.0), FVector::ZeroVector, Tilted), Sphere(20.0, InFrame(FVector::ZeroVector, Kept(Tilted), FVector(50.0, 40.0, 30.0) + Outward * (20.0 + Gap)))};
		 }},
		{"sphere against a stretched face",
		 [](double Gap, const FKeptRotation& Kept)
		 {
			 FPlacedShape Stretched = Box(FVector(25.0, 40.0, 60.0), FVector::ZeroVector, Yawed);
			 Stretched.Scale = FVector(2.0, 1.0, 0.5);
			 return FPair{Stretched, Sphere(20.0, InFrame(FVector::ZeroVector, Kept(Yawed), FVector(0.0, 60.0 + Gap, 10.0)))};
		 }},
		{"capsule beside a face", [](double Gap, const FKeptRotation&) { return FPair{Box(FVector(50.0, 40.0, 30.0), FVector::ZeroVector), Capsule(20.0, 60.0, FVector(70.0 + Gap, 10.0, 5.0))}; }},
		{"capsule hanging under a bottom", [](double Gap, const FKeptRotation&) { return FPair{Box(FVector(50.0, 40.0, 30.0), FVector::ZeroVector), Capsule(20.0, 60.0, FVector(10.0, 5.0, -90.0 - Gap))}; },
		 EExactContact::ReadsApart},
		{"capsule beside a yawed face",
		 [](double Gap, const FKeptRotation& Kept)
		 {
			 const FVector Centre(-300.0, 400.0, 100.0);
			 return FPair{Box(FVector(500.0, 500.0, 100.0), Centre, Yawed), Capsule(34.0, 88.0, InFrame(Centre, Kept(Yawed), FVector(534.0 + Gap, 120.0, 30.0)))};
		 }},
		{"capsule standing on a yawed top",
		 [](double Gap, const FKeptRotation& Kept)
		 {
			 const FVector Centre(-300.0, 400.0, 100.0);
			 return FPair{Box(FVector(500.0, 500.0, 100.0), Centre, Yawed), Capsule(34.0, 54.0, InFrame(Centre, Kept(Yawed), FVector(100.0, 50.0, 154.0 + Gap)))};
		 },
		 EExactContact::ReadsApart},
		{"capsule along a pitched edge",
		 [](double Gap, const FKeptRotation& Kept)
		 {
			 const FQuat Pitched = Turn(25.0, 0.0, 0.0);
			 const double Out = (10.0 + Gap) / FMath::Sqrt(2.0);
			 return FPair{Box(FVector(50.0, 40.0, 30.0), FVector::ZeroVector, Pitched),
						  Capsule(10.0, 50.0, InFrame(FVector::ZeroVector, Kept(Pitched), FVector(50.0 + Out, 0.0, 30.0 + Out)), Turn(0.0, 0.0, 90.0))};
		 }},
		{"boxes face to face", [](double Gap, const FKeptRotation&) { return FPair{Box(FVector(50.0, 40.0, 30.0), FVector::ZeroVector), Box(FVector(20.0), FVector(70.0 + Gap, 30.0, -20.0))}; }},
		{"a yawed box's edge against a yawed face",
		 [](double Gap, const FKeptRotation& Kept)
		 {
			 // The edge at (50, -50) of the first box is its furthest point along the second box's X axis.
			 const FQuat First = Turn(0.0, 30.0, 0.0);
			 const FQuat Second = Turn(0.0, -20.0, 0.0);
			 const FVector Edge = InFrame(FVector(10.0, 20.0, 0.0), Kept(First), FVector(50.0, -50.0, 0.0));
			 const FVector Centre = InFrame(Edge, Kept(Second), FVector(20.0 + Gap, 5.0, 10.0));
			 return FPair{Box(FVector(50.0, 50.0, 20.0), FVector(10.0, 20.0, 0.0), First), Box(FVector(20.0), Centre, Second)};
		 }},
		{"nearly parallel yawed boxes, edge to face",
		 [](double Gap, const FKeptRotation& Kept)
		 {
			 // Turned a few thousandths of a degree apart: their edges are too near parallel to cross, and the edge at
			 // (50, 50) of the first box is its furthest point along the second box's X axis.
			 const FQuat First = Turn(0.0, 30.0, 0.0);
			 const FQuat Second = Turn(0.0, 30.002, 0.0);
			 const FVector Edge = InFrame(FVector(-40.0, 70.0, 10.0), Kept(First), FVector(50.0, 50.0, 0.0));
			 const FVector Centre = InFrame(Edge, Kept(Second), FVector(20.0 + Gap, -5.0, 10.0));
			 return FPair{Box(FVector(50.0, 50.0, 20.0), FVector(-40.0, 70.0, 10.0), First), Box(FVector(20.0), Centre, Second)};
		 }},
		{"tilted boxes face to face",
		 [](double Gap, const FKeptRotation& Kept)
		 {
			 return FPair{Box(FVector(50.0, 40.0, 30.0), FVector(1.0, 2.0, 3.0), Tilted),
						  Box(FVector(20.0, 10.0, 10.0), InFrame(FVector(1.0, 2.0, 3.0), Kept(Tilted), FVector(0.0, 0.0, 40.0 + Gap)), Tilted)};
		 }},
		{"crossed edges",
		 [](double Gap, const FKeptRotation& Kept)
		 {
			 // A rolled box's top edge (along X) under a pitched box's bottom edge (along Y), the pair turned as one so
			 // that the contact faces no world axis.
			 const FQuat Whole = Turn(30.0, 20.0, 0.0);
			 const FQuat Rolled = Whole * Turn(0.0, 0.0, 45.0);
			 const FQuat Pitched = Whole * Turn(45.0, 0.0, 0.0);
			 const FVector Up = Whole.RotateVector(FVector::UpVector);
			 FVector RolledTop = Kept(Rolled).RotateVector(FVector(0.0, 50.0, 50.0));
			 FVector PitchedBottom = Kept(Pitched).RotateVector(FVector(50.0, 0.0, 50.0));
			 for (const double Sign : {-1.0, 1.0})
			 {
				 const FVector Top = Kept(Rolled).RotateVector(FVector(0.0, 50.0 * Sign, 50.0));
				 RolledTop = (Top | Up) > (RolledTop | Up) ? Top : RolledTop;
				 const FVector Bottom = Kept(Pitched).RotateVector(FVector(50.0 * Sign, 0.0, -50.0));
				 PitchedBottom = (Bottom | Up) < (PitchedBottom | Up) ? Bottom : PitchedBottom;
			 }
			 return FPair{Box(FVector(50.0), FVector::ZeroVector, Rolled), Box(FVector(50.0), RolledTop - PitchedBottom + Up * Gap, Pitched)};
		 }},
		{"a yawed box resting on a plane",
		 [](double Gap, const FKeptRotation&) { return FPair{Box(FVector(1000.0, 1000.0, 0.0), FVector::ZeroVector), Box(FVector(500.0, 500.0, 100.0), FVector(40.0, -30.0, 100.0 + Gap), Yawed)}; }},
	};

	const FVector Aside(5000.0, 0.0, 0.0);
}

class FOverlapContactTest : public FWorldTest
{
public:
	AActor* SpawnShape(const FPlacedShape& Shape, const FVector& Location)
	{
		AActor* Actor = nullptr;
		if (Shape.Shape == EShape::Box)
		{
			AComponentTestBoxActor* BoxActor = World->SpawnActor<AComponentTestBoxActor>(AComponentTestBoxActor::StaticClass(), Location, FRotator::ZeroRotator);
			BoxActor->Box->SetBoxExtent(Shape.Size);
			Actor = BoxActor;
		}
		else if (Shape.Shape == EShape::Sphere)
		{
			AComponentTestSphereActor* SphereActor = World->SpawnActor<AComponentTestSphereActor>(AComponentTestSphereActor::StaticClass(), Location, FRotator::ZeroRotator);
			SphereActor->Sphere->SetSphereRadius(float(Shape.Size.X));
			Actor = SphereActor;
		}
		else
		{
			AComponentTestCapsuleActor* CapsuleActor = World->SpawnActor<AComponentTestCapsuleActor>(AComponentTestCapsuleActor::StaticClass(), Location, FRotator::ZeroRotator);
			CapsuleActor->Capsule->SetCapsuleSize(float(Shape.Size.X), float(Shape.Size.Z));
			Actor = CapsuleActor;
		}
		Actor->SetActorScale3D(Shape.Scale);
		return Actor;
	}

	FQuat KeptRotation(const FQuat& Rotation)
	{
		if (!Probe)
		{
			Probe = World->SpawnActor<AComponentTestBoxActor>(AComponentTestBoxActor::StaticClass(), Aside * 4.0, FRotator::ZeroRotator);
			Probe->SetActorEnableCollision(false);
		}
		Probe->SetActorRotation(Rotation);
		return Probe->GetRootComponent()->GetComponentQuat();
	}

	// Whether a box query in the box's place finds Other (the query's shape is always a box).
	bool QueryFinds(const FPlacedShape& QueryBox, const AActor* Other) const
	{
		TArray<FOverlapResult> Results;
		World->OverlapMultiByObjectType(Results, QueryBox.Location, QueryBox.Rotation, FCollisionObjectQueryParams(ECC_WorldDynamic),
										FCollisionShape::MakeBox(QueryBox.Size * QueryBox.Scale), FCollisionQueryParams());
		return Results.ContainsByPredicate([Other](const FOverlapResult& Result) { return Result.GetActor() == Other; });
	}

	// One line: the verdict as B moves up to A, as A moves up to B, and of a box query in either box's place.
	std::string Verdicts(const FPair& Pair)
	{
		AActor* A = SpawnShape(Pair.A, Aside);
		AActor* B = SpawnShape(Pair.B, Aside * 2.0);
		A->SetActorLocationAndRotation(Pair.A.Location, Pair.A.Rotation);
		B->SetActorLocationAndRotation(Pair.B.Location, Pair.B.Rotation);
		const bool bBMovingIn = B->IsOverlappingActor(A);
		A->SetActorLocation(Aside * 3.0);
		A->SetActorLocationAndRotation(Pair.A.Location, Pair.A.Rotation);
		const bool bAMovingIn = A->IsOverlappingActor(B);
		std::string Line = std::string(bBMovingIn ? "overlap" : "apart") + " / " + (bAMovingIn ? "overlap" : "apart");
		if (Pair.A.Shape == EShape::Box)
		{
			Line += QueryFinds(Pair.A, B) ? ", query finds" : ", query misses";
		}
		if (Pair.B.Shape == EShape::Box)
		{
			Line += QueryFinds(Pair.B, A) ? ", query finds" : ", query misses";
		}
		A->Destroy();
		B->Destroy();
		return Line;
	}

	static std::string Expected(const FContact& Contact, const FPair& Pair, double Gap)
	{
		const bool bOverlaps = Gap < 0.0 || (Gap == 0.0 && Contact.ExactContact == EExactContact::Touches);
		std::string Line = std::string(bOverlaps ? "overlap" : "apart") + " / " + (bOverlaps ? "overlap" : "apart");
		const int32 NumQueries = (Pair.A.Shape == EShape::Box ? 1 : 0) + (Pair.B.Shape == EShape::Box ? 1 : 0);
		for (int32 Query = 0; Query < NumQueries; ++Query)
		{
			Line += Gap < 0.0 ? ", query finds" : ", query misses";
		}
		return Line;
	}

	AComponentTestBoxActor* Probe = nullptr;
};

TEST_F(FOverlapContactTest, TouchingOverlapsJustApartDoesNotAndQueriesNeedSharedVolume)
{
	BeginPlay();
	const std::pair<const char*, double> Gaps[] = {{"touching", 0.0}, {"inside", -1.e-3}, {"outside", 1.e-3}};
	FLines Expected;
	for (const FContact& Contact : Contacts)
	{
		for (const auto& [GapName, Gap] : Gaps)
		{
			if (Gap == 0.0 && Contact.ExactContact == EExactContact::Unsettled)
			{
				continue;
			}
			const FPair Pair = Contact.Place(Gap, [this](const FQuat& Rotation) { return KeptRotation(Rotation); });
			const std::string Prefix = std::string(Contact.Name) + ", " + GapName + ": ";
			WorldTest::Record(Prefix + Verdicts(Pair));
			Expected.push_back(Prefix + FOverlapContactTest::Expected(Contact, Pair, Gap));
		}
	}
	EXPECT_EQ(GameLines(), Expected);
}
