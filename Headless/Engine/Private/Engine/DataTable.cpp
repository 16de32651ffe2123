/*
 * Stores table rows as raw memory blocks keyed by name, with their size, alignment, construction
 * and destruction taken from the table's row struct. The table owns each block in RowMap: adding
 * copies the caller's row into a fresh block, and removing, emptying or destroying the table frees
 * it. Allocating and freeing each look the struct up anew, so RowStruct must stay the same while
 * rows exist.
 */
#include "Engine/DataTable.h"

#include <new>

DEFINE_LOG_CATEGORY(LogDataTable);

UDataTable::UDataTable() {}

UDataTable::~UDataTable()
{
	EmptyTable();
}

TArray<FName> UDataTable::GetRowNames() const
{
	TArray<FName> Keys;
	for (const TPair<FName, uint8*>& Pair : RowMap)
	{
		Keys.Add(Pair.Key);
	}
	return Keys;
}

void UDataTable::AddRow(FName RowName, const FTableRowBase& RowData)
{
	const UScriptStruct& Struct = GetEmptyUsingStruct();
	// The copy is made before the old row goes, so RowData may refer to the very row being
	// replaced.
	uint8* NewRow = AllocateRow(Struct);
	Struct.CopyScriptStruct(NewRow, &RowData);
	// Removing first frees the old row's slot, which the add then reuses: a replaced row keeps its place.
	RemoveRow(RowName);
	RowMap.Add(RowName, NewRow);
}

void UDataTable::RemoveRow(FName RowName)
{
	uint8* RowData = nullptr;
	if (RowMap.RemoveAndCopyValue(RowName, RowData))
	{
		FreeRow(RowData);
	}
}

void UDataTable::EmptyTable()
{
	for (const TPair<FName, uint8*>& Pair : RowMap)
	{
		FreeRow(Pair.Value);
	}
	RowMap.Empty();
}

uint8* UDataTable::FindRowUnchecked(FName RowName) const
{
	if (!RowStruct)
	{
		return nullptr;
	}
	uint8* const* RowData = RowMap.Find(RowName);
	return RowData ? *RowData : nullptr;
}

const UScriptStruct& UDataTable::GetEmptyUsingStruct() const
{
	return RowStruct ? *RowStruct : *FTableRowBase::StaticStruct();
}

uint8* UDataTable::AllocateRow(const UScriptStruct& Struct) const
{
	const UScriptStruct::FStructOps& Ops = Struct.GetCppStructOps();
	// The aligned form of new has to be matched by the aligned delete in FreeRow, with the same
	// alignment.
	uint8* Memory = static_cast<uint8*>(::operator new(Ops.Size, std::align_val_t(Ops.Alignment)));
	Struct.InitializeStruct(Memory);
	return Memory;
}

void UDataTable::FreeRow(uint8* RowData) const
{
	const UScriptStruct& Struct = GetEmptyUsingStruct();
	Struct.DestroyStruct(RowData);
	::operator delete(RowData, std::align_val_t(Struct.GetCppStructOps().Alignment));
}
