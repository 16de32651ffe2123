/*
 * Finds blackboard keys by name or ID and resolves key selectors against an asset. An ID is the
 * key's index, and a selector falls back to the invalid key when its kind is not allowed.
 */
#include "BehaviorTree/BlackboardData.h"

#include "BehaviorTree/BehaviorTreeTypes.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType.h"

FBlackboard::FKey UBlackboardData::GetKeyID(const FName& KeyName) const
{
	for (int32 Index = 0; Index < Keys.Num() && Index < FBlackboard::InvalidKey; ++Index)
	{
		if (Keys[Index].EntryName == KeyName)
		{
			return FBlackboard::FKey(Index);
		}
	}
	return FBlackboard::InvalidKey;
}

const FBlackboardEntry* UBlackboardData::GetKey(FBlackboard::FKey KeyID) const
{
	return Keys.IsValidIndex(KeyID) ? &Keys[KeyID] : nullptr;
}

void FBlackboardKeySelector::ResolveSelectedKey(const UBlackboardData& Asset)
{
	SelectedKeyID = Asset.GetKeyID(SelectedKeyName);
	const FBlackboardEntry* Entry = Asset.GetKey(SelectedKeyID);
	SelectedKeyKind = Entry && Entry->KeyType ? Entry->KeyType->GetValueKind() : EBlackboardValueKind::None;
	// One bit per kind: kind 2 needs mask bit 4, and a mask of 0 allows all.
	if (AllowedKinds != 0 && (AllowedKinds & (1u << uint8(SelectedKeyKind))) == 0)
	{
		SelectedKeyID = FBlackboard::InvalidKey;
		SelectedKeyKind = EBlackboardValueKind::None;
	}
}
