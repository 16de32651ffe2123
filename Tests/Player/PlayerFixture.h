// A world with the player's content character: a hand socket for the weapon, the ally team, and the game's
// player controller to possess it, with the keys and mouse scripted.
#pragma once

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequenceBase.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/EngineTypes.h"
#include "Headless/WorldSetup.h"
#include "HeadlessTest.h"
#include "Player/CombatComponent.h"
#include "Player/MainCharacter.h"
#include "Player/MainPlayerController.h"
#include "Player/PlayerHealthComponent.h"

namespace Headless::Testing
{
	class FPlayerFixture : public FWorldTest
	{
	protected:
		// The content's player: the weapon class and hand socket of the combat component, the ally team.
		AMainCharacter* SpawnPlayer(UClass* WeaponClass = nullptr, const FVector& Location = FVector::ZeroVector, const FRotator& Rotation = FRotator::ZeroRotator)
		{
			TContentClass<AMainCharacter> PlayerClass(TEXT("BP_Player"));
			PlayerClass.Defaults([WeaponClass](AMainCharacter* Self)
			{
				UCombatComponent* Combat = Self->GetCombatComponent();
				SetPropertyValue<TSubclassOf<ABaseWeapon>>(Combat, TEXT("DefaultWeaponClass"), TSubclassOf<ABaseWeapon>(WeaponClass));
				SetPropertyValue<FName>(Combat, TEXT("LeftHandSocket"), FName(TEXT("hand_l")));
				Headless::AddSocket(Self->GetMesh(), TEXT("hand_l"), FTransform(FVector(20.f, 30.f, 40.f)));
				Self->GetHealthComponent()->SetTeam(ETeam::ALLY);
			});
			// The event fires while the counter still says both axes have been used.
			PlayerClass.Override(TEXT("BP_TutorialIsValidate"), [](AMainCharacter* Self)
			{
				LogStep("tutorial validated at count " + std::to_string(Self->countMoveTuto));
			});
			return Spawn<AMainCharacter>(PlayerClass, Location, Rotation);
		}

		// The first call logs the player in with the game's controller; later ones re-possess.
		AMainPlayerController* PossessByPlayer(APawn* Pawn)
		{
			if (!PlayerController)
			{
				PlayerController = LoginPlayer(World, AMainPlayerController::StaticClass(), Pawn);
			}
			else
			{
				PlayerController->Possess(Pawn);
			}
			return Cast<AMainPlayerController>(PlayerController);
		}

		static ETraceTypeQuery MouseCursorTraceType() { return UEngineTypes::ConvertToTraceType(ECC_GameTraceChannel1); }

		// A montage the character's mesh can play, set as the character's hit montage.
		static UAnimMontage* MakeHitMontage(AMainCharacter* Character)
		{
			Character->GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
			UAnimMontage* Montage = NewObject<UAnimMontage>(Character, TEXT("HitMontage"));
			SetPlayLength(Montage, 1.f);
			SetPropertyValue<UAnimMontage*>(Character, TEXT("HitMontage"), Montage);
			return Montage;
		}

	};
}
