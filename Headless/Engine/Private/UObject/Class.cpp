#include "UObject/Class.h"

#include "Headless/ContentClass.h"
#include "Headless/ObjectRegistryPrivate.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"

UStruct::~UStruct()
{
	for (FProperty* Property : Properties)
	{
		delete Property;
	}
}

FProperty* UStruct::FindPropertyByName(FName InName) const
{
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
	Headless::Private::UnregisterClass(this);
	// Other classes' answers may point into this one's overrides.
	NoteScriptOverridesChanged();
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
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		for (const FImplementedInterface& Implemented : Class->Interfaces)
		{
			if (Implemented.Class && Implemented.Class->IsChildOf(SomeInterface))
			{
				return true;
			}
		}
	}
	return false;
}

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
		if (Implemented.Class == InterfaceClass)
		{
			return;
		}
	}
	Interfaces.Add(FImplementedInterface{InterfaceClass, Cast});
}

UFunction* UClass::FindFunctionByName(FName InName) const
{
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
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
			if (UFunction* Found = Implemented.Class ? Implemented.Class->FindFunctionByName(InName) : nullptr)
			{
				return Found;
			}
		}
	}
	return nullptr;
}

void UClass::AddFunction(UFunction* Function)
{
	FuncMap.Add(Function->GetFName(), Function);
}

UClass* UClass::GetNativeClass() const
{
	const UClass* Class = this;
	while (Class && !Class->IsNative())
	{
		Class = Class->GetSuperClass();
	}
	return const_cast<UClass*>(Class);
}

namespace
{
	// Starts above the classes' own zero, so that a class never passes for having answers before it has any.
	uint32 GScriptOverridesGeneration = 1;
}

void UClass::NoteScriptOverridesChanged()
{
	++GScriptOverridesGeneration;
}

const Headless::FScriptFunction* UClass::FindScriptOverride(FName FunctionName) const
{
	if (IsNative())
	{
		return nullptr;
	}
	if (ScriptOverrideAnswersGeneration != GScriptOverridesGeneration)
	{
		for (FScriptOverrideAnswer& Answer : ScriptOverrideAnswers)
		{
			Answer = FScriptOverrideAnswer();
		}
		ScriptOverrideAnswersGeneration = GScriptOverridesGeneration;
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
	return Entries.IsValidIndex(Index) ? Entries[Index].Value : INDEX_NONE;
}

int32 UEnum::GetIndexByValue(int64 Value) const
{
	for (int32 Index = 0; Index < Entries.Num(); ++Index)
	{
		if (Entries[Index].Value == Value)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

FName UEnum::GetNameByValue(int64 Value) const
{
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
		if (Entries[Index].Name.ToString() == InName || GetNameStringByIndex(Index) == InName)
		{
			return Entries[Index].Value;
		}
	}
	return INDEX_NONE;
}

const FString& FProperty::GetMetaData(const FName& Key) const
{
	static const FString Empty;
	const FString* Value = MetaData.Find(Key);
	return Value ? *Value : Empty;
}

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
