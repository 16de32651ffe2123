/*
 * Gives objects their identity, their path, their subobjects and their event dispatch.
 * ConstructObject fills a pending record just before it runs a native constructor, and the base
 * constructor here takes class, outer, name, flags and index from it. Events then go through
 * ProcessEvent, which records them if logging is on and runs either a script override found
 * through the object's class or the function's native body.
 */
#include "UObject/Object.h"

#include "Headless/EventLog.h"
#include "Headless/Fatal.h"
#include "Headless/ObjectRegistryPrivate.h"
#include "UObject/Class.h"
#include "UObject/Interface.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

UObject::UObject()
{
	// The base constructor runs before any derived member or constructor body, so the record is
	// used up before those can create subobjects, which refill the same record.
	Headless::Private::FPendingConstruction& Pending = Headless::Private::GetPendingConstruction();
	// An object made without ConstructObject finds no active record and keeps its default
	// identity.
	if (!Pending.bActive)
	{
		return;
	}
	ClassPrivate = Pending.Class;
	OuterPrivate = Pending.Outer;
	NamePrivate = Pending.Name;
	ObjectFlags = Pending.Flags;
	InternalIndex = Pending.Index;
	// Marks the record as used, so that another UObject constructed directly afterwards does not
	// take over this identity.
	Pending.bActive = false;
}

UObject::~UObject() = default;

UClass* UObject::StaticClass()
{
	// The class is made on the first call and registers itself in its constructor. The lambda
	// captures nothing, so the plus turns it into the plain function pointer that UClass stores.
	static UClass* Class = new UClass(FName(TEXT("Object")), nullptr, CLASS_Native, uint32(sizeof(UObject)), uint32(alignof(UObject)),
		+[](void* Memory) -> UObject* { return new (Memory) UObject; });
	return Class;
}

FString UObject::GetPathName() const
{
	if (!OuterPrivate)
	{
		return GetName();
	}
	// Outers come first: an object Foo_0 in the transient package gives /Engine/Transient.Foo_0.
	return OuterPrivate->GetPathName() + TEXT(".") + GetName();
}

void* UObject::GetInterfaceAddress(const UClass* InterfaceClass) const
{
	return ClassPrivate ? ClassPrivate->GetInterfaceAddress(const_cast<UObject*>(this), InterfaceClass) : nullptr;
}

UWorld* UObject::GetWorld() const
{
	// Only the world answers for itself; everything else asks its outer.
	return OuterPrivate ? OuterPrivate->GetWorld() : nullptr;
}

void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
	if (!Function)
	{
		return;
	}
	// Counting takes precedence over text: while events are being counted, no line is built for
	// them.
	if (Function->IsImplementableEvent() && Headless::FEventLog::Get().CountsBlueprintEvents())
	{
		Headless::FEventLog::Get().CountBlueprintEvent(Function->GetPlainNameCString());
	}
	else if (Function->IsImplementableEvent() && Headless::FEventLog::Get().IsActive())
	{
		// Appended into one string: per-frame events (skill ticks) come here on every frame.
		std::string Text = "BP ";
		Text += NamePrivate.GetPlainNameCString();
		Text += '.';
		Text += Function->GetPlainNameCString();
		Text += Function->Describe ? Function->Describe(Parms) : std::string("()");
		Headless::FEventLog::Get().Add(Headless::EEventKind::BlueprintEvent, MoveTemp(Text));
	}
	// A script override replaces the native body: after it has run, Invoke is not called.
	if (const Headless::FScriptFunction* Script = ClassPrivate ? ClassPrivate->FindScriptOverride(Function->GetFName()) : nullptr)
	{
		// Body receives Parms as an untyped pointer, so a differing layout would be misread. The
		// check is possible only when both sides recorded their type.
		if (Function->ParmsType && Script->ParmsType && *Function->ParmsType != *Script->ParmsType)
		{
			Headless::FatalError(*FString::Printf(TEXT("Content override %s.%s does not take the function's parameters"),
				*ClassPrivate->GetName(), *Function->GetName()));
		}
		Script->Body(this, Parms);
		return;
	}
	if (Function->Invoke)
	{
		Function->Invoke(this, Parms);
	}
}

UFunction* UObject::FindFunction(FName InName) const
{
	return ClassPrivate ? ClassPrivate->FindFunctionByName(InName) : nullptr;
}

UFunction* UObject::FindFunctionChecked(FName InName) const
{
	UFunction* Function = FindFunction(InName);
	if (!Function)
	{
		Headless::FatalError(*FString::Printf(TEXT("Failed to find function %s in %s"), *InName.ToString(), *GetPathName()));
	}
	return Function;
}

UObject* UObject::CreateDefaultSubobject(FName SubobjectName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient)
{
	// The class to create wins over the declared return type, which is only the fallback.
	UClass* ClassToCreate = ClassToCreateByDefault ? ClassToCreateByDefault : ReturnType;
	if (!ClassToCreate || ClassToCreate->HasAnyClassFlags(CLASS_Abstract))
	{
		// An optional subobject without a usable class is not an error, and the caller gets null.
		if (bIsRequired)
		{
			Headless::FatalError(*FString::Printf(TEXT("Default sub-object %s of %s has no class it can make"), *SubobjectName.ToString(), *GetName()));
		}
		return nullptr;
	}
	EObjectFlags Flags = RF_DefaultSubObject;
	if (bIsTransient)
	{
		Flags |= RF_Transient;
	}
	// Subobjects of a template are marked as archetypes too.
	if (IsTemplate())
	{
		Flags |= RF_ArchetypeObject;
	}
	FStaticConstructObjectParameters Params(ClassToCreate);
	Params.Outer = this;
	Params.Name = SubobjectName;
	Params.SetFlags = Flags;
	UObject* Subobject = StaticConstructObject_Internal(Params);
	// Added only once construction has finished, so the outer is told of a complete object.
	FObjectConstruction::AddSubobject(this, Subobject);
	return Subobject;
}

UObject* UObject::GetDefaultSubobjectByName(FName ToFind) const
{
	// Looks only at direct subobjects, not at subobjects of subobjects.
	for (UObject* Subobject : Subobjects)
	{
		if (Subobject->GetFName() == ToFind)
		{
			return Subobject;
		}
	}
	return nullptr;
}

void UObject::GetDefaultSubobjects(TArray<UObject*>& OutSubobjects) const
{
	// Replaces whatever the caller's array held.
	OutSubobjects = Subobjects;
}

UClass* UInterface::StaticClass()
{
	// Abstract and without a constructor, so ConstructObject refuses to make one. The class serves
	// as a type to compare against.
	static UClass* Class = new UClass(FName(TEXT("Interface")), UObject::StaticClass(), CLASS_Native | CLASS_Interface | CLASS_Abstract,
		uint32(sizeof(UInterface)), uint32(alignof(UInterface)), nullptr);
	return Class;
}

UClass* UPackage::StaticClass()
{
	static UClass* Class = new UClass(FName(TEXT("Package")), UObject::StaticClass(), CLASS_Native, uint32(sizeof(UPackage)), uint32(alignof(UPackage)),
		+[](void* Memory) -> UObject* { return new (Memory) UPackage; });
	return Class;
}
