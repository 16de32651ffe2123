// A portal between zones: it knows where it leads and whether it lets the player through. Overlaps, teleporting
// and the level change are the content's portal and level Blueprints.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "BaseDefence/PortalEnum.h"
#include "Portal_CPP.generated.h"

UCLASS()
class QUILLMOOR_API APortal_CPP : public AActor
{
	GENERATED_BODY()

public:
	APortal_CPP();

	virtual void Tick(float DeltaTime) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	PortalEnum LinkedZone = PortalEnum::MainZone;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool IsOpenForTP = false;

protected:
	virtual void BeginPlay() override;
};
