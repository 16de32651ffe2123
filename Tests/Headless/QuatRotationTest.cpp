// Scene components set from a quaternion store the rotator of its raw components: nothing normalises it first, so
// an unnormalised quaternion gives the engine's formula on its raw values (FastAsin of the pitch term included).
#include "CorePrinters.h"
#include "WorldTestFixture.h"
#include <functional>

TEST_F(FWorldTest, ARotationSetFromAQuaternionIsStoredAsItsRawRotator)
{
	// A pitched and turned view whose Y was replaced, as a zoom that blends one component does: its squared length about 1.08.
	FQuat Raw = FRotator(-50.f, 30.f, 0.f).Quaternion();
	Raw.Y = 0.5;
	const FRotator Expected = Raw.Rotator();
	ASSERT_GT(FMath::Abs(Raw.SizeSquared() - 1.0), 0.05);
	ASSERT_FALSE(Expected.Equals(Raw.GetNormalized().Rotator(), 1.0)) << "normalising first would read differently";

	struct FCase
	{
		const char* Name;
		std::function<void(AActor*, const FQuat&)> Set;
	};
	const FVector Where(10.f, 20.f, 30.f);
	const FCase Cases[] = {
		{"actor location and rotation", [Where](AActor* Actor, const FQuat& Q) { Actor->SetActorLocationAndRotation(Where, Q); }},
		{"actor rotation", [](AActor* Actor, const FQuat& Q) { Actor->SetActorRotation(Q); }},
		{"world rotation", [](AActor* Actor, const FQuat& Q) { Actor->GetRootComponent()->SetWorldRotation(Q); }},
		{"world location and rotation", [Where](AActor* Actor, const FQuat& Q) { Actor->GetRootComponent()->SetWorldLocationAndRotation(Where, Q); }},
		{"relative rotation", [](AActor* Actor, const FQuat& Q) { Actor->GetRootComponent()->SetRelativeRotation(Q); }},
		{"relative location and rotation", [Where](AActor* Actor, const FQuat& Q) { Actor->GetRootComponent()->SetRelativeLocationAndRotation(Where, Q); }},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AWorldTestRootedActor* Actor = Spawn<AWorldTestRootedActor>(TEXT("Camera"));
		Case.Set(Actor, Raw);

		const FRotator Stored = Actor->GetRootComponent()->GetRelativeRotation();
		EXPECT_EQ(Stored.Pitch, Expected.Pitch);
		EXPECT_EQ(Stored.Yaw, Expected.Yaw);
		EXPECT_EQ(Stored.Roll, Expected.Roll);
		// The world transform is then built from the stored rotator, so it is a unit quaternion again.
		EXPECT_TRUE(Actor->GetActorQuat().Equals(Expected.Quaternion(), 1e-6));
		EXPECT_TRUE(Actor->GetActorRotation().Equals(Expected, 1e-3f));
		Actor->Destroy();
	}
}

TEST_F(FWorldTest, AnAttachedComponentStoresTheRawRotatorOfItsRelativeQuaternion)
{
	AWorldTestRootedActor* Parent = Spawn<AWorldTestRootedActor>(TEXT("Boom"));
	Parent->SetActorRotation(FRotator(0.f, 90.f, 0.f));
	FQuat Raw = FRotator(-40.f, 120.f, 0.f).Quaternion();
	Raw.Y = 0.45;

	Parent->First->SetWorldRotation(Raw);

	const FQuat Relative = Parent->GetActorQuat().Inverse() * Raw;
	const FRotator Expected = Relative.Rotator();
	ASSERT_FALSE(Expected.Equals(Relative.GetNormalized().Rotator(), 1.0));
	// Up to the rounding of going through the world transform and back into the parent's space.
	const FRotator Stored = Parent->First->GetRelativeRotation();
	EXPECT_TRUE(Stored.Equals(Expected, 1e-6)) << *Stored.ToString() << " vs " << *Expected.ToString();
}
