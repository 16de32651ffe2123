/*
 * Moves a flat collision box along with the possessed character so that the cursor trace has a
 * surface to hit. Each player tick runs the base class first, then places the box at the bottom of
 * the character's capsule.
 */
#include "Player/MainPlayerController.h"

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "GameFramework/Character.h"

AMainPlayerController::AMainPlayerController()
{
	CursorCollider = CreateDefaultSubobject<UBoxComponent>(TEXT("CursorCollider"));
	// 8000 units wide and no thickness: a plane that only the cursor channel sees.
	CursorCollider->SetBoxExtent(FVector(4000.f, 4000.f, 0.f));
	CursorCollider->SetCollisionProfileName(TEXT("BlockMouseCursor"), true);
}

void AMainPlayerController::BeginPlay()
{
	Super::BeginPlay();
}

void AMainPlayerController::SetupInputComponent()
{
	Super::SetupInputComponent();
}

void AMainPlayerController::PlayerTick(float DeltaTime)
{
	Super::PlayerTick(DeltaTime);
	RepositionCursorCollider();
}

void AMainPlayerController::RepositionCursorCollider()
{
	// Another pawn (the build camera) leaves the plane where the character last stood.
	ACharacter* PossessedCharacter = Cast<ACharacter>(GetPawn());
	if (!PossessedCharacter)
	{
		return;
	}
	const FVector Location = PossessedCharacter->GetActorLocation();
	const UCapsuleComponent* Capsule = PossessedCharacter->GetCapsuleComponent();
	const double BoxHalfThickness = CursorCollider->GetScaledBoxExtent().Z;
	// The component's scale is applied by hand: an unscaled half height of 88 at scale 1.5 gives
	// 132.
	const double CapsuleHalfHeight = Capsule->GetUnscaledCapsuleHalfHeight() * Capsule->GetComponentScale().Z;
	// The actor's location is the capsule's centre, so at height 200 with a half height of 96 and
	// a flat box, the plane lies at 104.
	const FVector Feet(Location.X, Location.Y, Location.Z - BoxHalfThickness - CapsuleHalfHeight);
	CursorCollider->SetWorldLocation(Feet, false, nullptr, ETeleportType::None);
}
