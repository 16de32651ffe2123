// What the content's minimap draws for its owner.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "MinimapIconComponent.generated.h"

class UTexture2D;

UCLASS(ClassGroup = (Custom), meta = (BlueprintSpawnableComponent))
class QUILLMOOR_API UMinimapIconComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UMinimapIconComponent();

	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

protected:
	virtual void BeginPlay() override;

	// Null until a picture is assigned in the editor; graphs can read it but not replace it.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TObjectPtr<UTexture2D> IconTex = nullptr;

	// Zero by default, so an icon has no extent until a size is entered in the editor.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FVector2D IconSize = FVector2D(0.f, 0.f);
};
