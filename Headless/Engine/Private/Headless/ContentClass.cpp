/*
 * Builds classes at run time over native ones, as Blueprints do, and fills objects of them.
 * NewContentClass makes a class with empty content data, AddScriptFunction and SetWidgetLayout add
 * to that data, and ApplyContentClass replays its components, subobjects and defaults on an
 * object. The data is read at the time of applying, so what is added later reaches only objects it
 * is applied to afterwards.
 */
#include "Headless/ContentClass.h"

#include "Headless/Fatal.h"
#include "Headless/ObjectRegistryPrivate.h"
#include "Logging/LogMacros.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	// Top-most content class first, so a child's additions and defaults land on top of its parent's.
	TArray<UClass*> GetContentChain(UClass* Class)
	{
		TArray<UClass*> Chain;
		// Stops at the first native class, so a native class gives an empty chain and
		// ApplyContentClass does nothing. For Child_C over Base_C over a native actor the chain is
		// Base_C, Child_C.
		for (UClass* It = Class; It && !It->IsNative(); It = It->GetSuperClass())
		{
			Chain.Insert(It, 0);
		}
		return Chain;
	}

	void AddComponents(UObject* Object, const Headless::FContentClassData& Data)
	{
		for (const Headless::FContentComponent& Entry : Data.Components)
		{
			FStaticConstructObjectParameters Params(Entry.Class);
			Params.Outer = Object;
			Params.Name = Entry.Name;
			UObject* Component = StaticConstructObject_Internal(Params);
			Headless::Private::AddContentSubobject(Object, Component);
			// A named parent is looked up on the owner, so it must exist by now: made natively, by
			// a parent content class or by an earlier entry. Init runs after this and sees the
			// component attached.
			Headless::AttachContentComponent(Object, Component, Entry.AttachParent);
			if (Entry.Init)
			{
				Entry.Init(Component);
			}
		}
	}

	void AddSubobjects(UObject* Object, const Headless::FContentClassData& Data)
	{
		for (const Headless::FContentSubobject& Entry : Data.Subobjects)
		{
			FStaticConstructObjectParameters Params(Entry.Class);
			Params.Outer = Object;
			UObject* Subobject = StaticConstructObject_Internal(Params);
			// When the property is missing or cannot hold the subobject, SetObjectProperty logs
			// why and Init is skipped.
			if (!Headless::SetObjectProperty(Object, Entry.Property, Subobject))
			{
				continue;
			}
			if (Entry.Init)
			{
				Entry.Init(Subobject);
			}
		}
	}
}

namespace Headless
{
	UClass* NewContentClass(UClass* Parent, const FString& Name)
	{
		check(Parent);
		// The native ancestor gives size, alignment and constructor, so an instance has the native
		// C++ layout and content adds no members to it.
		UClass* NativeParent = Parent->GetNativeClass();
		FString ClassName = Name.EndsWith(TEXT("_C")) ? Name : Name + TEXT("_C");
		// A content class is never abstract, even over an abstract native parent (as a Blueprint of one).
		UClass* Class = new UClass(FName(*ClassName), Parent, CLASS_CompiledFromBlueprint, NativeParent->GetNativeSize(),
			NativeParent->GetNativeAlignment(), NativeParent->GetNativeConstructor());
		// Needed on every content class: ApplyContentClass reads it through the whole chain
		// without a null test.
		Class->ContentData = new FContentClassData();
		Private::RegisterContentClass(Class);
		return Class;
	}

	void AddScriptFunction(UClass* ContentClass, FName FunctionName, FScriptFunction Function, UFunction::FDescribe Describe)
	{
		check(ContentClass && ContentClass->GetContentData());
		// A name known to the parent chain or to this class gets no new UFunction, only the
		// override below.
		if (!ContentClass->GetSuperClass()->FindFunctionByName(FunctionName) && !ContentClass->GetOwnFunctions().Contains(FunctionName))
		{
			// A custom event: findable by name, so delegates and timers can bind it.
			UFunction* CustomEvent = new UFunction(FunctionName, ContentClass, FUNC_BlueprintEvent | FUNC_BlueprintCallable);
			CustomEvent->ParmsType = Function.ParmsType;
			CustomEvent->Describe = Describe;
			CustomEvent->Script = Function;
			ContentClass->AddFunction(CustomEvent);
		}
		// Moved only now, since a custom event has taken its copy of Function above.
		ContentClass->GetContentData()->Overrides.Add(FunctionName, MoveTemp(Function));
		UClass::NoteScriptOverridesChanged();
	}

	void ApplyContentClass(UObject* Object)
	{
		// One pass over the whole chain for each kind, not one pass for each class: even a
		// parent's defaults find the child's components and subobjects in place, and the child's
		// defaults run last and win.
		TArray<UClass*> Chain = GetContentChain(Object->GetClass());
		for (UClass* Class : Chain)
		{
			AddComponents(Object, *Class->GetContentData());
		}
		for (UClass* Class : Chain)
		{
			AddSubobjects(Object, *Class->GetContentData());
		}
		for (UClass* Class : Chain)
		{
			for (const std::function<void(UObject*)>& Defaults : Class->GetContentData()->Defaults)
			{
				Defaults(Object);
			}
		}
	}

	void SetWidgetLayout(UClass* ContentWidgetClass, std::function<void(UWidgetTree*)> Build)
	{
		// Only content classes carry layouts; native user widgets build theirs in code.
		check(ContentWidgetClass && ContentWidgetClass->GetContentData());
		ContentWidgetClass->GetContentData()->WidgetLayout = MoveTemp(Build);
	}

	bool SetObjectProperty(UObject* Object, FName PropertyName, UObject* Value)
	{
		// A null Object ends in the first warning, so past that test Object is known to be set.
		// Value may be null.
		FProperty* Property = Object ? Object->GetClass()->FindPropertyByName(PropertyName) : nullptr;
		if (!Property)
		{
			UE_LOG(LogTemp, Warning, TEXT("%s has no property %s"), Object ? *Object->GetName() : TEXT("None"), *PropertyName.ToString());
			return false;
		}
		if (!Property->SetObjectValue(Object, Value))
		{
			UE_LOG(LogTemp, Warning, TEXT("%s.%s cannot hold %s"), *Object->GetName(), *PropertyName.ToString(), Value ? *Value->GetName() : TEXT("None"));
			return false;
		}
		return true;
	}
}
