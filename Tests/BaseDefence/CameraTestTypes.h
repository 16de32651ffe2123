// A builder whose forwarded handlers only log that they were reached, so that the build camera's forwarding is
// seen apart from what placement, walls and destruction do; opening and closing building mode stay the real ones.
#pragma once

#include "CoreMinimal.h"
#include "BaseDefence/Builder.h"
#include "CameraTestTypes.generated.h"

UCLASS()
class ACameraTestBuilder : public ABuilder
{
	GENERATED_BODY()

public:
	virtual void FlipFlopBuildingMode() override;
	virtual void DestroyBuilding() override;
	virtual void UpgradeBuilding() override;
	// Starts the chain on the tile under the cursor, as the wall placement does.
	virtual void SetStartTile() override;

private:
	virtual void PlacePreviewedBuildings() override;
	virtual void CancelBuilding() override;
	virtual void ChangeWallPlacementMode() override;

	void Log(const char* Function) const;
};
