// A mover whose children have nothing to do in its overlap updates (a character's mesh, without overlap events or
// geometry) passes them over on its moves. Whatever gives one of them something to do must show on the next move.
#include "ComponentTestTypes.h"
#include "CorePrinters.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "WorldTestFixture.h"
#include <functional>

namespace
{
	using Headless::Testing::FLines;

	std::string NameOf(const UObject* Object)
	{
		return Object ? std::string(*Object->GetName()) : "None";
	}

	// "Begin <other component>" and "End <other component>" from the trigger's own events, through a real binding.
	void ListenTo(UPrimitiveComponent* Trigger)
	{
		Headless::TContentClass<UObject> BeginClass(TEXT("ChildWalkBegin"));
		BeginClass.Override(TEXT("Handle"), [](UObject*, UPrimitiveComponent*, AActor*, UPrimitiveComponent* OtherComp, int32, bool, const FHitResult&)
							{ WorldTest::Record("Begin " + NameOf(OtherComp)); });
		Headless::TContentClass<UObject> EndClass(TEXT("ChildWalkEnd"));
		EndClass.Override(TEXT("Handle"), [](UObject*, UPrimitiveComponent*, AActor*, UPrimitiveComponent* OtherComp, int32)
						  { WorldTest::Record("End " + NameOf(OtherComp)); });
		FScriptDelegate OnBegin;
		OnBegin.BindUFunction(Headless::Testing::MakeRecorder(TEXT("Trigger_Begin"), BeginClass), FName(TEXT("Handle")));
		Trigger->OnComponentBeginOverlap.Add(OnBegin);
		FScriptDelegate OnEnd;
		OnEnd.BindUFunction(Headless::Testing::MakeRecorder(TEXT("Trigger_End"), EndClass), FName(TEXT("Handle")));
		Trigger->OnComponentEndOverlap.Add(OnEnd);
	}

	// Registered in the actor's world, under Parent when one is given.
	template <typename T> T* AddPart(AActor* Actor, const TCHAR* Name, USceneComponent* Parent, bool bGenerateOverlapEvents)
	{
		T* Part = NewObject<T>(Actor, FName(Name));
		Part->SetGenerateOverlapEvents(bGenerateOverlapEvents);
		if (Parent)
		{
			Part->SetupAttachment(Parent);
		}
		Part->RegisterComponent();
		return Part;
	}

	// Small steps on the spot: the mover's updates find its children with nothing to do.
	void StandAbout(AActor* Mover)
	{
		for (const double Step : {1.0, 2.0, 1.0, 0.0})
		{
			Mover->SetActorLocation(FVector(Step, 0.0, 0.0));
		}
	}

	const FBox PartBounds(FVector(-20.0), FVector(20.0));
}

// The mover (a sphere) carries a skeletal mesh without a mesh or overlap events, and a static mesh likewise; each
// case changes something while it stands well away from the trigger, then moves it onto the trigger.
TEST_F(FWorldTest, AMoversIdleChildrenTakePartAgainOnceSomethingGivesThemWork)
{
	struct FParts
	{
		AComponentTestSphereActor* Mover = nullptr;
		USkeletalMeshComponent* Mesh = nullptr;
		UStaticMeshComponent* Static = nullptr;
		UBoxComponent* Carried = nullptr;
	};
	struct FCase
	{
		const char* Name;
		// Before the mover stands about.
		std::function<void(FParts& Parts)> Before;
		// After it stood about, before it moves onto the trigger.
		std::function<void(FParts& Parts)> Change;
		FLines Expected;
	};
	const FCase Cases[] = {
		{"nothing changes", nullptr, nullptr, {"Begin Sphere"}},
		{"the skeletal mesh gets a mesh and overlap events", nullptr,
		 [](FParts& Parts)
		 {
			 USkeletalMesh* Asset = NewObject<USkeletalMesh>(nullptr, TEXT("SK_ChildWalk"));
			 Headless::SetPhysicsBounds(Asset, PartBounds);
			 Parts.Mesh->SetSkeletalMesh(Asset);
			 Parts.Mesh->SetGenerateOverlapEvents(true);
		 },
		 {"Begin Sphere", "Begin Mesh"}},
		{"the skeletal mesh gets bounds of its own and overlap events", nullptr,
		 [](FParts& Parts)
		 {
			 Headless::SetMeshBounds(Parts.Mesh, PartBounds);
			 Parts.Mesh->SetGenerateOverlapEvents(true);
		 },
		 {"Begin Sphere", "Begin Mesh"}},
		{"the static mesh gets a mesh and overlap events", nullptr,
		 [](FParts& Parts)
		 {
			 UStaticMesh* Asset = NewObject<UStaticMesh>(nullptr, TEXT("SM_ChildWalk"));
			 Asset->SetBoundingBox(PartBounds);
			 Parts.Static->SetStaticMesh(Asset);
			 Parts.Static->SetGenerateOverlapEvents(true);
		 },
		 {"Begin Sphere", "Begin Static"}},
		// A mover that takes no part in overlaps itself still walks its children once they have something to do.
		{"the mover generates no overlap events and nothing changes", [](FParts& Parts) { Parts.Mover->Sphere->SetGenerateOverlapEvents(false); },
		 nullptr, {}},
		{"the mover generates no overlap events and its skeletal mesh gets bounds of its own and overlap events",
		 [](FParts& Parts) { Parts.Mover->Sphere->SetGenerateOverlapEvents(false); },
		 [](FParts& Parts)
		 {
			 Headless::SetMeshBounds(Parts.Mesh, PartBounds);
			 Parts.Mesh->SetGenerateOverlapEvents(true);
		 },
		 {"Begin Mesh"}},
		{"a box of the mover's, registered earlier, is attached under the skeletal mesh",
		 [](FParts& Parts) { Parts.Carried = AddPart<UBoxComponent>(Parts.Mover, TEXT("Carried"), nullptr, true); },
		 [](FParts& Parts) { Parts.Carried->AttachToComponent(Parts.Mesh, FAttachmentTransformRules::KeepRelativeTransform); },
		 {"Begin Sphere", "Begin Carried"}},
		// Its moves are another actor's, carried by the mover's.
		{"a box of another actor's, registered earlier, is attached under the skeletal mesh",
		 [this](FParts& Parts) { Parts.Carried = AddPart<UBoxComponent>(Spawn<AComponentTestSphereActor>(TEXT("Owner")), TEXT("Carried"), nullptr, true); },
		 [](FParts& Parts) { Parts.Carried->AttachToComponent(Parts.Mesh, FAttachmentTransformRules::KeepRelativeTransform); },
		 {"Begin Sphere", "Begin Carried"}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AComponentTestBoxActor* Trigger = nullptr;
		FParts Parts;
		LoadLevel(
			[this, &Trigger, &Parts]
			{
				Trigger = Spawn<AComponentTestBoxActor>(TEXT("Trigger"), FVector(1000.0, 0.0, 0.0));
				Parts.Mover = Spawn<AComponentTestSphereActor>(TEXT("Mover"));
			});
		Parts.Mesh = AddPart<USkeletalMeshComponent>(Parts.Mover, TEXT("Mesh"), Parts.Mover->Sphere, false);
		Parts.Static = AddPart<UStaticMeshComponent>(Parts.Mover, TEXT("Static"), Parts.Mover->Sphere, false);
		if (Case.Before)
		{
			Case.Before(Parts);
		}
		ListenTo(Trigger->Box);
		StandAbout(Parts.Mover);
		if (Case.Change)
		{
			Case.Change(Parts);
		}
		ClearLog();

		Parts.Mover->SetActorLocation(FVector(1000.0, 0.0, 0.0));

		EXPECT_EQ(GameLines(), Case.Expected);
	}
}
