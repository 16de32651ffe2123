#pragma once

#include "CoreMinimal.h"
#include "Components/MeshComponent.h"
#include "Templates/SubclassOf.h"
#include "SkeletalMeshComponent.generated.h"

class UAnimInstance;
class USkeletalMesh;

// Shows a skinned mesh and runs its anim instance: made from AnimClass when the component registers (or when the
// class changes afterwards), initialised there and updated with every tick of the component. Sockets are named
// transforms relative to the component that content adds. Takes the engine's "PhysicsActor" profile and does not
// generate overlap events.
UCLASS(ClassGroup = (Rendering, Common), meta = (BlueprintSpawnableComponent))
class USkeletalMeshComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	USkeletalMeshComponent();

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Animation")
	TSubclassOf<UAnimInstance> AnimClass;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Mesh")
	USkeletalMesh* SkeletalMesh = nullptr;

	UFUNCTION(BlueprintCallable, Category = "Components|SkeletalMesh")
	virtual void SetSkeletalMesh(USkeletalMesh* NewMesh, bool bReinitPose = true);
	USkeletalMesh* GetSkeletalMeshAsset() const { return SkeletalMesh; }

	UFUNCTION(BlueprintCallable, Category = "Components|SkeletalMesh")
	UAnimInstance* GetAnimInstance() const { return AnimScriptInstance; }
	UFUNCTION(BlueprintCallable, Category = "Components|SkeletalMesh")
	void SetAnimInstanceClass(UClass* NewClass);
	void SetAnimClass(UClass* NewClass) { SetAnimInstanceClass(NewClass); }
	// Makes the anim instance from AnimClass when there is none (or always when forced), and initialises it.
	void InitAnim(bool bForceReinit);

	FTransform GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace = RTS_World) const override;
	bool DoesSocketExist(FName InSocketName) const override;
	bool HasAnySockets() const override;
	TArray<FName> GetAllSocketNames() const;

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	// Only an anim instance has anything to tick.
	bool HasTickWork() const override;

	// The mesh's physics bounds, unless content set a box on the component itself.
	FBox GetLocalCollisionBox() const override;
	bool HasNoCollisionGeometry() const override { return Super::HasNoCollisionGeometry() && !SkeletalMesh; }
	// The mesh's slots; none without a mesh.
	int32 GetNumMaterials() const override;

	// Headless: what the mesh's skeleton would hold. Content adds sockets with AddSocket.
	void AddSocket(FName SocketName, const FTransform& RelativeTransform);

protected:
	UMaterialInterface* GetAssetMaterial(int32 ElementIndex) const override;
	void OnRegister() override;
	void OnUnregister() override;

private:
	void ClearAnimScriptInstance();

	UPROPERTY(Transient)
	UAnimInstance* AnimScriptInstance = nullptr;

	TMap<FName, FTransform> Sockets;
};

namespace Headless
{
	// A socket on the mesh, relative to the component.
	void AddSocket(USkeletalMeshComponent* Mesh, FName SocketName, const FTransform& RelativeTransform);
}
