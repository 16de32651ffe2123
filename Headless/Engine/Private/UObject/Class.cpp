/*
 * Implements the runtime type descriptions that objects are built from and called through:
 * property lists, classes with their interfaces and functions, enums, and typed access to a
 * property's memory. Class lookups walk from a class up its super chain, so the most derived entry
 * wins. Interface answers share one table that is wiped whole, while function and script override
 * answers are kept by the class and dropped once a generation counter has moved. Code that changes
 * interfaces, functions or overrides must therefore wipe the table or bump the matching counter,
 * or stale pointers are returned.
 */
#include "UObject/Class.h"

#include "Headless/ContentClass.h"
#include "Headless/ObjectRegistryPrivate.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"

UStruct::~UStruct()
{
	// The struct owns its properties, so whatever is passed to AddProperty must come from new and
	// belong to one struct only.
	for (FProperty* Property : Properties)
	{
		delete Property;
	}
}

FProperty* UStruct::FindPropertyByName(FName InName) const
{
	// Starting at this struct makes a property declared here hide one of the same name in a
	// parent.
	for (const UStruct* Struct = this; Struct; Struct = Struct->SuperStruct)
	{
		for (FProperty* Property : Struct->Properties)
		{
			if (Property->GetFName() == InName)
			{
				return Property;
			}
		}
	}
	return nullptr;
}

void UStruct::AddProperty(FProperty* Property)
{
	Properties.Add(Property);
}

namespace
{
	// The answers of ImplementsInterface, remembered by class and interface in a small table indexed by a hash of
	// the pair: content asks the same few pairs over and over (a tower checking every actor of the level each
	// time it aims), and the walk up the class chain through each class's interfaces costs a cache miss a class.
	// An interface added anywhere, or a class going away (its address may come back as another class), forgets
	// them all.
	struct FInterfaceAnswer
	{
		// The two addresses serve only as keys and are not dereferenced through the table. A slot
		// with a null Class is empty, and no lookup matches it because `this` is not null.
		const UClass* Class = nullptr;
		const UClass* Interface = nullptr;
		bool bImplements = false;
	};

	constexpr uint32 NumInterfaceAnswers = 256;
	FInterfaceAnswer GInterfaceAnswers[NumInterfaceAnswers];

	FInterfaceAnswer& InterfaceAnswerSlot(const UClass* Class, const UClass* Interface)
	{
		// The low four bits are dropped because they vary little between heap addresses. Only the
		// class is multiplied before the xor, so swapping class and interface normally gives
		// another key.
		const uint64 Key = (uint64(UPTRINT(Class)) >> 4) * 0x9E3779B97F4A7C15ull ^ (uint64(UPTRINT(Interface)) >> 4);
		// The shift by 56 keeps the top 8 bits, 0 to 255, which covers the 256 slots exactly. A
		// larger table needs a smaller shift, or the slots past 255 stay unused.
		return GInterfaceAnswers[uint32((Key * 0x9E3779B97F4A7C15ull) >> 56) % NumInterfaceAnswers];
	}

	void ForgetInterfaceAnswers()
	{
		for (FInterfaceAnswer& Answer : GInterfaceAnswers)
		{
			Answer = FInterfaceAnswer();
		}
	}
}

// The super class must be fully built by now, since its NativeTickClass is copied here once and
// later changes to it do not reach this class.
UClass::UClass(FName InName, UClass* InSuper, EClassFlags InFlags, uint32 InSize, uint32 InAlignment, FNativeConstructor InConstructor)
	: UStruct(InName, InSuper)
	, ClassFlags(InFlags)
	, Size(InSize)
	, Alignment(InAlignment)
	, Constructor(InConstructor)
	, NativeTickClass(InSuper ? InSuper->NativeTickClass : nullptr)
{
	Headless::Private::RegisterClass(this);
}

UClass::~UClass()
{
	// Leaves the registry first, so that a search by name can no longer hand out a class that is
	// being taken apart.
	Headless::Private::UnregisterClass(this);
	ForgetInterfaceAnswers();
	// Other classes' answers may point into this one's overrides and functions.
	NoteScriptOverridesChanged();
	// Other classes may have remembered functions found through this one, and the loop below
	// deletes them. The new generation makes those classes look again.
	++FunctionsGeneration;
	for (TPair<FName, UFunction*>& Pair : FuncMap)
	{
		delete Pair.Value;
	}
	delete ContentData;
}

bool UClass::ImplementsInterface(const UClass* SomeInterface) const
{
	if (!SomeInterface)
	{
		return false;
	}
	// Two pairs can share a slot. The check below compares both keys in full, so a collision costs
	// a new walk and overwrites the older answer but does not give a wrong one.
	FInterfaceAnswer& Answer = InterfaceAnswerSlot(this, SomeInterface);
	if (Answer.Class == this && Answer.Interface == SomeInterface)
	{
		return Answer.bImplements;
	}
	bool bImplements = false;
	for (const UClass* Class = this; Class && !bImplements; Class = Class->GetSuperClass())
	{
		for (const FImplementedInterface& Implemented : Class->Interfaces)
		{
			// IsChildOf lets an interface derived from SomeInterface count as implementing it.
			if (Implemented.Class && Implemented.Class->IsChildOf(SomeInterface))
			{
				bImplements = true;
				break;
			}
		}
	}
	Answer = FInterfaceAnswer{this, SomeInterface, bImplements};
	return bImplements;
}

// Walks as ImplementsInterface does but skips entries without a Cast, so a class can implement an
// interface and still give null here. The result is whatever Cast makes of the object, which may
// differ from the object's own address.
void* UClass::GetInterfaceAddress(UObject* Object, const UClass* InterfaceClass) const
{
	if (!Object || !InterfaceClass)
	{
		return nullptr;
	}
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		for (const FImplementedInterface& Implemented : Class->Interfaces)
		{
			if (Implemented.Cast && Implemented.Class && Implemented.Class->IsChildOf(InterfaceClass))
			{
				return Implemented.Cast(Object);
			}
		}
	}
	return nullptr;
}

void UClass::AddInterface(UClass* InterfaceClass, void* (*Cast)(UObject*))
{
	for (const FImplementedInterface& Implemented : Interfaces)
	{
		// Adding the same interface twice keeps the first entry together with its Cast.
		if (Implemented.Class == InterfaceClass)
		{
			return;
		}
	}
	Interfaces.Add(FImplementedInterface{InterfaceClass, Cast});
	ForgetInterfaceAnswers();
	// LookUpFunction also searches interfaces, so a new one can turn a remembered miss into a hit.
	++FunctionsGeneration;
}

UFunction* UClass::FindFunctionByName(FName InName) const
{
	// An emptied slot carries the none name, so a none lookup would match it without any search
	// having been made. It goes around the cache instead.
	if (InName.IsNone())
	{
		return LookUpFunction(InName);
	}
	// The cache is emptied lazily: a change anywhere only bumps the counter, and each class clears
	// its own answers at its next lookup.
	if (FunctionAnswersGeneration != FunctionsGeneration)
	{
		for (FFunctionAnswer& Answer : FunctionAnswers)
		{
			Answer = FFunctionAnswer();
		}
		FunctionAnswersGeneration = FunctionsGeneration;
	}
	FFunctionAnswer& Answer = FunctionAnswers[uint32(InName.GetComparisonIndex()) % NumFunctionAnswers];
	if (Answer.FunctionName != InName)
	{
		// Misses are stored too, as a null Function, so asking again for an absent name costs no
		// walk. A different name in the same slot is simply replaced.
		Answer = FFunctionAnswer{InName, LookUpFunction(InName)};
	}
	return Answer.Function;
}

UFunction* UClass::LookUpFunction(FName InName) const
{
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		// The whole super chain is searched before any interface, so a parent's function wins over
		// an interface function of the derived class.
		if (UFunction* const* Found = Class->FuncMap.Find(InName))
		{
			return *Found;
		}
	}
	// Interface functions are found through the classes that implement them, as in the engine.
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		for (const FImplementedInterface& Implemented : Class->Interfaces)
		{
			if (UFunction* Found = Implemented.Class ? Implemented.Class->LookUpFunction(InName) : nullptr)
			{
				return Found;
			}
		}
	}
	return nullptr;
}

void UClass::AddFunction(UFunction* Function)
{
	// The class takes ownership of the function and deletes it in its destructor.
	FuncMap.Add(Function->GetFName(), Function);
	++FunctionsGeneration;
}

// Gives this class itself when it is native, otherwise the nearest native ancestor, or null if the
// chain has none. ConstructObject takes size, alignment and constructor from the result.
UClass* UClass::GetNativeClass() const
{
	const UClass* Class = this;
	while (Class && !Class->IsNative())
	{
		Class = Class->GetSuperClass();
	}
	return const_cast<UClass*>(Class);
}

void UClass::NoteScriptOverridesChanged()
{
	++ScriptOverridesGeneration;
	// A counter that wraps around goes on from 1, so a change never leaves the generation at 0.
	if (ScriptOverridesGeneration == 0)
	{
		ScriptOverridesGeneration = 1;
	}
}

// Remembers recent answers in a small list that is scanned in full and refilled in a circle, so
// the oldest answer is replaced first. Null results are kept as well, which spares functions
// without an override the walk on later calls.
const Headless::FScriptFunction* UClass::FindScriptOverride(FName FunctionName) const
{
	if (IsNative())
	{
		return nullptr;
	}
	if (ScriptOverrideAnswersGeneration != ScriptOverridesGeneration)
	{
		for (FScriptOverrideAnswer& Answer : ScriptOverrideAnswers)
		{
			Answer = FScriptOverrideAnswer();
		}
		ScriptOverrideAnswersGeneration = ScriptOverridesGeneration;
		NextScriptOverrideAnswer = 0;
	}
	if (!FunctionName.IsNone())
	{
		for (const FScriptOverrideAnswer& Answer : ScriptOverrideAnswers)
		{
			if (Answer.FunctionName == FunctionName)
			{
				return Answer.Script;
			}
		}
	}
	const Headless::FScriptFunction* Script = LookUpScriptOverride(FunctionName);
	if (!FunctionName.IsNone())
	{
		ScriptOverrideAnswers[NextScriptOverrideAnswer] = FScriptOverrideAnswer{FunctionName, Script};
		NextScriptOverrideAnswer = (NextScriptOverrideAnswer + 1) % NumScriptOverrideAnswers;
	}
	return Script;
}

const Headless::FScriptFunction* UClass::LookUpScriptOverride(FName FunctionName) const
{
	// Stops at the first native class, as only the content classes below it are searched for
	// overrides. One without ContentData is passed over and the walk goes on to its parent.
	for (const UClass* Class = this; Class && !Class->IsNative(); Class = Class->GetSuperClass())
	{
		if (!Class->ContentData)
		{
			continue;
		}
		if (const Headless::FScriptFunction* Found = Class->ContentData->Overrides.Find(FunctionName))
		{
			return Found;
		}
	}
	return nullptr;
}

// Makes the default object on first request, named for example Default__Object for the class
// Object. DestroyAllObjects clears the pointer, so the next call after a tear-down builds a new
// one.
UObject* UClass::GetDefaultObject(bool bCreateIfNeeded) const
{
	if (ClassDefaultObject || !bCreateIfNeeded)
	{
		return ClassDefaultObject;
	}
	FStaticConstructObjectParameters Params(this);
	Params.Name = FName(*(FString(TEXT("Default__")) + GetName()));
	Params.SetFlags = RF_ClassDefaultObject;
	ClassDefaultObject = StaticConstructObject_Internal(Params);
	return ClassDefaultObject;
}

FName UEnum::GetNameByIndex(int32 Index) const
{
	return Entries.IsValidIndex(Index) ? Entries[Index].Name : FName();
}

int64 UEnum::GetValueByIndex(int32 Index) const
{
	// INDEX_NONE is -1, which an entry may also hold as its real value, so the result alone does
	// not prove that the index was bad.
	return Entries.IsValidIndex(Index) ? Entries[Index].Value : INDEX_NONE;
}

int32 UEnum::GetIndexByValue(int64 Value) const
{
	for (int32 Index = 0; Index < Entries.Num(); ++Index)
	{
		// When several entries share a value, the first one declared is returned.
		if (Entries[Index].Value == Value)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

FName UEnum::GetNameByValue(int64 Value) const
{
	// An unknown value becomes INDEX_NONE, which is no valid index, so the result is the none
	// name.
	return GetNameByIndex(GetIndexByValue(Value));
}

FString UEnum::GetNameStringByIndex(int32 Index) const
{
	if (!Entries.IsValidIndex(Index))
	{
		return FString();
	}
	FString Full = Entries[Index].Name.ToString();
	FString Scope;
	FString Short;
	// Cuts the scope off: EColor::Red gives Red, and a name without :: comes back whole.
	return Full.Split(TEXT("::"), &Scope, &Short) ? Short : Full;
}

FString UEnum::GetNameStringByValue(int64 Value) const
{
	return GetNameStringByIndex(GetIndexByValue(Value));
}

int64 UEnum::GetValueByNameString(const FString& InName) const
{
	for (int32 Index = 0; Index < Entries.Num(); ++Index)
	{
		// Accepts both the full entry name and the short one, so EColor::Red and Red find the same
		// entry.
		if (Entries[Index].Name.ToString() == InName || GetNameStringByIndex(Index) == InName)
		{
			return Entries[Index].Value;
		}
	}
	return INDEX_NONE;
}

const FString& FProperty::GetMetaData(const FName& Key) const
{
	// Static because the function returns a reference, which must stay good after the call when
	// the key is missing.
	static const FString Empty;
	const FString* Value = MetaData.Find(Key);
	return Value ? *Value : Empty;
}

// Writes an object into a property of the container and returns false, changing nothing, if the
// slot, the class or the kind does not fit. A single object property is overwritten, while an
// array property gets the value appended.
bool FProperty::SetObjectValue(void* Container, UObject* Value) const
{
	void* Slot = ContainerPtrToValuePtr(Container);
	if (!Slot)
	{
		return false;
	}
	UClass* Wanted = GetPropertyClass();
	switch (Kind)
	{
	case Headless::EPropertyKind::Object:
		// Null passes here and clears the property. The array case below refuses null instead.
		if (Value && Wanted && !Value->IsA(Wanted))
		{
			return false;
		}
		// T* and TObjectPtr<T> both hold a single pointer.
		*static_cast<UObject**>(Slot) = Value;
		return true;
	case Headless::EPropertyKind::ObjectArray:
		if (!Value || (Wanted && !Value->IsA(Wanted)))
		{
			return false;
		}
		static_cast<TArray<UObject*>*>(Slot)->Add(Value);
		return true;
	default:
		return false;
	}
}

// Index matters only for arrays, where one out of range gives null. A single object property
// ignores it.
UObject* FProperty::GetObjectValue(void* Container, int32 Index) const
{
	void* Slot = ContainerPtrToValuePtr(Container);
	if (!Slot)
	{
		return nullptr;
	}
	if (Kind == Headless::EPropertyKind::Object)
	{
		return *static_cast<UObject**>(Slot);
	}
	if (Kind == Headless::EPropertyKind::ObjectArray)
	{
		TArray<UObject*>& Array = *static_cast<TArray<UObject*>*>(Slot);
		return Array.IsValidIndex(Index) ? Array[Index] : nullptr;
	}
	return nullptr;
}

bool FProperty::GetBoolValue(void* Container) const
{
	// An accessor, when set, takes the place of reading the slot. Without one the slot must be a
	// real bool, and a missing slot reads as false.
	if (GetBool)
	{
		return GetBool(Container);
	}
	bool* Value = ContainerPtrToValuePtr<bool>(Container);
	return Value && *Value;
}

void FProperty::SetBoolValue(void* Container, bool bValue) const
{
	if (SetBool)
	{
		SetBool(Container, bValue);
		return;
	}
	if (bool* Value = ContainerPtrToValuePtr<bool>(Container))
	{
		*Value = bValue;
	}
}
