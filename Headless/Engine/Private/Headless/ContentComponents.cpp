#include "Headless/ContentClass.h"

#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"

namespace Headless
{
	// As a Blueprint's own components: a scene component goes under the named parent, else under the root. The
	// attachment is set up as in a constructor, so it takes effect when the actor registers its components.
	void AttachContentComponent(UObject* Owner, UObject* Component, FName AttachParent)
	{
		USceneComponent* SceneComponent = Cast<USceneComponent>(Component);
		if (!Owner || !SceneComponent)
		{
			return;
		}
		USceneComponent* Parent = nullptr;
		if (!AttachParent.IsNone())
		{
			Parent = Cast<USceneComponent>(Owner->GetDefaultSubobjectByName(AttachParent));
		}
		else if (const AActor* Actor = Cast<AActor>(Owner))
		{
			Parent = Actor->GetRootComponent();
		}
		if (Parent && Parent != SceneComponent)
		{
			SceneComponent->SetupAttachment(Parent);
		}
	}
}
