#include "Player/InventoryComponent.h"

UInventoryComponent::UInventoryComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UInventoryComponent::OpenInventory()
{
	// Opening the inventory widget arrives with the inventory's own behaviour.
}
