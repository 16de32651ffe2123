#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "DataTable.generated.h"

DECLARE_LOG_CATEGORY_EXTERN(LogDataTable, Log, All);

// The base of every data-table row structure.
USTRUCT(BlueprintInternalUseOnly)
struct FTableRowBase
{
	GENERATED_BODY()

	FTableRowBase() {}
	virtual ~FTableRowBase() {}
};

// Rows of one structure type, by name, in insertion order (a removed row's slot is reused by the next add).
UCLASS(BlueprintType)
class UDataTable : public UObject
{
	GENERATED_BODY()

public:
	UDataTable();
	~UDataTable() override;

	// Set before rows are added; not reflected, since structures are not objects here.
	UScriptStruct* RowStruct = nullptr;

	const UScriptStruct* GetRowStruct() const { return RowStruct; }
	const TMap<FName, uint8*>& GetRowMap() const { return RowMap; }
	TArray<FName> GetRowNames() const;

	// Copies the row through the row structure; a row of the same name is replaced in place.
	void AddRow(FName RowName, const FTableRowBase& RowData);
	void RemoveRow(FName RowName);
	void EmptyTable();
	uint8* FindRowUnchecked(FName RowName) const;

	// Null, with the engine's log line, for a wrong row type, the row None or a missing row.
	template <class T> T* FindRow(FName RowName, const TCHAR* ContextString, bool bWarnIfRowMissing = true) const
	{
		if (!RowStruct)
		{
			UE_LOG(LogDataTable, Error, TEXT("UDataTable::FindRow : '%s' specified no row for DataTable '%s'."), ContextString,
				   *GetPathName());
			return nullptr;
		}
		if (!RowStruct->IsChildOf(T::StaticStruct()))
		{
			UE_LOG(LogDataTable, Error, TEXT("UDataTable::FindRow : '%s' specified incorrect type for DataTable '%s'."), ContextString,
				   *GetPathName());
			return nullptr;
		}
		if (RowName.IsNone())
		{
			UE_LOG(LogDataTable, Warning, TEXT("UDataTable::FindRow : '%s' requested invalid row 'None' from DataTable '%s'."),
				   ContextString, *GetPathName());
			return nullptr;
		}
		uint8* const* RowData = RowMap.Find(RowName);
		if (!RowData)
		{
			if (bWarnIfRowMissing)
			{
				UE_LOG(LogDataTable, Warning, TEXT("UDataTable::FindRow : '%s' requested row '%s' not in DataTable '%s'."), ContextString,
					   *RowName.ToString(), *GetPathName());
			}
			return nullptr;
		}
		return reinterpret_cast<T*>(*RowData);
	}

	template <class T> T* FindRow(FName RowName, const FString& ContextString, bool bWarnIfRowMissing = true) const
	{
		return FindRow<T>(RowName, *ContextString, bWarnIfRowMissing);
	}

	// Appends every row, in row order.
	template <class T> void GetAllRows(const TCHAR* ContextString, TArray<T*>& OutRowArray) const
	{
		if (!RowStruct)
		{
			UE_LOG(LogDataTable, Error, TEXT("UDataTable::GetAllRows : DataTable '%s' has no RowStruct specified (%s)."), *GetPathName(),
				   ContextString);
			return;
		}
		if (!RowStruct->IsChildOf(T::StaticStruct()))
		{
			UE_LOG(LogDataTable, Error, TEXT("UDataTable::GetAllRows : Incorrect type specified for DataTable '%s' (%s)."), *GetPathName(),
				   ContextString);
			return;
		}
		OutRowArray.Reserve(OutRowArray.Num() + RowMap.Num());
		for (const TPair<FName, uint8*>& Pair : RowMap)
		{
			OutRowArray.Add(reinterpret_cast<T*>(Pair.Value));
		}
	}

	template <class T> void GetAllRows(const FString& ContextString, TArray<T*>& OutRowArray) const
	{
		GetAllRows<T>(*ContextString, OutRowArray);
	}

private:
	const UScriptStruct& GetEmptyUsingStruct() const;
	uint8* AllocateRow(const UScriptStruct& Struct) const;
	void FreeRow(uint8* RowData) const;

	TMap<FName, uint8*> RowMap;
};
