// The player's content character with montages its mesh can play (interacting, gathering with the axe and the
// pickaxe), its interact component, and the content's resource nodes, bags and Nexus, at a step that adds up
// exactly so a gathering's last frame is known.
#pragma once

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequenceBase.h"
#include "BaseDefence/Building_Nexus.h"
#include "Components/SkeletalMeshComponent.h"
#include "InventoryFixture.h"
#include "Player/Gatherable_CPP.h"
#include "Player/InteractComponent.h"
#include "Player/ResourceBag_CPP.h"
#include "Player/Tools.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Kismet/GameplayStatics.h"

namespace Headless::Testing
{
	class FInteractionFixture : public FInventoryFixture
	{
	protected:
		void SetUp() override
		{
			DeltaSeconds = 0.25f;
			FInventoryFixture::SetUp();
		}

		// The player possessed, with its montages; the montages' starts and ends are logged.
		void StartInteracting(int32 MaxWeight, float GatherLength = 0.75f)
		{
			StartWithPlayer(MaxWeight, nullptr);
			Interaction = Player->InteractComponent;
			Player->GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
			Player->interactAnim = MakeMontage(TEXT("AM_Interact"), 0.5f);
			Player->gatherAnimAxe = MakeMontage(TEXT("AM_GatherAxe"), GatherLength);
			Player->gatherAnimPickaxe = MakeMontage(TEXT("AM_GatherPickaxe"), GatherLength);
			UAnimInstance* Anim = Player->GetMesh()->GetAnimInstance();
			Record(Anim->OnMontageStarted, "MontageStarted");
			Record(Anim->OnMontageEnded, "MontageEnded");
			ClearLog();
		}

		UAnimMontage* MakeMontage(const TCHAR* Name, float Length)
		{
			UAnimMontage* Montage = NewObject<UAnimMontage>(Player, Name);
			SetPlayLength(Montage, Length);
			return Montage;
		}

		AGatherable_CPP* SpawnNode(ETool Tool, const FResourceMap& Resources, const FVector& Location = FVector(100.f, 0.f, 0.f))
		{
			TContentClass<AGatherable_CPP> NodeClass(Tool == ETool::Axe ? TEXT("BP_Tree") : TEXT("BP_Rock"));
			NodeClass.Defaults([Tool, Resources](AGatherable_CPP* Self)
			{
				Self->requiredTool = Tool;
				Self->resources = Resources;
			});
			return Spawn<AGatherable_CPP>(NodeClass, Location);
		}

		AResourceBag_CPP* SpawnBag(const FResourceMap& Resources, const FVector& Location = FVector(0.f, 100.f, 0.f))
		{
			AResourceBag_CPP* Bag = Spawn<AResourceBag_CPP>(BagClass, Location);
			Bag->resources = Resources;
			return Bag;
		}

		// Interacts with the actor as the content does: makes it current, then presses.
		void InteractWith(AActor* Actor)
		{
			Interaction->SetInteract(Actor);
			Interaction->Interact();
		}

		TContentClass<AResourceBag_CPP> BagClass{TEXT("BP_ResourceBag")};
		UInteractComponent* Interaction = nullptr;
	};
}
