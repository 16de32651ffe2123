// Reflected types: classes, functions, structures and enumerations.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/UnrealType.h"
#include <functional>
#include <string>
#include <typeinfo>

class UObject;
class UFunction;

namespace Headless
{
	// A content (Blueprint) implementation of a reflected function: runs with the object and the parameter tuple.
	struct FScriptFunction
	{
		std::function<void(UObject*, void*)> Body;
		const std::type_info* ParmsType = nullptr;
	};

	struct FContentComponent;
	struct FContentSubobject;
	struct FContentClassData;
}

// Shared by everything reflected: name, parent and properties.
class UStruct
{
public:
	explicit UStruct(FName InName, UStruct* InSuper = nullptr)
		: Name(InName)
		, SuperStruct(InSuper)
	{
		if (InSuper)
		{
			BaseChain = InSuper->BaseChain;
		}
		BaseChain.Add(this);
		Depth = BaseChain.Num() - 1;
		for (int32 Index = 0; Index < BaseChain.Num() && Index < NumNearBases; ++Index)
		{
			NearBases[Index] = BaseChain[Index];
		}
	}
	virtual ~UStruct();

	FName GetFName() const { return Name; }
	FString GetName() const { return Name.ToString(); }
	UStruct* GetSuperStruct() const { return SuperStruct; }
	// As the engine does it, in constant time: a struct's ancestors are fixed at its construction, root first, so
	// a base sits at its own depth in the chain of every struct that derives from it.
	bool IsChildOf(const UStruct* Base) const
	{
		if (!Base)
		{
			return false;
		}
		const int32 BaseDepth = Base->Depth;
		if (BaseDepth < NumNearBases)
		{
			// Null past this struct's own depth, so a deeper base is never matched.
			return NearBases[BaseDepth] == Base;
		}
		return BaseDepth < BaseChain.Num() && BaseChain[BaseDepth] == Base;
	}

	// Own and inherited properties, by name.
	FProperty* FindPropertyByName(FName InName) const;
	const TArray<FProperty*>& GetOwnProperties() const { return Properties; }
	void AddProperty(FProperty* Property);

protected:
	FName Name;
	UStruct* SuperStruct = nullptr;
	TArray<FProperty*> Properties;

private:
	// This struct's ancestors from the root down to itself.
	TArray<const UStruct*> BaseChain;
	// The first of them again, inside the struct: a cast asks the object's class and nothing behind it.
	static constexpr int32 NumNearBases = 12;
	const UStruct* NearBases[NumNearBases] = {};
	int32 Depth = 0;
};

class UFunction : public UStruct
{
public:
	using FNativeInvoke = void (*)(UObject* Context, void* Parms);
	using FDescribe = std::string (*)(const void* Parms);

	UFunction(FName InName, UClass* InOwner, EFunctionFlags InFlags)
		: UStruct(InName)
		, FunctionFlags(InFlags)
		, Owner(InOwner)
		, PlainName(InName.GetPlainNameCString())
	{
	}

	EFunctionFlags FunctionFlags = FUNC_None;
	bool HasAnyFunctionFlags(EFunctionFlags Flags) const { return (FunctionFlags & Flags) != FUNC_None; }
	UClass* GetOwnerClass() const { return Owner; }

	// A BlueprintImplementableEvent: no native body; every call is written to the event log.
	bool IsImplementableEvent() const { return bImplementableEvent; }
	// Headless: the name's text, read once: events raised every frame count or log it on every call.
	const TCHAR* GetPlainNameCString() const { return PlainName; }

	UClass* Owner = nullptr;
	bool bImplementableEvent = false;
	FNativeInvoke Invoke = nullptr;         // native body (for native events: the _Implementation)
	const std::type_info* ParmsType = nullptr;
	FDescribe Describe = nullptr;           // formats the arguments for the event log
	Headless::FScriptFunction Script;       // a content class's own custom event

private:
	// The name table never moves an entry's text, so it stays valid for the process.
	const TCHAR* PlainName = nullptr;
};

class UClass : public UStruct
{
public:
	using FNativeConstructor = UObject* (*)(void* Memory);
	using FClassGetter = UClass* (*)();

	struct FImplementedInterface
	{
		UClass* Class = nullptr;
		void* (*Cast)(UObject*) = nullptr; // null for an interface implemented in script only
	};

	UClass(FName InName, UClass* InSuper, EClassFlags InFlags, uint32 InSize, uint32 InAlignment, FNativeConstructor InConstructor);
	~UClass() override;

	UClass* GetSuperClass() const { return static_cast<UClass*>(SuperStruct); }
	bool IsChildOf(const UClass* Base) const { return UStruct::IsChildOf(Base); }
	template<typename T>
	bool IsChildOf() const { return IsChildOf(T::StaticClass()); }

	EClassFlags ClassFlags = CLASS_None;
	bool HasAnyClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) != CLASS_None; }

	// The class default object, made on first request.
	UObject* GetDefaultObject(bool bCreateIfNeeded = true) const;
	template<typename T>
	T* GetDefaultObject() const { return static_cast<T*>(GetDefaultObject()); }

	bool ImplementsInterface(const UClass* SomeInterface) const;
	void* GetInterfaceAddress(UObject* Object, const UClass* InterfaceClass) const;
	const TArray<FImplementedInterface>& GetInterfaces() const { return Interfaces; }
	void AddInterface(UClass* InterfaceClass, void* (*Cast)(UObject*));

	// Own, inherited and implemented interfaces' functions.
	UFunction* FindFunctionByName(FName InName) const;
	void AddFunction(UFunction* Function);
	const TMap<FName, UFunction*>& GetOwnFunctions() const { return FuncMap; }

	// Headless: the first native class at or above this one; its size and constructor build instances.
	UClass* GetNativeClass() const;
	bool IsNative() const { return !HasAnyClassFlags(CLASS_CompiledFromBlueprint); }
	uint32 GetNativeSize() const { return Size; }
	uint32 GetNativeAlignment() const { return Alignment; }
	FNativeConstructor GetNativeConstructor() const { return Constructor; }

	// Headless: content classes' overrides of reflected functions, looked up through the class chain.
	const Headless::FScriptFunction* FindScriptOverride(FName FunctionName) const;
	// Headless: an override was added somewhere; every class's remembered answers are forgotten.
	static void NoteScriptOverridesChanged();
	// Headless: goes up whenever an override is added or a class goes away, so that an answer of
	// FindScriptOverride remembered elsewhere is good while this has not changed. Never 0.
	static uint32 GetScriptOverridesGeneration() { return ScriptOverridesGeneration; }
	Headless::FContentClassData* GetContentData() const { return ContentData; }
	Headless::FContentClassData* ContentData = nullptr;

	// Headless: the native class whose tick instances of this class run (an actor's Tick or TickActor, a
	// component's TickComponent): the class's own when it declares one, else its parent's. The world's tick pass
	// leaves out the base classes' own ticks, which do nothing but raise the content's ReceiveTick.
	const UClass* GetNativeTickClass() const { return NativeTickClass; }
	void NoteDeclaresNativeTick() { NativeTickClass = this; }

	// Headless: the next number for unique object names of this class.
	int32 NameCounter = 0;
	mutable UObject* ClassDefaultObject = nullptr;

private:
	const Headless::FScriptFunction* LookUpScriptOverride(FName FunctionName) const;
	UFunction* LookUpFunction(FName InName) const;

	// Starts above the classes' own zero, so that a class never passes for having answers before it has any.
	static inline uint32 ScriptOverridesGeneration = 1;
	static inline uint32 FunctionsGeneration = 1;

	uint32 Size = 0;
	uint32 Alignment = 0;
	FNativeConstructor Constructor = nullptr;
	const UClass* NativeTickClass = nullptr;
	TArray<FImplementedInterface> Interfaces;
	TMap<FName, UFunction*> FuncMap;

	// The last few answers of FindScriptOverride on a content class, kept in the class itself: events raised on
	// every frame (ticks) are answered without walking the content classes' tables each time. Valid while no
	// override has been added since (the generation matches).
	struct FScriptOverrideAnswer
	{
		FName FunctionName;
		const Headless::FScriptFunction* Script = nullptr;
	};
	static constexpr int32 NumScriptOverrideAnswers = 4;
	mutable FScriptOverrideAnswer ScriptOverrideAnswers[NumScriptOverrideAnswers];
	mutable uint32 ScriptOverrideAnswersGeneration = 0;
	mutable int32 NextScriptOverrideAnswer = 0;

	// Answers of FindFunctionByName, one place per name by its index: generated event bodies ask for their
	// function by name on every call (a skill's tick each frame), and the walk up the chain costs a map a class.
	// Valid while no function, interface or class has been added or removed anywhere since.
	struct FFunctionAnswer
	{
		FName FunctionName;
		UFunction* Function = nullptr;
	};
	static constexpr uint32 NumFunctionAnswers = 8;
	mutable FFunctionAnswer FunctionAnswers[NumFunctionAnswers];
	mutable uint32 FunctionAnswersGeneration = 0;
};

class UScriptStruct : public UStruct
{
public:
	struct FStructOps
	{
		uint32 Size = 0;
		uint32 Alignment = 0;
		void (*Construct)(void* Memory) = nullptr;
		void (*Copy)(void* Dest, const void* Source) = nullptr;
		void (*Destruct)(void* Memory) = nullptr;
	};

	UScriptStruct(FName InName, UScriptStruct* InSuper, const FStructOps& InOps)
		: UStruct(InName, InSuper)
		, Ops(InOps)
	{
	}

	const FStructOps& GetCppStructOps() const { return Ops; }
	int32 GetStructureSize() const { return int32(Ops.Size); }
	void InitializeStruct(void* Dest) const { Ops.Construct(Dest); }
	void CopyScriptStruct(void* Dest, const void* Source) const { Ops.Copy(Dest, Source); }
	void DestroyStruct(void* Dest) const { Ops.Destruct(Dest); }

private:
	FStructOps Ops;
};

class UEnum
{
public:
	struct FEnumEntry
	{
		FName Name;   // "ETeam::ALLY" for scoped enumerations
		int64 Value = 0;
	};

	UEnum(FName InName, TArray<FEnumEntry> InEntries, bool bInScoped)
		: Name(InName)
		, Entries(MoveTemp(InEntries))
		, bScoped(bInScoped)
	{
	}

	FName GetFName() const { return Name; }
	FString GetName() const { return Name.ToString(); }
	int32 NumEnums() const { return Entries.Num(); }
	FName GetNameByIndex(int32 Index) const;
	int64 GetValueByIndex(int32 Index) const;
	FName GetNameByValue(int64 Value) const;
	// The enumerator's name without the "ETeam::" scope, as the engine's GetNameStringByValue.
	FString GetNameStringByValue(int64 Value) const;
	FString GetNameStringByIndex(int32 Index) const;
	int64 GetValueByNameString(const FString& InName) const;
	int32 GetIndexByValue(int64 Value) const;
	bool IsValidEnumValue(int64 Value) const { return GetIndexByValue(Value) != INDEX_NONE; }

	// "ETeam::ALLY"
	template<typename TEnum>
	static FString GetValueAsString(TEnum Value)
	{
		UEnum* Enum = StaticEnum<TEnum>();
		FString Short = Enum->GetNameStringByValue(int64(Value));
		return Enum->bScoped ? Enum->GetName() + TEXT("::") + Short : Short;
	}
	template<typename TEnum>
	static FName GetValueAsName(TEnum Value) { return FName(*GetValueAsString(Value)); }

private:
	FName Name;
	TArray<FEnumEntry> Entries;
	bool bScoped = true;
};

template<typename T>
struct TBaseStructure;
