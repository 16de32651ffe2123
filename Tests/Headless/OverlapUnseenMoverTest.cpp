// A primitive that generates no overlap events moves unseen by the asks of others for their overlaps, which could
// never report it. Whatever may find it afterwards finds it where it last went.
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

	// "Begin <this side> <other side>" from the component's own event, through a real binding.
	void ListenTo(UPrimitiveComponent* Component)
	{
		const std::string Name = NameOf(Component->GetOwner());
		Headless::TContentClass<UObject> BeginClass(*FString::Printf(TEXT("UnseenMoverBegin_%s"), Name.c_str()));
		BeginClass.Override(TEXT("Handle"), [](UObject*, UPrimitiveComponent* Overlapped, AActor* Other, UPrimitiveComponent*, int32, bool, const FHitResult&)
							{ WorldTest::Record("Begin " + NameOf(Overlapped->GetOwner()) + " " + NameOf(Other)); });
		FScriptDelegate OnBegin;
		OnBegin.BindUFunction(Headless::Testing::MakeRecorder(FString((Name + "_Begin").c_str()), BeginClass), FName(TEXT("Handle")));
		Component->OnComponentBeginOverlap.Add(OnBegin);
	}
}

// The range stands at the origin (radius 32); the mover (radius 32, overlap events off, blocking the visibility
// channel) comes from far away to overlap it, and the range steps on the spot, asking for its overlaps.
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
		 {"Begin Range Mover", "Begin Mover Range"}},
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
