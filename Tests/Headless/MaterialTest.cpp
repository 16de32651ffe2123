// Materials on mesh slots, parameter writes through dynamic instances, skinned meshes' bounds, and the disk
// assets that outlive every world of the process.
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "Headless/ContentAssets.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "UObject/ConstructorHelpers.h"
#include "WorldTestFixture.h"

namespace
{
	class FMaterialTest : public FWorldTest
	{
	protected:
		// A mesh of three slots: the first two declare "Tint", the last does not.
		UStaticMeshComponent* SpawnMesh()
		{
			Tinted = NewObject<UMaterial>(nullptr, TEXT("M_Tinted"));
			Headless::AddScalarParameter(Tinted, TEXT("Opacity"), 1.f);
			Headless::AddVectorParameter(Tinted, TEXT("Tint"), FLinearColor::White);
			Plain = NewObject<UMaterial>(nullptr, TEXT("M_Plain"));
			UStaticMesh* Mesh = NewObject<UStaticMesh>(nullptr, TEXT("SM_Crate"));
			Mesh->SetStaticMaterials({FStaticMaterial(Tinted), FStaticMaterial(Tinted), FStaticMaterial(Plain)});
			AActor* Actor = Spawn<AActor>(TEXT("Crate"));
			UStaticMeshComponent* Component = NewObject<UStaticMeshComponent>(Actor, TEXT("Mesh"));
			Actor->SetRootComponent(Component);
			Component->RegisterComponent();
			Component->SetStaticMesh(Mesh);
			return Component;
		}

		UMaterial* Tinted = nullptr;
		UMaterial* Plain = nullptr;
	};
}

TEST_F(FMaterialTest, SlotsShowTheirOverrideElseTheMeshsMaterialAndParameterWritesMakeOneInstancePerSlot)
{
	BeginPlay();
	UStaticMeshComponent* Component = SpawnMesh();
	EXPECT_EQ(Component->GetNumMaterials(), 3);
	EXPECT_EQ(Component->GetMaterial(0), Tinted);
	EXPECT_EQ(Component->GetMaterial(3), nullptr);

	Component->SetVectorParameterValueOnMaterials(TEXT("Tint"), FVector(0.25, 0.5, 1.0));
	UMaterialInstanceDynamic* First = Cast<UMaterialInstanceDynamic>(Component->GetMaterial(0));
	UMaterialInstanceDynamic* Second = Cast<UMaterialInstanceDynamic>(Component->GetMaterial(1));
	ASSERT_NE(First, nullptr);
	ASSERT_NE(Second, nullptr);
	EXPECT_NE(First, Second);
	EXPECT_EQ(First->Parent, Tinted);
	EXPECT_EQ(First->GetOuter(), Component);
	EXPECT_EQ(First->K2_GetVectorParameterValue(TEXT("Tint")), FLinearColor(0.25f, 0.5f, 1.f));
	// A slot whose material lacks the parameter is left alone.
	EXPECT_EQ(Component->GetMaterial(2), Plain);

	// Later writes reuse the instance; an unset parameter reads the parent's default.
	Component->SetScalarParameterValueOnMaterials(TEXT("Opacity"), 0.5f);
	EXPECT_EQ(Component->GetMaterial(0), First);
	EXPECT_EQ(First->K2_GetScalarParameterValue(TEXT("Opacity")), 0.5f);
	EXPECT_EQ(First->K2_GetVectorParameterValue(TEXT("Missing")), FLinearColor::Black);
	float Default = 0.f;
	EXPECT_TRUE(Tinted->GetScalarParameterValue(FMaterialParameterInfo(TEXT("Opacity")), Default));
	EXPECT_EQ(Default, 1.f);

	// Setting a material replaces the instance; the next write takes an instance of it again. The dropped one is
	// in no slot any more (garbage to the engine's collector): it serves again, its old values cleared.
	Component->SetMaterial(0, Plain);
	Component->SetVectorParameterValueOnMaterials(TEXT("Tint"), FVector(1.0, 0.0, 0.0));
	EXPECT_EQ(Component->GetMaterial(0), Plain);
	Component->SetMaterial(0, Tinted);
	Component->SetVectorParameterValueOnMaterials(TEXT("Tint"), FVector(1.0, 0.0, 0.0));
	EXPECT_EQ(Component->GetMaterial(0), First);
	EXPECT_EQ(First->K2_GetScalarParameterValue(TEXT("Opacity")), 1.f);
	EXPECT_EQ(First->K2_GetVectorParameterValue(TEXT("Tint")), FLinearColor(1.f, 0.f, 0.f));
	// One that another slot took meanwhile is that slot's: the write makes a new instance.
	Component->SetMaterial(0, Tinted);
	Component->SetMaterial(1, First);
	Component->SetVectorParameterValueOnMaterials(TEXT("Tint"), FVector(0.0, 1.0, 0.0));
	EXPECT_NE(Component->GetMaterial(0), First);
	EXPECT_TRUE(Component->GetMaterial(0)->IsA<UMaterialInstanceDynamic>());
	EXPECT_EQ(Component->GetMaterial(1), First);

	// Without a mesh there are no slots to write.
	Component->SetStaticMesh(nullptr);
	EXPECT_EQ(Component->GetNumMaterials(), 0);
}

TEST_F(FMaterialTest, ASkinnedMeshsComponentTracesAgainstItsPhysicsBounds)
{
	BeginPlay();
	USkeletalMesh* Mesh = NewObject<USkeletalMesh>(nullptr, TEXT("SK_Tower"));
	Headless::SetPhysicsBounds(Mesh, FBox(FVector(-50.0, -50.0, 0.0), FVector(50.0, 50.0, 300.0)));
	AActor* Actor = Spawn<AActor>(TEXT("Tower"));
	USkeletalMeshComponent* Component = NewObject<USkeletalMeshComponent>(Actor, TEXT("Mesh"));
	Actor->SetRootComponent(Component);
	Component->RegisterComponent();
	Component->SetWorldLocation(FVector(500.0, 0.0, 0.0));
	Component->SetCollisionResponseToChannel(ECC_Visibility, ECR_Block);
	FHitResult Hit;

	EXPECT_FALSE(World->LineTraceSingleByChannel(Hit, FVector(500.0, 0.0, 1000.0), FVector(500.0, 0.0, -10.0), ECC_Visibility));
	Component->SetSkeletalMesh(Mesh);
	ASSERT_TRUE(World->LineTraceSingleByChannel(Hit, FVector(500.0, 0.0, 1000.0), FVector(500.0, 0.0, -10.0), ECC_Visibility));
	EXPECT_EQ(Hit.GetActor(), Actor);
	EXPECT_EQ(Hit.Location.Z, 300.0);
}

// Outside any world: tearing every object down is what the end of each test does.
TEST(DiskAssetTest, ADiskAssetIsNamedAfterItsPathAndOutlivesTheContentRegistryAndEveryObject)
{
	UStaticMesh* Mesh = Headless::RegisterDiskAsset<UStaticMesh>(TEXT("/Game/Test/Shapes/SM_Disk"));
	EXPECT_EQ(Mesh->GetPathName(), TEXT("/Game/Test/Shapes/SM_Disk.SM_Disk"));
	EXPECT_EQ(Headless::RegisterDiskAsset<UStaticMesh>(TEXT("StaticMesh'/Game/Test/Shapes/SM_Disk.SM_Disk'")), Mesh);

	Headless::ClearAssets();
	Headless::DestroyAllObjects();

	const ConstructorHelpers::FObjectFinder<UStaticMesh> Finder(TEXT("StaticMesh'/Game/Test/Shapes/SM_Disk.SM_Disk'"));
	EXPECT_EQ(Finder.Object, Mesh);
	EXPECT_EQ(Mesh->GetName(), TEXT("SM_Disk"));
	// Wrong class: not found.
	EXPECT_EQ(Headless::FindAsset(TEXT("/Game/Test/Shapes/SM_Disk"), UMaterial::StaticClass()), nullptr);
}
