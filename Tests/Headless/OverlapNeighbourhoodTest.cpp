// A walker standing about answers its moves from what it kept of its neighbourhood: what its filter decided of each
// neighbour, where its neighbours are, which way its capsule points. Whatever changed since must still show.
#include "ComponentTestTypes.h"
#include "CorePrinters.h"
#include "Kismet/KismetSystemLibrary.h"
#include "WorldTestFixture.h"
#include <functional>

namespace
{
	using Headless::Testing::FLines;

	std::string NameOf(const UObject* Object)
	{
		return Object ? std::string(*Object->GetName()) : "None";
	}

	// "Begin <this side> <other side>" and "End ..." from the component's own events, through a real binding.
	void ListenTo(UPrimitiveComponent* Component)
	{
		const std::string Name = NameOf(Component->GetOwner());
		Headless::TContentClass<UObject> BeginClass(*FString::Printf(TEXT("NeighbourhoodBegin_%s"), Name.c_str()));
		BeginClass.Override(TEXT("Handle"), [](UObject*, UPrimitiveComponent* Overlapped, AActor* Other, UPrimitiveComponent*, int32, bool, const FHitResult&)
							{ WorldTest::Record("Begin " + NameOf(Overlapped->GetOwner()) + " " + NameOf(Other)); });
		Headless::TContentClass<UObject> EndClass(*FString::Printf(TEXT("NeighbourhoodEnd_%s"), Name.c_str()));
		EndClass.Override(TEXT("Handle"), [](UObject*, UPrimitiveComponent* Overlapped, AActor* Other, UPrimitiveComponent*, int32)
						  { WorldTest::Record("End " + NameOf(Overlapped->GetOwner()) + " " + NameOf(Other)); });
		FScriptDelegate OnBegin;
		OnBegin.BindUFunction(Headless::Testing::MakeRecorder(FString((Name + "_Begin").c_str()), BeginClass), FName(TEXT("Handle")));
		Component->OnComponentBeginOverlap.Add(OnBegin);
		FScriptDelegate OnEnd;
		OnEnd.BindUFunction(Headless::Testing::MakeRecorder(FString((Name + "_End").c_str()), EndClass), FName(TEXT("Handle")));
		Component->OnComponentEndOverlap.Add(OnEnd);
	}

	FLines Began(const std::string& Mover, const std::string& Other)
	{
		return {"Begin " + Mover + " " + Other, "Begin " + Other + " " + Mover};
	}

	FLines Ended(const std::string& Mover, const std::string& Other)
	{
		return {"End " + Mover + " " + Other, "End " + Other + " " + Mover};
	}

	// Small steps on the spot, enough for the walker to answer its moves from its kept neighbourhood.
	void StandAbout(AActor* Walker, const FVector& Spot)
	{
		for (const double Step : {1.0, 2.0, 1.0, 0.0})
		{
			Walker->SetActorLocation(Spot + FVector(Step, 0.0, 0.0));
		}
	}
}

// A change of what decides whether the two may overlap at all, made without a move of either, shows on the walker's
// next step on the spot.
TEST_F(FWorldTest, AWalkerStandingAboutSeesItsNeighboursNewCollisionSettings)
{
	const FVector Inside(40.0, 0.0, 0.0);
	struct FCase
	{
		const char* Name;
		std::function<void(AComponentTestSphereActor* Neighbour, AComponentTestSphereActor* Walker)> Before;
		std::function<FLines(AComponentTestSphereActor* Neighbour, AComponentTestSphereActor* Walker)> Change;
	};
	const FCase Cases[] = {
		{"the neighbour starts ignoring the walker's type", nullptr,
		 [](AComponentTestSphereActor* Neighbour, AComponentTestSphereActor*)
		 {
			 Neighbour->Sphere->SetCollisionResponseToChannel(ECC_WorldDynamic, ECR_Ignore);
			 return Ended("Walker", "Neighbour");
		 }},
		{"the walker starts ignoring the neighbour's type", nullptr,
		 [](AComponentTestSphereActor*, AComponentTestSphereActor* Walker)
		 {
			 Walker->Sphere->SetCollisionResponseToChannel(ECC_WorldDynamic, ECR_Ignore);
			 return Ended("Walker", "Neighbour");
		 }},
		{"the neighbour takes a type the walker ignores",
		 [](AComponentTestSphereActor*, AComponentTestSphereActor* Walker) { Walker->Sphere->SetCollisionResponseToChannel(ECC_Vehicle, ECR_Ignore); },
		 [](AComponentTestSphereActor* Neighbour, AComponentTestSphereActor*)
		 {
			 Neighbour->Sphere->SetCollisionObjectType(ECC_Vehicle);
			 return Ended("Walker", "Neighbour");
		 }},
		{"the neighbour answers again",
		 [](AComponentTestSphereActor* Neighbour, AComponentTestSphereActor*) { Neighbour->Sphere->SetCollisionResponseToAllChannels(ECR_Ignore); },
		 [](AComponentTestSphereActor* Neighbour, AComponentTestSphereActor*)
		 {
			 Neighbour->Sphere->SetCollisionResponseToAllChannels(ECR_Overlap);
			 return Began("Walker", "Neighbour");
		 }},
		{"the neighbour generates overlap events again",
		 [](AComponentTestSphereActor* Neighbour, AComponentTestSphereActor*) { Neighbour->Sphere->SetGenerateOverlapEvents(false); },
		 [](AComponentTestSphereActor* Neighbour, AComponentTestSphereActor*)
		 {
			 Neighbour->Sphere->SetGenerateOverlapEvents(true);
			 return Began("Walker", "Neighbour");
		 }},
		{"the neighbour's actor is marked as garbage", nullptr,
		 [](AComponentTestSphereActor* Neighbour, AComponentTestSphereActor*)
		 {
			 Neighbour->MarkAsGarbage();
			 return Ended("Walker", "Neighbour");
		 }},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AComponentTestSphereActor* Neighbour = nullptr;
		AComponentTestSphereActor* Walker = nullptr;
		LoadLevel(
			[this, &Neighbour, &Walker]
			{
				Neighbour = Spawn<AComponentTestSphereActor>(TEXT("Neighbour"));
				Walker = Spawn<AComponentTestSphereActor>(TEXT("Walker"), FVector(40.0, 0.0, 0.0));
			});
		if (Case.Before)
		{
			Case.Before(Neighbour, Walker);
		}
		ListenTo(Neighbour->Sphere);
		ListenTo(Walker->Sphere);
		StandAbout(Walker, Inside);
		ClearLog();

		const FLines Expected = Case.Change(Neighbour, Walker);
		Walker->SetActorLocation(Inside + FVector(2.0, 0.0, 0.0));

		EXPECT_EQ(GameLines(), Expected);
		Neighbour->ClearFlags(RF_Garbage);
	}
}

// A neighbour walks right through the cells that a walker standing at a corner of four covers, in steps of several
// sizes, the walker stepping on the spot after each: the pair begins and ends with the neighbour's own moves only.
TEST_F(FWorldTest, ANeighbourCrossingAWalkersCellsBeginsAndEndsOnlyWithItsOwnMoves)
{
	const FVector Corner(256.0, 256.0, 0.0);
	// Two spheres of radius 32 overlap within 64.
	constexpr double Reach = 64.0;
	for (const double Step : {24.0, 100.0, 350.0})
	{
		SCOPED_TRACE(Step);
		AComponentTestSphereActor* Neighbour = nullptr;
		AComponentTestSphereActor* Walker = nullptr;
		const FVector From = Corner - FVector(700.0, 20.0, 0.0);
		LoadLevel(
			[this, &Neighbour, &Walker, &Corner, &From]
			{
				Neighbour = Spawn<AComponentTestSphereActor>(TEXT("Neighbour"), From);
				Walker = Spawn<AComponentTestSphereActor>(TEXT("Walker"), Corner);
			});
		ListenTo(Neighbour->Sphere);
		ListenTo(Walker->Sphere);
		StandAbout(Walker, Corner);
		ClearLog();

		FLines Expected;
		bool bTouching = false;
		for (double Travelled = Step; Travelled <= 1400.0; Travelled += Step)
		{
			const FVector At = From + FVector(Travelled, 0.0, 0.0);
			Neighbour->SetActorLocation(At);
			const bool bNowTouching = FVector::Dist(At, Corner) <= Reach;
			if (bNowTouching != bTouching)
			{
				const FLines Lines = bNowTouching ? Began("Neighbour", "Walker") : Ended("Neighbour", "Walker");
				Expected.insert(Expected.end(), Lines.begin(), Lines.end());
				bTouching = bNowTouching;
			}
			StandAbout(Walker, Corner);
		}

		EXPECT_EQ(GameLines(), Expected);
	}
}

// A capsule that only turns keeps its place: each new rotation must still point its axis the new way, and
// turning back must point it back.
TEST_F(FWorldTest, ATurningCapsuleReachesWhatItsNewAxisReaches)
{
	AComponentTestCapsuleActor* Walker = nullptr;
	AComponentTestSphereActor* Neighbour = nullptr;
	LoadLevel(
		[this, &Walker, &Neighbour]
		{
			Walker = Spawn<AComponentTestCapsuleActor>(TEXT("Walker"));
			Walker->Capsule->InitCapsuleSize(10.f, 100.f);
			Neighbour = Spawn<AComponentTestSphereActor>(TEXT("Neighbour"), FVector(80.0, 0.0, 0.0));
			Neighbour->Sphere->InitSphereRadius(10.f);
		});
	ListenTo(Walker->Capsule);
	ListenTo(Neighbour->Sphere);
	StandAbout(Walker, FVector::ZeroVector);
	ClearLog();

	struct FTurn
	{
		FRotator Rotation;
		FLines Lines;
	};
	const FTurn Turns[] = {
		{FRotator(0.0, 90.0, 0.0), {}},
		{FRotator(90.0, 0.0, 0.0), Began("Walker", "Neighbour")},
		{FRotator(90.0, 0.0, 0.0), {}},
		{FRotator(0.0, 0.0, 90.0), Ended("Walker", "Neighbour")},
		{FRotator(-90.0, 0.0, 0.0), Began("Walker", "Neighbour")},
		{FRotator(0.0, 0.0, 0.0), Ended("Walker", "Neighbour")},
	};
	for (const FTurn& Turn : Turns)
	{
		SCOPED_TRACE(*Turn.Rotation.ToString());
		Walker->SetActorRotation(Turn.Rotation);
		EXPECT_EQ(GameLines(), Turn.Lines);
		ClearLog();
	}
}

// A walker whose shape a turn leaves exactly as it was (an upright capsule's yaw, a sphere's any turn) keeps its
// place among its neighbours: a neighbour stepping in or out still finds it where it stands, and a change of its
// size or a tilt that a turn then points elsewhere shows on the turn that follows.
TEST_F(FWorldTest, AWalkerTurningInPlaceIsFoundWhereItStands)
{
	const FVector Out(40.0, 0.0, 0.0);
	const FVector In(15.0, 0.0, 0.0);
	struct FCase
	{
		const char* Name;
		// Spawns the walker at the origin, before play.
		std::function<AActor*(FWorldTest& Test)> SpawnWalker;
		// Turns and changes after both have stood about, each with the lines it gives.
		std::function<FLines(AActor* Walker, AActor* Neighbour)> Steps;
	};
	const auto SpawnCapsule = [](FWorldTest& Test) -> AActor*
	{
		AComponentTestCapsuleActor* Capsule = Test.Spawn<AComponentTestCapsuleActor>(TEXT("Walker"));
		Capsule->Capsule->InitCapsuleSize(10.f, 100.f);
		return Capsule;
	};
	const auto SpawnSphere = [](FWorldTest& Test) -> AActor*
	{
		AComponentTestSphereActor* Sphere = Test.Spawn<AComponentTestSphereActor>(TEXT("Walker"));
		Sphere->Sphere->InitSphereRadius(10.f);
		return Sphere;
	};
	const auto CapsuleOf = [](AActor* Walker) { return CastChecked<AComponentTestCapsuleActor>(Walker)->Capsule; };
	const auto Append = [](FLines& Lines, const FLines& More) { Lines.insert(Lines.end(), More.begin(), More.end()); };
	const auto NeighbourWalksInAndOut = [In, Out, Append](AActor* Walker, AActor* Neighbour)
	{
		FLines Lines;
		Walker->SetActorRotation(FRotator(0.0, 90.0, 0.0));
		Neighbour->SetActorLocation(In);
		Append(Lines, Began("Neighbour", "Walker"));
		Walker->SetActorRotation(FRotator(0.0, 180.0, 0.0));
		StandAbout(Neighbour, In);
		Walker->SetActorRotation(FRotator(0.0, 270.0, 0.0));
		Neighbour->SetActorLocation(Out);
		Append(Lines, Ended("Neighbour", "Walker"));
		Walker->SetActorRotation(FRotator(0.0, 0.0, 0.0));
		StandAbout(Neighbour, Out);
		return Lines;
	};
	const FCase Cases[] = {
		{"an upright capsule turns while the neighbour steps in and out", SpawnCapsule, NeighbourWalksInAndOut},
		{"a sphere turns while the neighbour steps in and out", SpawnSphere, NeighbourWalksInAndOut},
		{"an upright capsule turns, grows without an overlap update and turns again", SpawnCapsule,
		 [CapsuleOf, Append](AActor* Walker, AActor*)
		 {
			 FLines Lines;
			 Walker->SetActorRotation(FRotator(0.0, 90.0, 0.0));
			 CapsuleOf(Walker)->SetCapsuleSize(35.f, 100.f, false);
			 Walker->SetActorRotation(FRotator(0.0, 180.0, 0.0));
			 Append(Lines, Began("Walker", "Neighbour"));
			 Walker->SetActorRotation(FRotator(0.0, 270.0, 0.0));
			 CapsuleOf(Walker)->SetCapsuleSize(10.f, 100.f, false);
			 Walker->SetActorRotation(FRotator(0.0, 0.0, 0.0));
			 Append(Lines, Ended("Walker", "Neighbour"));
			 return Lines;
		 }},
		{"an upright capsule turns and grows with an overlap update", SpawnCapsule,
		 [CapsuleOf, Append](AActor* Walker, AActor*)
		 {
			 FLines Lines;
			 Walker->SetActorRotation(FRotator(0.0, 90.0, 0.0));
			 CapsuleOf(Walker)->SetCapsuleSize(35.f, 100.f);
			 Append(Lines, Began("Walker", "Neighbour"));
			 Walker->SetActorRotation(FRotator(0.0, 180.0, 0.0));
			 return Lines;
		 }},
		// A query finds the walker where it went without an overlap update, which places its slot there.
		{"an upright capsule placed elsewhere while it generated no overlap events comes back and turns", SpawnCapsule,
		 [CapsuleOf, In, Out, Append](AActor* Walker, AActor* Neighbour)
		 {
			 FLines Lines;
			 CapsuleOf(Walker)->SetGenerateOverlapEvents(false);
			 const FVector Far(0.0, 300.0, 0.0);
			 Walker->SetActorLocation(Far);
			 TArray<TEnumAsByte<EObjectTypeQuery>> Types;
			 Types.Add(UEngineTypes::ConvertToObjectType(CapsuleOf(Walker)->GetCollisionObjectType()));
			 TArray<AActor*> Actors;
			 UKismetSystemLibrary::BoxOverlapActors(Walker->GetWorld(), Far, FVector(10.0), Types, nullptr, {}, Actors);
			 for (const AActor* Actor : Actors)
			 {
				 WorldTest::Record("Found " + NameOf(Actor));
			 }
			 Lines.push_back("Found Walker");
			 Walker->SetActorLocation(FVector::ZeroVector);
			 CapsuleOf(Walker)->SetGenerateOverlapEvents(true);
			 Walker->SetActorRotation(FRotator(0.0, 90.0, 0.0));
			 Neighbour->SetActorLocation(In);
			 Append(Lines, Began("Neighbour", "Walker"));
			 Neighbour->SetActorLocation(Out);
			 Append(Lines, Ended("Neighbour", "Walker"));
			 return Lines;
		 }},
		{"a tilted capsule turns about the vertical to the neighbour and away", SpawnCapsule,
		 [Append](AActor* Walker, AActor*)
		 {
			 FLines Lines;
			 Walker->SetActorRotation(FRotator(90.0, 90.0, 0.0));
			 Walker->SetActorRotation(FRotator(90.0, 0.0, 0.0));
			 Append(Lines, Began("Walker", "Neighbour"));
			 Walker->SetActorRotation(FRotator(90.0, 180.0, 0.0));
			 Walker->SetActorRotation(FRotator(90.0, 270.0, 0.0));
			 Append(Lines, Ended("Walker", "Neighbour"));
			 return Lines;
		 }},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AActor* Walker = nullptr;
		AComponentTestSphereActor* Neighbour = nullptr;
		LoadLevel(
			[this, &Case, &Walker, &Neighbour, &Out]
			{
				Walker = Case.SpawnWalker(*this);
				Neighbour = Spawn<AComponentTestSphereActor>(TEXT("Neighbour"), Out);
				Neighbour->Sphere->InitSphereRadius(10.f);
			});
		ListenTo(CastChecked<UPrimitiveComponent>(Walker->GetRootComponent()));
		ListenTo(Neighbour->Sphere);
		StandAbout(Walker, FVector::ZeroVector);
		StandAbout(Neighbour, Out);
		ClearLog();

		const FLines Expected = Case.Steps(Walker, Neighbour);

		EXPECT_EQ(GameLines(), Expected);
	}
}

// A walker standing about tests its neighbours by the shapes that the broad phase kept of them: every change of a
// neighbour's place, size or turn, and a newcomer taking a destroyed neighbour's place, must show on the walker's
// next step as the neighbour now stands. Each change leaves the neighbour's bounds meeting the walker's, so that
// only its shape can tell.
TEST_F(FWorldTest, AWalkerStandingAboutSeesItsNeighboursNewShape)
{
	// Beside the neighbour at the origin, and across its corner.
	const FVector Beside(40.0, 0.0, 0.0);
	const FVector Across(30.0, 30.0, 0.0);
	struct FCase
	{
		const char* Name;
		// Spawns the neighbour at the origin, before play.
		std::function<AActor*(FWorldTest& Test)> SpawnNeighbour;
		FVector Spot;
		std::function<FLines(FWorldTest& Test, AActor* Neighbour)> Change;
	};
	const auto SpawnSphere = [](float Radius)
	{
		return [Radius](FWorldTest& Test)
		{
			AComponentTestSphereActor* Sphere = Test.Spawn<AComponentTestSphereActor>(TEXT("Neighbour"));
			Sphere->Sphere->InitSphereRadius(Radius);
			return Sphere;
		};
	};
	const auto SpawnBox = [](const FVector& Extent)
	{
		return [Extent](FWorldTest& Test)
		{
			AComponentTestBoxActor* Box = Test.Spawn<AComponentTestBoxActor>(TEXT("Neighbour"));
			Box->Box->InitBoxExtent(Extent);
			return Box;
		};
	};
	const auto SphereOf = [](AActor* Neighbour) { return CastChecked<AComponentTestSphereActor>(Neighbour)->Sphere; };
	// Out of the walker's reach once it steps beside, its bounds still meeting the walker's.
	const FVector Aslant(-8.0, -50.0, 0.0);
	const FCase Cases[] = {
		{"the neighbour shrinks without an overlap update", SpawnSphere(32.f), Across,
		 [SphereOf](FWorldTest&, AActor* Neighbour)
		 {
			 SphereOf(Neighbour)->SetSphereRadius(10.f, false);
			 return Ended("Walker", "Neighbour");
		 }},
		{"the neighbour grows without an overlap update", SpawnSphere(10.f), Across,
		 [SphereOf](FWorldTest&, AActor* Neighbour)
		 {
			 SphereOf(Neighbour)->SetSphereRadius(32.f, false);
			 return Began("Walker", "Neighbour");
		 }},
		{"the neighbour steps out of reach", SpawnSphere(32.f), Beside,
		 [Aslant](FWorldTest&, AActor* Neighbour)
		 {
			 Neighbour->SetActorLocation(Aslant);
			 return Ended("Neighbour", "Walker");
		 }},
		{"the neighbour's scale shrinks", SpawnSphere(32.f), Across,
		 [](FWorldTest&, AActor* Neighbour)
		 {
			 Neighbour->SetActorScale3D(FVector(0.25));
			 return Ended("Neighbour", "Walker");
		 }},
		{"the neighbour box's extent shrinks without an overlap update", SpawnBox(FVector(32.0)), Across,
		 [](FWorldTest&, AActor* Neighbour)
		 {
			 CastChecked<AComponentTestBoxActor>(Neighbour)->Box->SetBoxExtent(FVector(5.0), false);
			 return Ended("Walker", "Neighbour");
		 }},
		{"the neighbour box turns its thin side to the walker", SpawnBox(FVector(32.0, 4.0, 32.0)), Across,
		 [](FWorldTest&, AActor* Neighbour)
		 {
			 Neighbour->SetActorRotation(FRotator(0.0, -45.0, 0.0));
			 return Ended("Neighbour", "Walker");
		 }},
		{"the neighbour on the move steps out of reach while it generates no overlap events", SpawnSphere(32.f), Beside,
		 [Aslant, SphereOf](FWorldTest&, AActor* Neighbour)
		 {
			 // A step of its own first, still in reach: it asks for its overlaps on the move.
			 Neighbour->SetActorLocation(FVector(1.0, 0.0, 0.0));
			 SphereOf(Neighbour)->SetGenerateOverlapEvents(false);
			 Neighbour->SetActorLocation(Aslant);
			 SphereOf(Neighbour)->SetGenerateOverlapEvents(true);
			 return Ended("Neighbour", "Walker");
		 }},
		{"a newcomer out of reach takes the destroyed neighbour's slot", SpawnSphere(32.f), Beside,
		 [Aslant](FWorldTest& Test, AActor* Neighbour)
		 {
			 Neighbour->Destroy();
			 Test.Spawn<AComponentTestSphereActor>(TEXT("Newcomer"), Aslant);
			 return Ended("Neighbour", "Walker");
		 }},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AActor* Neighbour = nullptr;
		AComponentTestSphereActor* Walker = nullptr;
		LoadLevel(
			[this, &Case, &Neighbour, &Walker]
			{
				Neighbour = Case.SpawnNeighbour(*this);
				Walker = Spawn<AComponentTestSphereActor>(TEXT("Walker"), Case.Spot);
			});
		ListenTo(CastChecked<UPrimitiveComponent>(Neighbour->GetRootComponent()));
		ListenTo(Walker->Sphere);
		StandAbout(Walker, Case.Spot);
		ClearLog();

		const FLines Expected = Case.Change(*this, Neighbour);
		Walker->SetActorLocation(Case.Spot + FVector(2.0, 0.0, 0.0));

		EXPECT_EQ(GameLines(), Expected);
	}
}

// A neighbour whose actor is still spawning has no overlaps of its own yet, and a new size given to it with an
// overlap update stops short of one; the walker's next step still sees the new size.
TEST_F(FWorldTest, AWalkerStandingAboutSeesTheNewSizeOfANeighbourStillSpawning)
{
	const FVector Inside(40.0, 0.0, 0.0);
	AComponentTestSphereActor* Walker = nullptr;
	LoadLevel([this, &Walker, &Inside] { Walker = Spawn<AComponentTestSphereActor>(TEXT("Walker"), Inside); });
	AComponentTestSphereActor* Neighbour =
		World->SpawnActorDeferred<AComponentTestSphereActor>(AComponentTestSphereActor::StaticClass(), FTransform(FVector::ZeroVector));
	ListenTo(Neighbour->Sphere);
	ListenTo(Walker->Sphere);
	StandAbout(Walker, Inside);
	const FLines WhileSpawning = GameLines();
	ClearLog();

	Neighbour->Sphere->SetSphereRadius(5.f, true);
	Walker->SetActorLocation(Inside + FVector(2.0, 0.0, 0.0));

	EXPECT_EQ(WhileSpawning, Began("Walker", NameOf(Neighbour)));
	EXPECT_EQ(GameLines(), Ended("Walker", NameOf(Neighbour)));
}

// A capsule walks in small steps towards, into, through and out of a sphere, its steps answered from how far it
// kept clear of its neighbours' surfaces while nothing else changes. Every change on the way (a neighbour moved,
// resized, turned away by the filter, a newcomer, a sphere entering or leaving the walker's cell) must show on the
// step where the shapes say so. Most walks stay within one cell, so their neighbourhood never changes on its own;
// one crosses into the next cell.
TEST_F(FWorldTest, ACapsuleKeepingClearOfItsNeighboursSeesEveryChangeOnItsWay)
{
	constexpr double PathY = 128.0;
	constexpr double WalkerRadius = 10.0;
	// What the world is given, and what the log is expected from: spheres that the upright capsule meets where the
	// distance between centres in the plane is at most the two radii (all stand at one height).
	struct FBall
	{
		std::string Name;
		FVector Center;
		double Radius;
		bool bOverlapsWalker = true;
		AComponentTestSphereActor* Actor = nullptr;
	};
	struct FScene
	{
		FWorldTest& Test;
		AComponentTestCapsuleActor* Walker = nullptr;
		std::vector<FBall> Balls;

		// A radius of 0 keeps the sphere's own.
		FBall& Add(const char* Name, const FVector& Center, double Radius = 0.0)
		{
			AComponentTestSphereActor* Actor = Test.Spawn<AComponentTestSphereActor>(*FString(Name), Center);
			if (Radius > 0.0)
			{
				Actor->Sphere->SetSphereRadius(float(Radius), false);
			}
			Balls.push_back(FBall{Name, Center, double(Actor->Sphere->GetUnscaledSphereRadius()), true, Actor});
			return Balls.back();
		}
		void Move(FBall& Ball, const FVector& Center)
		{
			Ball.Center = Center;
			Ball.Actor->SetActorLocation(Center);
		}
		void Resize(FBall& Ball, double Radius)
		{
			Ball.Radius = Radius;
			Ball.Actor->Sphere->SetSphereRadius(float(Radius), false);
		}
		void TurnAway(FBall& Ball, bool bTurnedAway)
		{
			Ball.bOverlapsWalker = !bTurnedAway;
			Ball.Actor->Sphere->SetCollisionResponseToChannel(Walker->Capsule->GetCollisionObjectType(), bTurnedAway ? ECR_Ignore : ECR_Overlap);
		}
		bool Meets(const FBall& Ball) const
		{
			const FVector At = Walker->GetActorLocation();
			return Ball.bOverlapsWalker && FVector::Dist(At, Ball.Center) <= WalkerRadius + Ball.Radius;
		}
	};
	struct FCase
	{
		const char* Name;
		// Where the sphere of radius 40 stands when play begins.
		FVector SphereAt;
		// Called before each step with the walker's next X; names the sphere it moved or spawned, if any.
		std::function<const char*(FScene& Scene, double NextX)> Act;
		// Added to the X of every place the walker goes: a walk moved back by half a cell crosses a cell's edge.
		double PathShiftX = 0.0;
	};
	const FVector OnThePath(128.0, PathY, 0.0);
	const auto Once = [](double AtX, std::function<const char*(FScene&)> Change)
	{
		return [AtX, Change](FScene& Scene, double NextX) { return NextX == AtX ? Change(Scene) : nullptr; };
	};
	const FCase Cases[] = {
		{"nothing but the walker moves", OnThePath, [](FScene&, double) { return nullptr; }},
		// A step aside first: a sphere's first move marks the cells it stood in as changed, later moves do not.
		{"the sphere, once moved, moves onto the path ahead, out of reach", FVector(128.0, 200.0, 0.0),
		 [](FScene& Scene, double NextX)
		 {
			 if (NextX == 22.5 || NextX == 30.5)
			 {
				 Scene.Move(Scene.Balls[0], NextX == 22.5 ? FVector(128.0, 201.0, 0.0) : FVector(100.0, PathY, 0.0));
				 return "Sphere";
			 }
			 return static_cast<const char*>(nullptr);
		 }},
		{"the sphere grows while the walker keeps clear of it", OnThePath,
		 Once(42.5,
			  [](FScene& Scene)
			  {
				  Scene.Resize(Scene.Balls[0], 80.0);
				  return nullptr;
			  })},
		{"the sphere shrinks while the walker is deep inside it", OnThePath,
		 Once(130.5,
			  [](FScene& Scene)
			  {
				  Scene.Resize(Scene.Balls[0], 10.0);
				  return nullptr;
			  })},
		{"the sphere turns the walker away while it is inside, then takes it again", OnThePath,
		 [](FScene& Scene, double NextX)
		 {
			 if (NextX == 100.5 || NextX == 140.5)
			 {
				 Scene.TurnAway(Scene.Balls[0], NextX == 100.5);
			 }
			 return static_cast<const char*>(nullptr);
		 }},
		// The sphere further on, so that it and the newcomer keep out of each other's reach.
		{"a newcomer is spawned within the walker's clearance", FVector(160.0, PathY, 0.0),
		 Once(30.5,
			  [](FScene& Scene)
			  {
				  // Out of reach as it spawns with its own radius, 32.
				  Scene.Add("Newcomer", FVector(80.0, PathY, 0.0));
				  return "Newcomer";
			  })},
		{"a sphere from other cells moves into the walker's clearance", FVector(160.0, PathY, 0.0),
		 [](FScene& Scene, double NextX)
		 {
			 if (NextX == 22.5)
			 {
				 Scene.Add("Newcomer", FVector(600.0, PathY, 0.0));
				 return "Newcomer";
			 }
			 if (NextX == 30.5)
			 {
				 Scene.Move(Scene.Balls[1], FVector(80.0, PathY, 0.0));
				 return "Newcomer";
			 }
			 return static_cast<const char*>(nullptr);
		 }},
		{"the sphere comes towards the walker on every step", FVector(200.0, PathY, 0.0),
		 [](FScene& Scene, double)
		 {
			 Scene.Move(Scene.Balls[0], Scene.Balls[0].Center - FVector(1.0, 0.0, 0.0));
			 return "Sphere";
		 }},
		// The walker starts in the cells to the left, where nothing takes it, and crosses into the sphere's cell
		// some steps before it reaches the sphere.
		{"the walker crosses into the cell of a sphere that its old cells lacked", FVector(50.0, PathY, 0.0),
		 [](FScene&, double) { return nullptr; }, -128.0},
		// A sphere that the filter turns away enters the walker's cell; the sphere that takes the walker further on
		// must still begin and end on time.
		{"a sphere turned away enters the walker's cell ahead of the sphere it walks into", FVector(160.0, PathY, 0.0),
		 [](FScene& Scene, double NextX)
		 {
			 if (NextX == 22.5)
			 {
				 Scene.Add("Stranger", FVector(600.0, PathY, 0.0));
				 return "Stranger";
			 }
			 if (NextX == 24.5)
			 {
				 Scene.TurnAway(Scene.Balls[1], true);
			 }
			 if (NextX == 30.5)
			 {
				 Scene.Move(Scene.Balls[1], FVector(90.0, PathY, 0.0));
				 return "Stranger";
			 }
			 return static_cast<const char*>(nullptr);
		 }},
		// The sphere stands in both the walker's first cells and the cell it crosses into: the new cell brings
		// nothing new, and the sphere must still begin and end on time.
		{"the walker crosses into a cell of a sphere that its old cells had", FVector(0.0, PathY, 0.0), [](FScene&, double) { return nullptr; },
		 -128.0},
		// The sphere leaves the walker's cell while the walker keeps clear of it, then comes back onto its path:
		// the walker's cell changes twice, once without it and once with it.
		{"the sphere leaves the walker's cell and comes back into its reach", FVector(160.0, PathY, 0.0),
		 [](FScene& Scene, double NextX)
		 {
			 if (NextX == 22.5 || NextX == 30.5)
			 {
				 Scene.Move(Scene.Balls[0], NextX == 22.5 ? FVector(600.0, 600.0, 0.0) : FVector(80.0, PathY, 0.0));
				 return "Sphere";
			 }
			 return static_cast<const char*>(nullptr);
		 }},
		// Two spheres on the way, each the nearer surface in turn: the walker's reach from the one it is not near
		// must still run out on time.
		{"a sphere beside the path takes the walker before the sphere ahead", FVector(160.0, PathY, 0.0),
		 Once(22.5,
			  [](FScene& Scene)
			  {
				  // Radius 32, 38 off the path: the capsule of radius 10 grazes it for about 18 either side of X 60.
				  Scene.Add("Beside", FVector(60.0, PathY + 38.0, 0.0));
				  return "Beside";
			  })},
		// The sphere ahead comes towards the walker on every step while the one beside the path stands: only the one
		// that moves need be tested again on most steps, the other must still take the walker on time.
		{"a sphere comes towards the walker past a sphere that stands beside the path", FVector(230.0, PathY, 0.0),
		 [](FScene& Scene, double NextX)
		 {
			 if (NextX == 22.5)
			 {
				 Scene.Add("Beside", FVector(60.0, PathY + 38.0, 0.0));
				 return "Beside";
			 }
			 Scene.Move(Scene.Balls[0], Scene.Balls[0].Center - FVector(1.0, 0.0, 0.0));
			 return "Sphere";
		 }},
		// A sphere too large for the cells stands ahead, its surface past the cell's edge that the walker crosses once
		// it has left the sphere behind: the crossing must keep it among the neighbours, and it must take the walker
		// on time.
		{"the walker crosses a cell's edge towards a sphere too large for the cells", FVector(-90.0, PathY, 0.0),
		 Once(22.5,
			  [](FScene& Scene)
			  {
				  Scene.Add("Large", FVector(1270.0, PathY, 0.0), 1200.0);
				  return "Large";
			  }),
		 -128.0},
		// Between two steps one sphere leaves the walker's cell and another enters: as many take the walker as
		// before, but not the same one.
		{"one sphere leaves the walker's cell as another enters it", FVector(160.0, PathY, 0.0),
		 [](FScene& Scene, double NextX)
		 {
			 if (NextX == 22.5)
			 {
				 Scene.Add("Newcomer", FVector(600.0, PathY, 0.0));
				 return "Newcomer";
			 }
			 if (NextX == 30.5)
			 {
				 Scene.Move(Scene.Balls[0], FVector(600.0, 600.0, 0.0));
				 Scene.Move(Scene.Balls[1], FVector(80.0, PathY, 0.0));
				 return "Newcomer";
			 }
			 return static_cast<const char*>(nullptr);
		 }},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FScene Scene{*this, nullptr, {}};
		LoadLevel(
			[this, &Scene, &Case]
			{
				Scene.Add("Sphere", Case.SphereAt, 40.0);
				Scene.Walker = Spawn<AComponentTestCapsuleActor>(TEXT("Walker"), FVector(20.5 + Case.PathShiftX, PathY, 0.0));
				Scene.Walker->Capsule->InitCapsuleSize(float(WalkerRadius), 30.f);
			});
		ListenTo(Scene.Walker->Capsule);
		ListenTo(Scene.Balls[0].Actor->Sphere);
		ClearLog();

		FLines Expected;
		std::vector<bool> Touching(1, Scene.Meets(Scene.Balls[0]));
		// Ends before begins, each in the world's list order, the mover's side first.
		const auto Expect = [&Scene, &Expected, &Touching](const std::string& Mover)
		{
			Touching.resize(Scene.Balls.size(), false);
			for (const bool bBegins : {false, true})
			{
				for (size_t Index = 0; Index < Scene.Balls.size(); ++Index)
				{
					const FBall& Ball = Scene.Balls[Index];
					if (Scene.Meets(Ball) != bool(Touching[Index]) && Scene.Meets(Ball) == bBegins)
					{
						const std::string Other = Mover == "Walker" ? Ball.Name : "Walker";
						const FLines Lines = bBegins ? Began(Mover, Other) : Ended(Mover, Other);
						Expected.insert(Expected.end(), Lines.begin(), Lines.end());
						Touching[Index] = bBegins;
					}
				}
			}
		};
		for (double X = 22.5; X < 236.0; X += 2.0)
		{
			const size_t NumBalls = Scene.Balls.size();
			if (const char* Mover = Case.Act(Scene, X))
			{
				if (Scene.Balls.size() > NumBalls)
				{
					ListenTo(Scene.Balls.back().Actor->Sphere);
				}
				Expect(Mover);
			}
			// Each step named in the log, so that a pair beginning or ending a step late shows.
			const std::string StepLine = "Step to " + std::to_string(X);
			WorldTest::Record(StepLine);
			Expected.push_back(StepLine);
			Scene.Walker->SetActorLocation(FVector(X + Case.PathShiftX, PathY, 0.0));
			Expect("Walker");
		}

		EXPECT_EQ(GameLines(), Expected);
	}
}

// A primitive that generates no overlap events moves unseen by the asks of others for their overlaps, which could
// never report it; whatever may find it afterwards finds it where it last went. The range stands at the origin
// (radius 32); the mover (radius 32, overlap events off, blocking the visibility channel) comes from far away to
// overlap it, and the range steps on the spot, asking for its overlaps.
TEST_F(FWorldTest, APrimitiveWithoutOverlapEventsIsFoundWhereItWentByWhatMayFindIt)
{
	const FVector Close(60.0, 0.0, 0.0);
	const FVector Far(3000.0, 0.0, 0.0);
	struct FCase
	{
		const char* Name;
		std::function<void(AComponentTestSphereActor* Mover, AComponentTestSphereActor* Range)> Find;
		FLines Expected;
	};
	const FCase Cases[] = {
		{"it generates overlap events again and the range steps",
		 [](AComponentTestSphereActor* Mover, AComponentTestSphereActor* Range)
		 {
			 Mover->Sphere->SetGenerateOverlapEvents(true);
			 Range->SetActorLocation(FVector(2.0, 0.0, 0.0));
		 },
		 Began("Range", "Mover")},
		{"it moves away unseen, then generates overlap events again",
		 [&Far](AComponentTestSphereActor* Mover, AComponentTestSphereActor* Range)
		 {
			 Mover->SetActorLocation(Far);
			 Range->SetActorLocation(FVector(2.0, 0.0, 0.0));
			 Mover->Sphere->SetGenerateOverlapEvents(true);
			 Range->SetActorLocation(FVector(1.0, 0.0, 0.0));
		 },
		 {}},
		{"a box query where it went",
		 [this](AComponentTestSphereActor*, AComponentTestSphereActor*)
		 {
			 TArray<TEnumAsByte<EObjectTypeQuery>> Types;
			 Types.Add(UEngineTypes::ConvertToObjectType(ECC_WorldStatic));
			 Types.Add(UEngineTypes::ConvertToObjectType(ECC_WorldDynamic));
			 TArray<AActor*> Actors;
			 UKismetSystemLibrary::BoxOverlapActors(World, FVector(100.0, 0.0, 0.0), FVector(10.0), Types, nullptr, {}, Actors);
			 for (const AActor* Actor : Actors)
			 {
				 WorldTest::Record("Found " + NameOf(Actor));
			 }
		 },
		 {"Found Mover"}},
		{"a trace across where it went",
		 [this](AComponentTestSphereActor*, AComponentTestSphereActor*)
		 {
			 FHitResult Hit;
			 if (World->LineTraceSingleByChannel(Hit, FVector(85.0, -200.0, 0.0), FVector(85.0, 200.0, 0.0), ECC_Visibility))
			 {
				 WorldTest::Record("Hit " + NameOf(Hit.GetActor()));
			 }
		 },
		 {"Hit Mover"}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AComponentTestSphereActor* Mover = nullptr;
		AComponentTestSphereActor* Range = nullptr;
		LoadLevel(
			[this, &Mover, &Range, &Far]
			{
				Range = Spawn<AComponentTestSphereActor>(TEXT("Range"));
				Mover = Spawn<AComponentTestSphereActor>(TEXT("Mover"), Far);
			});
		Mover->Sphere->SetCollisionResponseToChannel(ECC_Visibility, ECR_Block);
		Mover->Sphere->SetGenerateOverlapEvents(false);
		ListenTo(Range->Sphere);
		ListenTo(Mover->Sphere);
		Range->SetActorLocation(FVector(1.0, 0.0, 0.0));
		ClearLog();

		Mover->SetActorLocation(Close);
		Range->SetActorLocation(FVector(2.0, 0.0, 0.0));
		Range->SetActorLocation(FVector(1.0, 0.0, 0.0));
		Case.Find(Mover, Range);

		EXPECT_EQ(GameLines(), Case.Expected);
	}
}
