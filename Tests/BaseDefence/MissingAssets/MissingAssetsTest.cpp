// Without the starter content's plane, a building reports the miss once and shows no base plane; its material
// is never looked up.
#include "BaseDefence/Building_CPP.h"
#include "Components/StaticMeshComponent.h"
#include "HeadlessTest.h"

using namespace Headless::Testing;

namespace
{
	class FMissingAssetsTest : public FWorldTest
	{
	};
}

TEST_F(FMissingAssetsTest, WithoutThePlaneTheBuildingHasNoBasePlaneAndTheMaterialIsNotLookedUp)
{
	ABuilding_CPP* First = Spawn<ABuilding_CPP>();
	ABuilding_CPP* Second = Spawn<ABuilding_CPP>();

	EXPECT_EVENT_LOG_OF({Headless::EEventKind::Log},
		{"LogUObjectGlobals Error: CDO Constructor (Unknown): Failed to find StaticMesh'/Game/StarterContent/Shapes/Shape_Plane.Shape_Plane'"});
	for (const ABuilding_CPP* Building : {First, Second})
	{
		const UStaticMeshComponent* Base = Cast<UStaticMeshComponent>(Building->GetDefaultSubobjectByName(TEXT("BaseBuilding")));
		EXPECT_EQ(Base->GetStaticMesh(), nullptr);
		EXPECT_EQ(Base->GetMaterial(0), nullptr);
	}
}
