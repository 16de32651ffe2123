// Box overlap queries: primitives match by object type and query collision alone, shapes must share volume
// (touching is not overlapping), and each actor comes once, in the world's list order.
#include "Components/BoxComponent.h"
#include "Components/SphereComponent.h"
#include "Engine/CollisionProfile.h"
#include "Kismet/KismetSystemLibrary.h"
#include "WorldCollision.h"
#include "WorldTestFixture.h"

namespace
{
	// Two helpers serve both tests: SpawnBox puts a named actor into the fixture's world, and
	// Overlapping queries that world and gives back names, so one comparison checks both contents
	// and order.
	class FCollisionQueryTest : public FWorldTest
	{
	protected:
		// A box of the object type, blocking nothing, so only the object type can make it match.
		AActor* SpawnBox(const TCHAR* Name, const FVector& Location, const FVector& Extent, ECollisionChannel ObjectType = ECC_WorldStatic)
		{
			Headless::TContentClass<AActor> BoxClass(*FString::Printf(TEXT("BP_%s"), Name));
			BoxClass.Component<UBoxComponent>(TEXT("Box"), [Extent, ObjectType](UBoxComponent* Box)
			{
				Box->InitBoxExtent(Extent);
				Box->SetCollisionResponseToAllChannels(ECR_Ignore);
				Box->SetCollisionObjectType(ObjectType);
			});
			FActorSpawnParameters Parameters;
			// Overlapping reports this name. An actor spawned without one gets a name made from
			// its class, such as BP_Sphere_C_0 in the second test.
			Parameters.Name = FName(Name);
			return World->SpawnActor<AActor>(BoxClass, Location, FRotator::ZeroRotator, Parameters);
		}

		std::vector<std::string> Overlapping(const FVector& Centre, const FVector& Extent, const TArray<AActor*>& Ignore = {}, UClass* Filter = nullptr)
		{
			// The query takes object types, not channels, hence the conversion. ECC_PhysicsBody is
			// left out, which keeps the box named Body out of the results.
			TArray<TEnumAsByte<EObjectTypeQuery>> Types;
			Types.Add(UEngineTypes::ConvertToObjectType(ECC_WorldStatic));
			Types.Add(UEngineTypes::ConvertToObjectType(ECC_WorldDynamic));
			TArray<AActor*> Actors;
			const bool bAny = UKismetSystemLibrary::BoxOverlapActors(World, Centre, Extent, Types, Filter, Ignore, Actors);
			std::vector<std::string> Names;
			for (const AActor* Actor : Actors)
			{
				Names.push_back(std::string(*Actor->GetName()));
			}
			// The returned flag must agree with the list on each call, also when nothing matches.
			// EXPECT is used because gtest's fatal ASSERT cannot stand in a function that returns
			// a value.
			EXPECT_EQ(bAny, !Names.empty());
			return Names;
		}
	};
}

TEST_F(FCollisionQueryTest, ABoxFindsTheActorsOfItsObjectTypesWhoseShapesShareVolumeWithIt)
{
	BeginPlay();
	SpawnBox(TEXT("Filling"), FVector::ZeroVector, FVector(50.0, 50.0, 50.0));
	SpawnBox(TEXT("Dynamic"), FVector(100.0, 0.0, 0.0), FVector(10.0, 10.0, 10.0), ECC_WorldDynamic);
	// Body, Off and PhysicsOnly all sit at the origin, within the first case's slab, so each would
	// show up there if its object type, actor switch or collision mode did not rule it out.
	SpawnBox(TEXT("Body"), FVector(0.0, 0.0, 0.0), FVector(10.0, 10.0, 10.0), ECC_PhysicsBody);
	SpawnBox(TEXT("Plane"), FVector(0.0, 300.0, 0.0), FVector(50.0, 50.0, 0.0));
	SpawnBox(TEXT("Off"), FVector(0.0, 0.0, 0.0), FVector(10.0, 10.0, 10.0))->SetActorEnableCollision(false);
	AActor* PhysicsOnly = SpawnBox(TEXT("PhysicsOnly"), FVector(0.0, 0.0, 0.0), FVector(10.0, 10.0, 10.0));
	PhysicsOnly->FindComponentByClass<UBoxComponent>()->SetCollisionEnabled(ECollisionEnabled::PhysicsOnly);

	struct FCase
	{
		const char* What;
		FVector Centre;
		FVector Extent;
		std::vector<std::string> Expected;
	};
	// Filling spans X -50 to 50 and Dynamic 90 to 110. The second query spans 50 to 150, so it
	// only meets Filling's face; the third spans 40 to 100 and cuts into both. Plane lies at Z 0
	// with no thickness: a query from Z -1 to 1 contains it, one from 0 to 2 merely touches it.
	const FCase Cases[] = {
		{"inside the filling box, whatever its responses", FVector(0.0, 0.0, 0.5), FVector(50.0, 50.0, 0.1), {"Filling"}},
		{"the neighbouring tile only touches it", FVector(100.0, 0.0, 0.5), FVector(50.0, 50.0, 0.1), {"Dynamic"}},
		{"a box across both, in list order", FVector(70.0, 0.0, 0.0), FVector(30.0, 5.0, 5.0), {"Filling", "Dynamic"}},
		{"a plane inside the box", FVector(0.0, 300.0, 0.0), FVector(10.0, 10.0, 1.0), {"Plane"}},
		{"a box resting on the plane", FVector(0.0, 300.0, 1.0), FVector(10.0, 10.0, 1.0), {}},
		{"nothing there", FVector(1000.0, 0.0, 0.0), FVector(10.0, 10.0, 10.0), {}},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Overlapping(Case.Centre, Case.Extent), Case.Expected) << Case.What;
	}
}

TEST_F(FCollisionQueryTest, IgnoredActorsAndTheClassFilterLeaveActorsOutAndEachActorComesOnce)
{
	BeginPlay();
	AActor* Twice = SpawnBox(TEXT("Twice"), FVector::ZeroVector, FVector(10.0, 10.0, 10.0));
	Headless::TContentClass<AActor> SphereClass(TEXT("BP_Sphere"));
	SphereClass.Component<USphereComponent>(TEXT("Sphere"), [](USphereComponent* Sphere) { Sphere->InitSphereRadius(20.f); });
	SpawnBox(TEXT("Other"), FVector(15.0, 0.0, 0.0), FVector(10.0, 10.0, 10.0));
	AActor* Sphere = World->SpawnActor<AActor>(SphereClass, FVector::ZeroVector, FRotator::ZeroRotator);
	// A second shape of the first actor, found by the same query.
	UBoxComponent* Extra = NewObject<UBoxComponent>(Twice, TEXT("Extra"));
	Extra->InitBoxExtent(FVector(5.0, 5.0, 5.0));
	Extra->SetupAttachment(Twice->GetRootComponent());
	// Registration brings the component into the world's queries, so it follows the size and the
	// attachment.
	Extra->RegisterComponent();

	EXPECT_EQ(Overlapping(FVector::ZeroVector, FVector(30.0, 30.0, 30.0)), (std::vector<std::string>{"Twice", "Other", "BP_Sphere_C_0"}));
	EXPECT_EQ(Overlapping(FVector::ZeroVector, FVector(30.0, 30.0, 30.0), {Twice, Sphere}), (std::vector<std::string>{"Other"}));
	EXPECT_EQ(Overlapping(FVector::ZeroVector, FVector(30.0, 30.0, 30.0), {}, SphereClass), (std::vector<std::string>{"BP_Sphere_C_0"}));

	// The world's query itself reports every primitive.
	TArray<FOverlapResult> Results;
	FCollisionObjectQueryParams Types(ECC_WorldStatic);
	// The sphere and Extra keep their default profile, whose object type is WorldDynamic; with
	// WorldStatic alone the count below would be 2.
	Types.AddObjectTypesToQuery(ECC_WorldDynamic);
	EXPECT_TRUE(World->OverlapMultiByObjectType(Results, FVector::ZeroVector, FQuat::Identity, Types, FCollisionShape::MakeBox(FVector(30.0)), FCollisionQueryParams()));
	// Two boxes of Twice, one of Other and the sphere: four primitives from three actors.
	EXPECT_EQ(Results.Num(), 4);
	EXPECT_EQ(Results[0].GetActor(), Twice);
}
