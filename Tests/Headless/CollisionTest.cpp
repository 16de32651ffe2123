/*
 * Checks how collision profiles, channels and responses decide what a line trace hits, then how
 * mesh and spring arm sockets place what is attached to them. The first tests pin down the
 * settings that the trace tests rely on, such as which profiles block which channel. The trace
 * tests place shapes on the X axis and shoot along it from the origin, so an expected hit can be
 * read off a shape's position and size. Tables drive most tests, and where each case needs a world
 * of its own the loop tears the fixture down and sets it up again.
 */
#include "ComponentTestTypes.h"
#include "CorePrinters.h"
#include "WorldTestFixture.h"
#include "Engine/CollisionProfile.h"
#include "Engine/StaticMesh.h"
#include "GameFramework/Character.h"
#include "GameFramework/SpringArmComponent.h"
#include "Camera/CameraComponent.h"

namespace
{
	// The project's custom channels (Config/DefaultEngine.ini).
	constexpr ECollisionChannel MouseCursor = ECC_GameTraceChannel1;
	// The order of the two channels matters: the trace type test expects MouseCursor as the third
	// trace type and Grid as the fourth.
	constexpr ECollisionChannel Grid = ECC_GameTraceChannel2;
}

// Adds placing and tracing to the world fixture. SpawnWall builds on SpawnAt, and TraceAlongX
// looks for what they placed.
class FCollisionTest : public FWorldTest
{
public:
	template <typename T> T* SpawnAt(const TCHAR* Name, const FVector& Location, const FRotator& Rotation = FRotator::ZeroRotator)
	{
		FActorSpawnParameters SpawnParameters;
		SpawnParameters.Name = FName(Name);
		return World->SpawnActor<T>(T::StaticClass(), Location, Rotation, SpawnParameters);
	}

	// A box wall that blocks everything, its near face at X = FaceX.
	AComponentTestBoxActor* SpawnWall(const TCHAR* Name, float FaceX)
	{
		// The box is centred on its actor and reaches 50 to each side, so the centre goes 50
		// beyond the face: a FaceX of 250 gives a wall from 250 to 350.
		AComponentTestBoxActor* Wall = SpawnAt<AComponentTestBoxActor>(Name, FVector(FaceX + 50.f, 0.f, 0.f));
		Wall->Box->SetBoxExtent(FVector(50.f, 200.f, 200.f));
		// A box starts with an overlapping profile that would let a visibility trace pass. Tests
		// that want another profile or response must set it after this call, or it is overwritten
		// here.
		Wall->Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
		return Wall;
	}

	// Traces from the origin to X = 1000. A shape at negative X is behind the start, and a hit's
	// Time times 1000 is its X.
	bool TraceAlongX(FHitResult& OutHit, ECollisionChannel Channel = ECC_Visibility,
					 const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const
	{
		return World->LineTraceSingleByChannel(OutHit, FVector::ZeroVector, FVector(1000.f, 0.f, 0.f), Channel, Params);
	}
};

// Each row checks one channel of a profile, so a profile whose channels answer differently has
// several rows.
TEST_F(FCollisionTest, ProfilesComeFromTheEngineAndTheProjectConfig)
{
	struct FCase
	{
		const TCHAR* Profile;
		ECollisionEnabled::Type Enabled;
		ECollisionChannel ObjectType;
		ECollisionChannel Channel;
		ECollisionResponse Response;
	};
	// The built-ins leave the project's channels at their default responses (MouseCursor blocks, Grid ignores).
	const FCase Cases[] = {
		{TEXT("NoCollision"), ECollisionEnabled::NoCollision, ECC_WorldStatic, ECC_Visibility, ECR_Ignore},
		{TEXT("BlockAll"), ECollisionEnabled::QueryAndPhysics, ECC_WorldStatic, ECC_Pawn, ECR_Block},
		{TEXT("BlockAllDynamic"), ECollisionEnabled::QueryAndPhysics, ECC_WorldDynamic, ECC_Camera, ECR_Block},
		{TEXT("OverlapAll"), ECollisionEnabled::QueryOnly, ECC_WorldStatic, ECC_WorldDynamic, ECR_Overlap},
		{TEXT("OverlapAllDynamic"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECC_Visibility, ECR_Overlap},
		{TEXT("OverlapAllDynamic"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, MouseCursor, ECR_Block},
		{TEXT("Pawn"), ECollisionEnabled::QueryAndPhysics, ECC_Pawn, ECC_Visibility, ECR_Ignore},
		{TEXT("Pawn"), ECollisionEnabled::QueryAndPhysics, ECC_Pawn, ECC_Camera, ECR_Block},
		{TEXT("CharacterMesh"), ECollisionEnabled::QueryOnly, ECC_Pawn, ECC_Pawn, ECR_Ignore},
		{TEXT("Trigger"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECC_Visibility, ECR_Ignore},
		{TEXT("Trigger"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECC_Pawn, ECR_Overlap},
		{TEXT("PhysicsActor"), ECollisionEnabled::QueryAndPhysics, ECC_PhysicsBody, ECC_WorldStatic, ECR_Block},
		{TEXT("Spectator"), ECollisionEnabled::QueryOnly, ECC_Pawn, ECC_WorldDynamic, ECR_Ignore},
		{TEXT("UI"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECC_Visibility, ECR_Block},
		{TEXT("IgnoreOnlyPawn"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECC_Pawn, ECR_Ignore},
		{TEXT("OverlapOnlyPawn"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECC_Camera, ECR_Ignore},
		{TEXT("OverlapOnlyPawn"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, Grid, ECR_Ignore},
		{TEXT("BlockMouseCursor"), ECollisionEnabled::QueryOnly, ECC_WorldStatic, MouseCursor, ECR_Block},
		{TEXT("BlockMouseCursor"), ECollisionEnabled::QueryOnly, ECC_WorldStatic, ECC_Visibility, ECR_Ignore},
	};
	// One actor serves all rows, because applying a profile replaces the enabled state, object
	// type and responses left by the row before.
	AComponentTestBoxActor* Actor = Spawn<AComponentTestBoxActor>(TEXT("Probe"));
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Profile);
		FCollisionResponseTemplate Template;
		// An unknown profile name must stop the test here: setting it would leave the previous
		// row's profile in place, and the checks below would then judge the wrong one.
		ASSERT_TRUE(UCollisionProfile::Get()->GetProfileTemplate(FName(Case.Profile), Template));
		Actor->Box->SetCollisionProfileName(FName(Case.Profile));
		EXPECT_EQ(Actor->Box->GetCollisionProfileName(), FName(Case.Profile));
		EXPECT_EQ(Actor->Box->GetCollisionEnabled(), Case.Enabled);
		EXPECT_EQ(Actor->Box->GetCollisionObjectType(), Case.ObjectType);
		EXPECT_EQ(Actor->Box->GetCollisionResponseToChannel(Case.Channel), Case.Response);
	}
	EXPECT_EQ(UCollisionProfile::Get()->ReturnChannelNameFromContainerIndex(MouseCursor), FName(TEXT("MouseCursor")));
}

// First compares the untouched defaults of several component types, then edits the box step by
// step. The later steps build on the earlier ones, so their order matters.
TEST_F(FCollisionTest, ComponentsStartWithTheEngineDefaultsAndLeaveTheirProfileWhenChangedByHand)
{
	struct FCase
	{
		const char* Name;
		UPrimitiveComponent* Component;
		const TCHAR* Profile;
		bool bGenerateOverlapEvents;
	};
	// Spawned ahead of the table because two rows point to components of this one character.
	ACharacter* Character = Spawn<ACharacter>(TEXT("Hero"));
	const FCase Cases[] = {
		{"box", Spawn<AComponentTestBoxActor>(TEXT("Box"))->Box, TEXT("OverlapAllDynamic"), true},
		{"sphere", Spawn<AComponentTestSphereActor>(TEXT("Sphere"))->Sphere, TEXT("OverlapAllDynamic"), true},
		{"static mesh", Spawn<AComponentTestMeshActor>(TEXT("Mesh"))->Mesh, TEXT("BlockAllDynamic"), true},
		{"skeletal mesh", Spawn<AComponentTestSkeletalActor>(TEXT("Skeletal"))->Mesh, TEXT("PhysicsActor"), false},
		{"character capsule", Character->GetCapsuleComponent(), TEXT("Pawn"), true},
		{"character mesh", Character->GetMesh(), TEXT("CharacterMesh"), false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		EXPECT_EQ(Case.Component->GetCollisionProfileName(), FName(Case.Profile));
		EXPECT_EQ(Case.Component->GetGenerateOverlapEvents(), Case.bGenerateOverlapEvents);
	}
	EXPECT_EQ(Character->GetMesh()->GetAttachParent(), Character->GetCapsuleComponent());
	EXPECT_EQ(Character->GetCapsuleComponent()->GetUnscaledCapsuleRadius(), 34.f);
	EXPECT_EQ(Character->GetCapsuleComponent()->GetUnscaledCapsuleHalfHeight(), 88.f);

	// Relies on the box being the first row of the table; its profile at this point is still
	// OverlapAllDynamic.
	UPrimitiveComponent* Box = Cases[0].Component;
	// An unknown name is ignored and the current profile stays.
	Box->SetCollisionProfileName(FName(TEXT("NoSuchProfile")));
	EXPECT_EQ(Box->GetCollisionProfileName(), FName(TEXT("OverlapAllDynamic")));
	// Changing a single response by hand is enough to turn the profile name into the custom one,
	// while the new response takes effect.
	Box->SetCollisionResponseToChannel(ECC_Pawn, ECR_Block);
	EXPECT_EQ(Box->GetCollisionProfileName(), UCollisionProfile::CustomCollisionProfileName);
	EXPECT_EQ(Box->GetCollisionResponseToChannel(ECC_Pawn), ECR_Block);
	// MouseCursor was Block under the box's former profile, so Ignore here shows that the call
	// reaches the project's channels too.
	Box->SetCollisionResponseToAllChannels(ECR_Ignore);
	EXPECT_EQ(Box->GetCollisionResponseToChannel(MouseCursor), ECR_Ignore);

	// The actor's switch overrides the component's setting without changing it.
	Box->GetOwner()->SetActorEnableCollision(false);
	EXPECT_FALSE(Box->GetOwner()->GetActorEnableCollision());
	EXPECT_EQ(Box->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	Box->GetOwner()->SetActorEnableCollision(true);
	// QueryOnly comes from the box's first profile. It has outlived both the response edits and
	// the time the actor's switch was off.
	EXPECT_EQ(Box->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
}

// Blueprint-style queries name trace and object types by number, so these tables fix which channel
// each number stands for, in both directions.
TEST_F(FCollisionTest, TraceTypesAndObjectTypesMapOntoChannelsInTheProjectsOrder)
{
	struct FTraceCase
	{
		ETraceTypeQuery TraceType;
		ECollisionChannel Channel;
	};
	// The engine's Visibility and Camera come first and the project's own channels follow.
	const FTraceCase TraceCases[] = {
		{TraceTypeQuery1, ECC_Visibility},
		{TraceTypeQuery2, ECC_Camera},
		{TraceTypeQuery3, MouseCursor},
		{TraceTypeQuery4, Grid},
	};
	for (const FTraceCase& Case : TraceCases)
	{
		SCOPED_TRACE(int32(Case.TraceType));
		EXPECT_EQ(UEngineTypes::ConvertToCollisionChannel(Case.TraceType), Case.Channel);
		EXPECT_EQ(UEngineTypes::ConvertToTraceType(Case.Channel), Case.TraceType);
	}
	// With four trace channels the fifth type has nothing to map to, and ECC_MAX is the answer for
	// that.
	EXPECT_EQ(UEngineTypes::ConvertToCollisionChannel(TraceTypeQuery5), ECC_MAX);

	// The position in this array is the object type's value, counted from 0. It is not the
	// channel's value: PhysicsBody is at index 3 here, although Visibility and Camera lie between
	// it and Pawn among the channels.
	const ECollisionChannel ObjectChannels[] = {ECC_WorldStatic, ECC_WorldDynamic, ECC_Pawn, ECC_PhysicsBody, ECC_Vehicle, ECC_Destructible};
	for (int32 Index = 0; Index < 6; ++Index)
	{
		SCOPED_TRACE(Index);
		EXPECT_EQ(UEngineTypes::ConvertToCollisionChannel(EObjectTypeQuery(Index)), ObjectChannels[Index]);
		EXPECT_EQ(UEngineTypes::ConvertToObjectType(ObjectChannels[Index]), EObjectTypeQuery(Index));
	}
	// The value after the six in the array, so again no channel belongs to it.
	EXPECT_EQ(UEngineTypes::ConvertToCollisionChannel(ObjectTypeQuery7), ECC_MAX);
}

// Runs the same trace against one shape at a time and compares the impact with a point worked out
// by hand from the shape's size, rotation and scale.
TEST_F(FCollisionTest, ATraceStopsAtTheSurfaceOfEachShape)
{
	struct FCase
	{
		const char* Name;
		// A function rather than a component, because the loop replaces the world before each
		// case; a shape spawned while the table is built would belong to a world already torn
		// down.
		std::function<UPrimitiveComponent*()> Make;
		FVector ExpectedImpact;
		FVector ExpectedNormal;
	};
	// Every shape stands with its centre at X = 200 on the trace from the origin along +X.
	const FVector Centre(200.f, 0.f, 0.f);
	// The expected X is 200 less the shape's reach towards the origin. The box gives 200 - 50 =
	// 150. Turned by 90 degrees, the next one points its Y extent of 60 along the trace: 140.
	// Scaling 10 by 3 gives 170. The upright capsule shows its radius, 170, and the lying one its
	// half height, 110. The lopsided bounds reach 30 to the near side, so 170 again.
	const FCase Cases[] = {
		{"box", [&] { AComponentTestBoxActor* A = SpawnAt<AComponentTestBoxActor>(TEXT("Box"), Centre); A->Box->SetBoxExtent(FVector(50.f)); return A->Box; },
		 FVector(150.f, 0.f, 0.f), FVector(-1.f, 0.f, 0.f)},
		{"turned box", [&] { AComponentTestBoxActor* A = SpawnAt<AComponentTestBoxActor>(TEXT("Turned"), Centre, FRotator(0.f, 90.f, 0.f)); A->Box->SetBoxExtent(FVector(10.f, 60.f, 50.f)); return A->Box; },
		 FVector(140.f, 0.f, 0.f), FVector(-1.f, 0.f, 0.f)},
		{"scaled box", [&] { AComponentTestBoxActor* A = SpawnAt<AComponentTestBoxActor>(TEXT("Scaled"), Centre); A->Box->SetBoxExtent(FVector(10.f)); A->SetActorScale3D(FVector(3.f)); return A->Box; },
		 FVector(170.f, 0.f, 0.f), FVector(-1.f, 0.f, 0.f)},
		{"zero-thickness box", [&] { AComponentTestBoxActor* A = SpawnAt<AComponentTestBoxActor>(TEXT("Plane"), Centre); A->Box->SetBoxExtent(FVector(0.f, 100.f, 100.f)); return A->Box; },
		 FVector(200.f, 0.f, 0.f), FVector(-1.f, 0.f, 0.f)},
		{"sphere", [&] { AComponentTestSphereActor* A = SpawnAt<AComponentTestSphereActor>(TEXT("Sphere"), Centre); A->Sphere->SetSphereRadius(40.f); return A->Sphere; },
		 FVector(160.f, 0.f, 0.f), FVector(-1.f, 0.f, 0.f)},
		{"capsule", [&] { AComponentTestCapsuleActor* A = SpawnAt<AComponentTestCapsuleActor>(TEXT("Capsule"), Centre); A->Capsule->SetCapsuleSize(30.f, 90.f); return A->Capsule; },
		 FVector(170.f, 0.f, 0.f), FVector(-1.f, 0.f, 0.f)},
		{"lying capsule", [&] { AComponentTestCapsuleActor* A = SpawnAt<AComponentTestCapsuleActor>(TEXT("Lying"), Centre, FRotator(90.f, 0.f, 0.f)); A->Capsule->SetCapsuleSize(30.f, 90.f); return A->Capsule; },
		 FVector(110.f, 0.f, 0.f), FVector(-1.f, 0.f, 0.f)},
		{"mesh bounds", [&] { AComponentTestMeshActor* A = SpawnAt<AComponentTestMeshActor>(TEXT("Mesh"), Centre); UStaticMesh* Asset = NewObject<UStaticMesh>(); Asset->SetBoundingBox(FBox(FVector(-20.f), FVector(20.f))); A->Mesh->SetStaticMesh(Asset); return A->Mesh; },
		 FVector(180.f, 0.f, 0.f), FVector(-1.f, 0.f, 0.f)},
		{"component bounds", [&] { AComponentTestSkeletalActor* A = SpawnAt<AComponentTestSkeletalActor>(TEXT("Skeletal"), Centre); Headless::SetMeshBounds(A->Mesh, FBox(FVector(-30.f, -10.f, -10.f), FVector(10.f, 10.f, 100.f))); return A->Mesh; },
		 FVector(170.f, 0.f, 0.f), FVector(-1.f, 0.f, 0.f)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// gtest has already called SetUp once, so each round ends that world before it starts a
		// new one, and gtest's closing TearDown pairs with the last SetUp.
		TearDown();
		SetUp();
		UPrimitiveComponent* Shape = Case.Make();
		// The component types start with different profiles, and some of them do not block
		// visibility; a common one leaves the geometry as the only difference.
		Shape->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
		FHitResult Hit;

		ASSERT_TRUE(TraceAlongX(Hit));

		EXPECT_TRUE(Hit.bBlockingHit);
		EXPECT_FALSE(Hit.bStartPenetrating);
		EXPECT_EQ(Hit.GetComponent(), Shape);
		EXPECT_EQ(Hit.GetActor(), Shape->GetOwner());
		// A tolerance is needed because rotated shapes bring in rounding.
		EXPECT_TRUE(Hit.ImpactPoint.Equals(Case.ExpectedImpact, 1.e-3f)) << *Hit.ImpactPoint.ToString();
		EXPECT_TRUE(Hit.ImpactNormal.Equals(Case.ExpectedNormal, 1.e-3f)) << *Hit.ImpactNormal.ToString();
		// Time is the fraction of the trace covered and Distance the length in units: for the
		// first box 0.15 and 150.
		EXPECT_NEAR(Hit.Time, Case.ExpectedImpact.X / 1000.f, 1.e-5f);
		EXPECT_NEAR(Hit.Distance, Case.ExpectedImpact.X, 1.e-3f);
		EXPECT_EQ(Hit.TraceStart, FVector::ZeroVector);
		EXPECT_EQ(Hit.TraceEnd, FVector(1000.f, 0.f, 0.f));
	}
}

// Far is spawned before Near, so a trace that took the first blocker in the list would report X =
// 400 instead of 250.
TEST_F(FCollisionTest, TheNearestBlockerWinsWhateverItsPlaceInTheWorldList)
{
	SpawnWall(TEXT("Far"), 400.f);
	AComponentTestBoxActor* Near = SpawnWall(TEXT("Near"), 250.f);
	// Spans X -300 to -200. It is as close to the start as some of the others but lies on the
	// wrong side of it.
	SpawnWall(TEXT("Behind"), -300.f);
	FHitResult Hit;

	ASSERT_TRUE(TraceAlongX(Hit));

	EXPECT_EQ(Hit.GetActor(), Near);
	EXPECT_NEAR(Hit.Location.X, 250.f, 1.e-3f);
}

// Each case puts one wall out of the trace's reach in its own way and expects the hit on the
// second wall.
TEST_F(FCollisionTest, WhatDoesNotBlockTheChannelLetsTheTraceThroughToTheWallBehind)
{
	struct FCase
	{
		const char* Name;
		// Takes both the wall and the query parameters, as some cases change the wall and others
		// only the query.
		std::function<void(AComponentTestBoxActor*, FCollisionQueryParams&)> Setup;
		ECollisionChannel Channel;
	};
	const FCase Cases[] = {
		{"no collision", [](AComponentTestBoxActor* A, FCollisionQueryParams&) { A->Box->SetCollisionEnabled(ECollisionEnabled::NoCollision); }, ECC_Visibility},
		{"physics only", [](AComponentTestBoxActor* A, FCollisionQueryParams&) { A->Box->SetCollisionEnabled(ECollisionEnabled::PhysicsOnly); }, ECC_Visibility},
		{"overlap response", [](AComponentTestBoxActor* A, FCollisionQueryParams&) { A->Box->SetCollisionResponseToChannel(ECC_Visibility, ECR_Overlap); }, ECC_Visibility},
		{"ignore response", [](AComponentTestBoxActor* A, FCollisionQueryParams&) { A->Box->SetCollisionResponseToChannel(ECC_Camera, ECR_Ignore); }, ECC_Camera},
		{"actor collision off", [](AComponentTestBoxActor* A, FCollisionQueryParams&) { A->SetActorEnableCollision(false); }, ECC_Visibility},
		{"ignored actor", [](AComponentTestBoxActor* A, FCollisionQueryParams& Params) { Params.AddIgnoredActor(A); }, ECC_Visibility},
		{"ignored at construction", [](AComponentTestBoxActor* A, FCollisionQueryParams& Params) { Params = FCollisionQueryParams(SCENE_QUERY_STAT(Probe), false, A); }, ECC_Visibility},
		{"ignored component", [](AComponentTestBoxActor* A, FCollisionQueryParams& Params) { Params.AddIgnoredComponent(A->Box); }, ECC_Visibility},
		{"cursor-only profile", [](AComponentTestBoxActor* A, FCollisionQueryParams&) { A->Box->SetCollisionProfileName(FName(TEXT("BlockMouseCursor"))); }, ECC_Visibility},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		TearDown();
		SetUp();
		AComponentTestBoxActor* Wall = SpawnWall(TEXT("Wall"), 500.f);
		// Stands from X 200 to 300, in front of Wall at 500, so it would be the hit if the case's
		// setup had no effect.
		AComponentTestBoxActor* Skipped = SpawnWall(TEXT("Skipped"), 200.f);
		FCollisionQueryParams Params;
		// Has to come after SpawnWall, which applies BlockAll and would undo a response set
		// earlier.
		Case.Setup(Skipped, Params);
		FHitResult Hit;

		ASSERT_TRUE(TraceAlongX(Hit, Case.Channel, Params));

		EXPECT_EQ(Hit.GetActor(), Wall);
		EXPECT_NEAR(Hit.Location.X, 500.f, 1.e-3f);
	}
}

TEST_F(FCollisionTest, CursorTracesHitOnlyWhatBlocksTheirChannel)
{
	AComponentTestBoxActor* Cursor = SpawnWall(TEXT("CursorPlane"), 300.f);
	// Replaces the BlockAll from SpawnWall: the nearer wall now blocks the cursor channel but
	// ignores visibility.
	Cursor->Box->SetCollisionProfileName(FName(TEXT("BlockMouseCursor")));
	AComponentTestBoxActor* Ground = SpawnWall(TEXT("Ground"), 600.f);
	FHitResult Hit;

	// The third trace type is MouseCursor. Ground blocks that channel as well, so Cursor is hit
	// for being nearer, at 300 against 600.
	ASSERT_TRUE(TraceAlongX(Hit, UEngineTypes::ConvertToCollisionChannel(TraceTypeQuery3)));
	EXPECT_EQ(Hit.GetActor(), Cursor);
	// The same result object is used again; a trace overwrites what the one before left in it.
	ASSERT_TRUE(TraceAlongX(Hit, ECC_Visibility));
	EXPECT_EQ(Hit.GetActor(), Ground);
	// Nothing answers the grid channel: BlockAll leaves it at the project's default, Ignore.
	EXPECT_FALSE(TraceAlongX(Hit, UEngineTypes::ConvertToCollisionChannel(TraceTypeQuery4)));
}

// Fills the result with leftovers of a hit and expects a miss to clear them, so a caller can reuse
// one result for many traces.
TEST_F(FCollisionTest, AMissReturnsFalseAndResetsTheHitResult)
{
	SpawnWall(TEXT("Aside"), -500.f);
	FHitResult Hit;
	Hit.bBlockingHit = true;
	Hit.Time = 0.25f;
	Hit.Location = FVector(1.f, 2.f, 3.f);
	// This box keeps its default profile, which only overlaps visibility, so it cannot stop the
	// trace itself.
	Hit.HitObjectHandle = Spawn<AComponentTestBoxActor>(TEXT("Stale"));

	EXPECT_FALSE(TraceAlongX(Hit));

	EXPECT_FALSE(Hit.bBlockingHit);
	// A Time of 1 means that the whole length was covered without a hit.
	EXPECT_EQ(Hit.Time, 1.f);
	EXPECT_EQ(Hit.Location, FVector::ZeroVector);
	EXPECT_EQ(Hit.GetActor(), nullptr);
	EXPECT_EQ(Hit.GetComponent(), nullptr);
	// Start and end are filled in on a miss too, so they describe the trace and not the hit.
	EXPECT_EQ(Hit.TraceStart, FVector::ZeroVector);
	EXPECT_EQ(Hit.TraceEnd, FVector(1000.f, 0.f, 0.f));
}

TEST_F(FCollisionTest, ATraceThatStartsInsideAShapeHitsAtItsStart)
{
	// The sphere is centred on the trace's start, so the start is inside whatever its radius.
	AComponentTestSphereActor* Sphere = SpawnAt<AComponentTestSphereActor>(TEXT("Around"), FVector::ZeroVector);
	Sphere->Sphere->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
	FHitResult Hit;

	ASSERT_TRUE(TraceAlongX(Hit));

	EXPECT_TRUE(Hit.bStartPenetrating);
	// The hit is reported at the start, not where the line leaves the sphere.
	EXPECT_EQ(Hit.Time, 0.f);
	EXPECT_EQ(Hit.GetActor(), Sphere);
}

// ---- Sockets -------------------------------------------------------------------------------------------------

TEST_F(FCollisionTest, SnappingToAMeshSocketLandsOnTheSocketAndFollowsTheMesh)
{
	AComponentTestSkeletalActor* Holder = SpawnAt<AComponentTestSkeletalActor>(TEXT("Holder"), FVector(100.f, 0.f, 0.f), FRotator(0.f, 90.f, 0.f));
	const FName Hand(TEXT("Hand"));
	// The socket sits 10 forward and 5 up in the mesh's own space, with a scale of 2 that the
	// attached actor should take over.
	Headless::AddSocket(Holder->Mesh, Hand, FTransform(FRotator(0.f, 0.f, 0.f), FVector(10.f, 0.f, 5.f), FVector(2.f)));
	// Starts away from the socket, so the location checked below can only come from the snap.
	AWorldTestRootedActor* Sword = Spawn<AWorldTestRootedActor>(TEXT("Sword"), FVector(-50.f, -50.f, 0.f));

	ASSERT_TRUE(Sword->AttachToComponent(Holder->Mesh, FAttachmentTransformRules::SnapToTargetIncludingScale, Hand));

	EXPECT_TRUE(Holder->Mesh->DoesSocketExist(Hand));
	EXPECT_FALSE(Holder->Mesh->DoesSocketExist(FName(TEXT("Foot"))));
	// The holder faces +Y, so the socket's 10 forward lands at +Y.
	EXPECT_TRUE(Sword->GetActorLocation().Equals(FVector(100.f, 10.f, 5.f), 1.e-3f)) << *Sword->GetActorLocation().ToString();
	// The socket adds no rotation, so these 90 degrees are the holder's own.
	EXPECT_NEAR(Sword->GetActorRotation().Yaw, 90.f, 1.e-3f);
	EXPECT_TRUE(Sword->GetActorScale3D().Equals(FVector(2.f), 1.e-4f));
	// The offset belongs to the socket, not to the sword, whose own relative location stays zero.
	EXPECT_EQ(Sword->GetRootComponent()->GetRelativeLocation(), FVector::ZeroVector);
	// In component space the holder's location and turn drop out, leaving the offset as it was
	// given.
	EXPECT_TRUE(Holder->Mesh->GetSocketTransform(Hand, RTS_Component).GetLocation().Equals(FVector(10.f, 0.f, 5.f)));

	// Only the location changes and the holder still faces +Y, so the sword comes to (0, 0 + 10,
	// 100 + 5).
	Holder->SetActorLocation(FVector(0.f, 0.f, 100.f));
	EXPECT_TRUE(Sword->GetActorLocation().Equals(FVector(0.f, 10.f, 105.f), 1.e-3f)) << *Sword->GetActorLocation().ToString();
}

TEST_F(FCollisionTest, TheSpringArmHoldsItsCameraAtTheEndOfTheArm)
{
	AWorldTestRootedActor* Rig = Spawn<AWorldTestRootedActor>(TEXT("Rig"), FVector(0.f, 0.f, 100.f));
	USpringArmComponent* Arm = NewObject<USpringArmComponent>(Rig, TEXT("Arm"));
	Arm->SetupAttachment(Rig->GetRootComponent());
	// Length and offset are set before registration, so the arm has them when it first places its
	// socket; the test runs no tick before reading the camera.
	Arm->TargetArmLength = 400.f;
	Arm->SocketOffset = FVector(0.f, 0.f, 50.f);
	Arm->RegisterComponent();
	UCameraComponent* Camera = NewObject<UCameraComponent>(Rig, TEXT("Camera"));
	// Without the socket name the camera would sit at the arm's origin, (0, 0, 100), instead of at
	// its end.
	Camera->SetupAttachment(Arm, USpringArmComponent::SocketName);
	Camera->RegisterComponent();

	EXPECT_TRUE(Arm->bDoCollisionTest);
	EXPECT_TRUE(Arm->DoesSocketExist(USpringArmComponent::SocketName));
	// The arm reaches back 400 against its facing, and the height is the rig's 100 plus the
	// offset's 50.
	EXPECT_TRUE(Camera->GetComponentLocation().Equals(FVector(-400.f, 0.f, 150.f), 1.e-3f)) << *Camera->GetComponentLocation().ToString();

	// The arm turns with the rig: backwards is now -Y, while the offset along Z leaves the height
	// at 150.
	Rig->SetActorRotation(FRotator(0.f, 90.f, 0.f));
	EXPECT_TRUE(Camera->GetComponentLocation().Equals(FVector(0.f, -400.f, 150.f), 1.e-3f)) << *Camera->GetComponentLocation().ToString();
	EXPECT_NEAR(Camera->GetComponentRotation().Yaw, 90.f, 1.e-3f);
}
