#include "CorePrinters.h"
#include "WorldTestFixture.h"

#include "Components/SkeletalMeshComponent.h"
#include "Headless/ContentClass.h"
#include <cstring>
#include <functional>

namespace
{
	template<typename T>
	USceneComponent* AddComponent(AActor* Owner, USceneComponent* Parent, FName Socket, const FVector& Location, const FRotator& Rotation)
	{
		T* Component = NewObject<T>(Owner);
		Component->SetupAttachment(Parent, Socket);
		Component->SetRelativeLocation_Direct(Location);
		Component->SetRelativeRotation_Direct(Rotation);
		Component->RegisterComponent();
		return Component;
	}

	// What composing the relative transform with the parent's socket gives now, as a full update computes it.
	FTransform ComposedWorldTransform(const USceneComponent* Component)
	{
		const USceneComponent* Parent = Component->GetAttachParent();
		if (!Parent)
		{
			return Component->GetRelativeTransform();
		}
		const FName Socket = Component->GetAttachSocketName();
		return Component->GetRelativeTransform() * (Socket.IsNone() ? Parent->GetComponentTransform() : Parent->GetSocketTransform(Socket));
	}

	bool IsSameBits(const FTransform& A, const FTransform& B)
	{
		return std::memcmp(&A.GetRotation(), &B.GetRotation(), sizeof(FQuat)) == 0 &&
			   std::memcmp(&A.GetTranslation(), &B.GetTranslation(), sizeof(FVector)) == 0 &&
			   std::memcmp(&A.GetScale3D(), &B.GetScale3D(), sizeof(FVector)) == 0;
	}
}

// A walking parent carries its children without a new rotation product: the rotation each keeps must still be the
// one a full composition gives, bit for bit, after whatever changed one of its factors. The tree: a root carrying a
// turned child with a grandchild and a skeletal mesh holding a component at a socket; a second actor to move the
// child to, and a component set up on the root that registers late.
TEST_F(FWorldTest, ChildrenCarriedByAWalkingParentKeepExactlyTheRotationAFullCompositionGives)
{
	AWorldTestUnrootedActor* Actor = Spawn<AWorldTestUnrootedActor>(TEXT("Carrier"), FVector(10.f, 20.f, 30.f));
	AWorldTestUnrootedActor* OtherActor = Spawn<AWorldTestUnrootedActor>(TEXT("Other"), FVector(-300.f, 40.f, 0.f));
	USceneComponent* Root = Actor->Parent;
	USceneComponent* Mid = Actor->Child;
	USceneComponent* OtherRoot = OtherActor->Parent;
	OtherRoot->SetWorldRotation(FRotator(0.0, 71.0, 0.0));
	Mid->SetRelativeLocationAndRotation(FVector(0.1, -40.3, 7.7), FRotator(0.0, -90.0, 0.0));
	const FName Hand(TEXT("Hand"));
	USceneComponent* Leaf = AddComponent<USceneComponent>(Actor, Mid, NAME_None, FVector(5.0, 0.0, 1.0), FRotator(10.0, 20.0, 30.0));
	USceneComponent* Mesh = AddComponent<USkeletalMeshComponent>(Actor, Root, NAME_None, FVector(0.0, 0.0, -88.0), FRotator(0.0, -90.0, 0.0));
	Headless::AddSocket(Cast<USkeletalMeshComponent>(Mesh), Hand, FTransform(FRotator(0.0, 15.0, 0.0), FVector(10.0, 0.0, 5.0)));
	USceneComponent* Held = AddComponent<USceneComponent>(Actor, Mesh, Hand, FVector(1.0, 2.0, 3.0), FRotator(0.0, 0.0, 45.0));
	// Made on the way and registered late, as a component added at run time is: until then its parent does not
	// list it, so only its own moves place it.
	USceneComponent* Pending = nullptr;

	const auto Walk = [](USceneComponent* Component)
	{ return [Component] { Component->SetWorldLocation(Component->GetComponentLocation() + FVector(0.3, -0.7, 0.1)); }; };
	const auto Then = [](std::function<void()> First, std::function<void()> Second)
	{
		return [First, Second]
		{
			First();
			Second();
		};
	};
	struct FStep
	{
		const char* Name;
		std::function<void()> Apply;
	};
	const FStep Steps[] = {
		{"root walks", Walk(Root)},
		{"root walks on", Walk(Root)},
		{"root turns", [Root] { Root->SetWorldRotation(FRotator(0.0, 33.3, 0.0)); }},
		{"root walks turned", Walk(Root)},
		{"root grows", [Root] { Root->SetRelativeScale3D(FVector(1.5, 0.7, 2.0)); }},
		{"root walks grown", Walk(Root)},
		{"root mirrored", [Root] { Root->SetRelativeScale3D(FVector(-1.0, 1.0, 1.0)); }},
		{"root walks mirrored", Walk(Root)},
		{"child turned directly", Then([Mid] { Mid->SetRelativeRotation_Direct(FRotator(0.0, 45.0, 0.0)); }, Walk(Root))},
		// While the conversion cache still holds the rotator that was set directly.
		{"child turned through reflection",
		 Then([Mid] { ASSERT_TRUE(Headless::SetPropertyValue<FRotator>(Mid, TEXT("RelativeRotation"), FRotator(0.0, 12.0, 0.0))); }, Walk(Root))},
		{"child turned past a half turn directly", Then([Mid] { Mid->SetRelativeRotation_Direct(FRotator(0.0, 270.0, 0.0)); }, Walk(Root))},
		{"child shrunk directly", Then([Mid] { Mid->SetRelativeScale3D_Direct(FVector(0.5, 0.5, 0.5)); }, Walk(Root))},
		{"child turns", [Mid] { Mid->SetRelativeRotation(FRotator(5.0, 6.0, 7.0)); }},
		{"root walks after the child turned", Walk(Root)},
		{"child moves in the world", [Mid] { Mid->SetWorldLocation(FVector(-5.5, 6.6, 7.7)); }},
		{"grandchild walks in its parent", [Leaf] { Leaf->SetRelativeLocation(Leaf->GetRelativeLocation() + FVector(0.0, 1.0, 0.0)); }},
		{"socket moved on the mesh",
		 Then([Mesh, Hand] { Headless::AddSocket(Cast<USkeletalMeshComponent>(Mesh), Hand, FTransform(FRotator(0.0, -20.0, 0.0), FVector(0.0, 9.0, 0.0))); },
			  Walk(Root))},
		{"child moved to the other actor", [Mid, OtherRoot] { Mid->AttachToComponent(OtherRoot, FAttachmentTransformRules::KeepRelativeTransform); }},
		{"other actor walks", Walk(OtherRoot)},
		{"root walks without the child", Walk(Root)},
		{"child back on the root", [Mid, Root] { Mid->AttachToComponent(Root, FAttachmentTransformRules::KeepRelativeTransform); }},
		{"root walks with the child again", Walk(Root)},
		{"a component set up on the root is placed before it registers",
		 [Actor, Root, &Pending]
		 {
			 Pending = NewObject<USceneComponent>(Actor);
			 Pending->SetupAttachment(Root);
			 Pending->SetRelativeRotation_Direct(FRotator(0.0, 30.0, 0.0));
			 Pending->SetRelativeLocation(FVector(0.0, 3.0, 0.0));
		 }},
		{"root turns and it moves before it registers",
		 [Root, &Pending]
		 {
			 Root->SetWorldRotation(FRotator(0.0, -12.0, 0.0));
			 Pending->SetRelativeLocation(FVector(0.0, 4.0, 0.0));
		 }},
		{"it registers", [&Pending] { Pending->RegisterComponent(); }},
		{"root walks with it", Walk(Root)},
		{"child detached", [Mid] { Mid->DetachFromComponent(FDetachmentTransformRules::KeepRelativeTransform); }},
		{"child walks alone", Walk(Mid)},
	};
	const USceneComponent* const* const Checked[] = {&Root, &Mid, &Leaf, &Mesh, &Held, &Pending};
	const TCHAR* const CheckedNames[] = {TEXT("root"), TEXT("child"), TEXT("grandchild"), TEXT("mesh"), TEXT("held"), TEXT("late")};
	for (const FStep& Step : Steps)
	{
		SCOPED_TRACE(Step.Name);
		Step.Apply();
		for (int32 Index = 0; Index < 6; ++Index)
		{
			const USceneComponent* Component = *Checked[Index];
			if (!Component)
			{
				continue;
			}
			const FTransform Expected = ComposedWorldTransform(Component);
			const FTransform& Actual = Component->GetComponentTransform();
			EXPECT_TRUE(IsSameBits(Actual, Expected)) << *FString(CheckedNames[Index]) << ": " << *Actual.ToString() << " instead of "
													 << *Expected.ToString();
		}
	}
}

// A root that only walks keeps the rotation converted from its relative rotator, and carries its mesh with it: both
// must hold what a full update gives, bit for bit, after whatever changed the rotator or its conversion.
TEST_F(FWorldTest, AWalkingRootKeepsExactlyTheRotationItsRelativeRotatorConvertsTo)
{
	AWorldTestUnrootedActor* Actor = Spawn<AWorldTestUnrootedActor>(TEXT("Walker"), FVector(10.f, 20.f, 30.f));
	AWorldTestUnrootedActor* OtherActor = Spawn<AWorldTestUnrootedActor>(TEXT("Other"), FVector(-300.f, 40.f, 0.f));
	USceneComponent* Root = Actor->Parent;
	USceneComponent* OtherRoot = OtherActor->Parent;
	USceneComponent* Mesh = AddComponent<USkeletalMeshComponent>(Actor, Root, NAME_None, FVector(0.0, 0.0, -88.0), FRotator(0.0, -90.0, 0.0));
	const auto Walk = [Root] { Root->SetWorldLocation(Root->GetComponentLocation() + FVector(0.3, -0.7, 0.1)); };
	const auto TurnTo = [Root](const FRotator& Rotation) { Root->SetWorldRotation(Rotation); };
	struct FStep
	{
		const char* Name;
		std::function<void()> Apply;
	};
	const FStep Steps[] = {
		{"walks", Walk},
		{"turns", [TurnTo] { TurnTo(FRotator(0.0, 33.3, 0.0)); }},
		{"walks turned", Walk},
		{"turns to a wound yaw", [TurnTo] { TurnTo(FRotator(0.0, 393.3, 0.0)); }},
		{"walks after the wound turn", Walk},
		{"turns within the rotator tolerance", [TurnTo, Root] { TurnTo(Root->GetRelativeRotation() + FRotator(0.0, 1.e-5, 0.0)); }},
		{"walks after the small turn", Walk},
		{"turns to minus zero", [TurnTo] { TurnTo(FRotator(0.0, 0.0, 0.0)); TurnTo(FRotator(-0.0, -0.0, -0.0)); }},
		{"walks at minus zero", Walk},
		// A rotator stored without an update shows at the next move.
		{"turned directly, then walks",
		 [Root, Walk]
		 {
			 Root->SetRelativeRotation_Direct(FRotator(0.0, 45.0, 0.0));
			 Walk();
		 }},
		// While the conversion cache still holds the rotator that was set directly.
		{"turned through reflection, then walks",
		 [Root, Walk]
		 {
			 ASSERT_TRUE(Headless::SetPropertyValue<FRotator>(Root, TEXT("RelativeRotation"), FRotator(0.0, 12.0, 0.0)));
			 Walk();
		 }},
		{"tilts", [TurnTo] { TurnTo(FRotator(20.0, -150.0, 5.0)); }},
		{"walks tilted", Walk},
		{"grows", [Root] { Root->SetRelativeScale3D(FVector(1.5, 0.7, 2.0)); }},
		{"walks grown", Walk},
		{"stands still", [Root] { Root->SetWorldLocation(Root->GetComponentLocation()); }},
		{"attached to the other actor", [Root, OtherRoot] { Root->AttachToComponent(OtherRoot, FAttachmentTransformRules::KeepRelativeTransform); }},
		{"walks attached", Walk},
		{"detached", [Root] { Root->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform); }},
		{"walks detached", Walk},
		{"turns detached", [TurnTo] { TurnTo(FRotator(0.0, -12.0, 0.0)); }},
		{"walks on", Walk},
	};
	for (const FStep& Step : Steps)
	{
		SCOPED_TRACE(Step.Name);
		Step.Apply();
		for (const USceneComponent* Component : {Root, Mesh})
		{
			const FTransform Expected = ComposedWorldTransform(Component);
			const FTransform& Actual = Component->GetComponentTransform();
			EXPECT_TRUE(IsSameBits(Actual, Expected)) << *Component->GetName() << ": " << *Actual.ToString() << " instead of " << *Expected.ToString();
		}
	}
}

// A character's mesh sits at its capsule's centre: a walk then carries it straight onto the capsule's translation.
// That must stay the full composition's result bit for bit wherever the sum would not simply give the capsule's
// coordinates back: a coordinate of zero of either sign, an offset of minus zero, a grown, mirrored or turned root,
// a turned or offset mesh, a component at a socket, a teleport, and handlers that move or ask while the move runs.
TEST_F(FWorldTest, AComponentAtItsParentsOriginIsCarriedExactlyAsAFullCompositionPlacesIt)
{
	AWorldTestUnrootedActor* Actor = Spawn<AWorldTestUnrootedActor>(TEXT("Walker"), FVector(10.f, 20.f, 30.f));
	USceneComponent* Root = Actor->Parent;
	const FName Hand(TEXT("Hand"));
	USceneComponent* Mesh = AddComponent<USkeletalMeshComponent>(Actor, Root, NAME_None, FVector::ZeroVector, FRotator::ZeroRotator);
	Headless::AddSocket(Cast<USkeletalMeshComponent>(Mesh), Hand, FTransform(FRotator(0.0, 15.0, 0.0), FVector(10.0, 0.0, 5.0)));
	USceneComponent* Held = AddComponent<USceneComponent>(Actor, Mesh, Hand, FVector::ZeroVector, FRotator::ZeroRotator);
	USceneComponent* Leaf = AddComponent<USceneComponent>(Actor, Mesh, NAME_None, FVector::ZeroVector, FRotator::ZeroRotator);

	// While set, the root's handler moves the mesh within the root's own update, before the mesh follows; the mesh's
	// handler asks where the leaf is, which it reaches before its own update.
	FVector MeshOffsetOnRootUpdate = FVector::ZeroVector;
	bool bMoveMeshOnRootUpdate = false;
	TArray<FVector> LeafSeenByMesh;
	Root->TransformUpdated.AddLambda(
		[Mesh, &bMoveMeshOnRootUpdate, &MeshOffsetOnRootUpdate](USceneComponent*, EUpdateTransformFlags, ETeleportType)
		{
			if (bMoveMeshOnRootUpdate)
			{
				Mesh->SetRelativeLocation_Direct(MeshOffsetOnRootUpdate);
			}
		});
	Mesh->TransformUpdated.AddLambda([Leaf, &LeafSeenByMesh](USceneComponent*, EUpdateTransformFlags, ETeleportType)
									 { LeafSeenByMesh.Add(Leaf->GetComponentLocation()); });

	const auto WalkTo = [Root](const FVector& Location) { return [Root, Location] { Root->SetWorldLocation(Location); }; };
	const auto Walk = [Root] { Root->SetWorldLocation(Root->GetComponentLocation() + FVector(0.3, -0.7, 0.1)); };
	struct FStep
	{
		const char* Name;
		std::function<void()> Apply;
	};
	const FStep Steps[] = {
		{"walks", Walk},
		{"walks onto x zero", WalkTo(FVector(0.0, 5.0, 7.0))},
		{"walks onto minus zero", WalkTo(FVector(-0.0, -0.0, -0.0))},
		{"walks off zero", WalkTo(FVector(1.0, -0.0, 2.0))},
		{"walks back", WalkTo(FVector(1.0, 2.0, 3.0))},
		// A walk cannot end on minus zero (the sum with the step gives plus zero); a location set directly can.
		{"placed on minus zero directly",
		 [Root]
		 {
			 Root->SetRelativeLocation_Direct(FVector(-0.0, -0.0, -0.0));
			 Root->UpdateComponentToWorld();
		 }},
		{"walks off minus zero", WalkTo(FVector(1.0, 2.0, 3.0))},
		{"turns on minus zero",
		 [Root]
		 {
			 Root->SetRelativeLocation_Direct(FVector(-0.0, -0.0, -0.0));
			 Root->SetWorldRotation(FRotator(0.0, 10.0, 0.0));
		 }},
		{"walks off it turned", WalkTo(FVector(1.0, 2.0, 3.0))},
		{"turns back", [Root] { Root->SetWorldRotation(FRotator::ZeroRotator); }},
		{"mesh offset minus zero", [Mesh, Walk] { Mesh->SetRelativeLocation_Direct(FVector(-0.0, 0.0, -0.0)); Walk(); }},
		{"walks on the minus zero axis", WalkTo(FVector(-0.0, 4.0, -0.0))},
		{"walks off it", Walk},
		{"root turns", [Root] { Root->SetWorldRotation(FRotator(0.0, 33.3, 0.0)); }},
		{"walks turned", Walk},
		{"walks turned onto zero", WalkTo(FVector(0.0, -0.0, 9.0))},
		{"root tilts", [Root] { Root->SetWorldRotation(FRotator(20.0, -150.0, 5.0)); }},
		{"walks tilted", Walk},
		{"root grows", [Root] { Root->SetRelativeScale3D(FVector(1.5, 0.7, 2.0)); }},
		{"walks grown", Walk},
		{"root mirrored", [Root] { Root->SetRelativeScale3D(FVector(-1.0, 1.0, 1.0)); }},
		{"walks mirrored", Walk},
		{"root back to unit scale", [Root] { Root->SetRelativeScale3D(FVector(1.0, 1.0, 1.0)); }},
		{"walks at unit scale", Walk},
		{"mesh turned", [Mesh] { Mesh->SetRelativeRotation(FRotator(0.0, -90.0, 0.0)); }},
		{"walks with the mesh turned", Walk},
		{"mesh offset", [Mesh] { Mesh->SetRelativeLocation(FVector(0.0, 0.0, -88.0)); }},
		{"walks with the mesh offset", Walk},
		{"mesh back at the centre directly", [Mesh, Walk] { Mesh->SetRelativeLocation_Direct(FVector::ZeroVector); Walk(); }},
		{"mesh grown directly", [Mesh, Walk] { Mesh->SetRelativeScale3D_Direct(FVector(2.0, 2.0, 2.0)); Walk(); }},
		{"walks with the mesh grown", Walk},
		{"teleports in place", [Root] { Root->SetWorldLocation(Root->GetComponentLocation(), false, nullptr, ETeleportType::TeleportPhysics); }},
		{"teleports on", [Root] { Root->SetWorldLocation(Root->GetComponentLocation() + FVector(5.0, 0.0, 0.0), false, nullptr, ETeleportType::TeleportPhysics); }},
		{"the root's handler moves the mesh",
		 [Walk, &bMoveMeshOnRootUpdate, &MeshOffsetOnRootUpdate]
		 {
			 bMoveMeshOnRootUpdate = true;
			 MeshOffsetOnRootUpdate = FVector(0.0, 3.0, 0.0);
			 Walk();
		 }},
		{"the root's handler moves the mesh back to the centre",
		 [Walk, &MeshOffsetOnRootUpdate]
		 {
			 MeshOffsetOnRootUpdate = FVector::ZeroVector;
			 Walk();
		 }},
		{"walks with the handler quiet",
		 [Walk, &bMoveMeshOnRootUpdate]
		 {
			 bMoveMeshOnRootUpdate = false;
			 Walk();
		 }},
	};
	const USceneComponent* const Checked[] = {Root, Mesh, Held, Leaf};
	for (const FStep& Step : Steps)
	{
		SCOPED_TRACE(Step.Name);
		const int32 LeafSeenBefore = LeafSeenByMesh.Num();
		const FVector LeafBefore = Leaf->GetComponentLocation();
		Step.Apply();
		for (const USceneComponent* Component : Checked)
		{
			const FTransform Expected = ComposedWorldTransform(Component);
			const FTransform& Actual = Component->GetComponentTransform();
			EXPECT_TRUE(IsSameBits(Actual, Expected)) << *Component->GetName() << ": " << *Actual.ToString() << " instead of " << *Expected.ToString();
		}
		// The mesh's handler runs before its children follow it: it sees the leaf where the step found it.
		if (LeafSeenByMesh.Num() > LeafSeenBefore)
		{
			EXPECT_EQ(0, std::memcmp(&LeafSeenByMesh[LeafSeenBefore], &LeafBefore, sizeof(FVector)));
		}
	}
}
