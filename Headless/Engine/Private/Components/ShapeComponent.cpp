/*
 * Starts shapes as hidden overlap volumes that raise overlap events.
 */
#include "Components/ShapeComponent.h"

UShapeComponent::UShapeComponent()
	: ShapeColor(223, 149, 157, 255)
{
	SetCollisionProfileName(FName(TEXT("OverlapAllDynamic")), false);
	SetGenerateOverlapEvents(true);
	bHiddenInGame = true;
}
