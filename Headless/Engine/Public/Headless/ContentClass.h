// Headless-only: content (Blueprint) classes built in code. A content class is a UClass made at run time from a
// native parent, with a name ending in "_C", defaults that run after the native constructor (as class defaults
// edited in a Blueprint), overrides of reflected events by name, its own custom events, named components,
// instanced sub-objects copied per instance, and interfaces implemented in script only.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "Templates/SubclassOf.h"
#include "Headless/Reflection.h"
#include <functional>

class UWidgetTree;

namespace Headless
{
	struct FContentComponent
	{
		FName Name;
		UClass* Class = nullptr;
		FName AttachParent;
		std::function<void(UObject*)> Init;
	};

	struct FContentSubobject
	{
		FName Property;
		UClass* Class = nullptr;
		std::function<void(UObject*)> Init;
	};

	struct FContentClassData
	{
		TMap<FName, FScriptFunction> Overrides;
		TArray<std::function<void(UObject*)>> Defaults;
		TArray<FContentComponent> Components;
		TArray<FContentSubobject> Subobjects;
		// A user widget's layout, built into each instance's tree at CreateWidget.
		std::function<void(UWidgetTree*)> WidgetLayout;
	};

	// "BP_Attacker" under a native or content parent becomes the class "BP_Attacker_C".
	UClass* NewContentClass(UClass* Parent, const FString& Name);

	// Adds a script implementation of a reflected function, or a custom event when the class has no function of
	// that name (so delegates can bind it by name).
	void AddScriptFunction(UClass* ContentClass, FName FunctionName, FScriptFunction Function, UFunction::FDescribe Describe);

	// What a content class adds to a freshly constructed instance: components, instanced sub-objects, then
	// defaults, from the top-most content class down.
	void ApplyContentClass(UObject* Object);

	// The layout (designer tree) of a content class of a user widget: Build runs on each new instance's widget
	// tree at CreateWidget, before named widgets are bound, and sets RootWidget and what lies below it:
	//   Headless::SetWidgetLayout(InventoryClass, [](UWidgetTree* Tree)
	//   {
	//       UCanvasPanel* Root = Tree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), TEXT("Root"));
	//       Tree->RootWidget = Root;
	//       Root->AddChildToCanvas(Tree->ConstructWidget<UWrapBox>(UWrapBox::StaticClass(), TEXT("ItemsBox")));
	//   });
	// A content child without a layout of its own uses its nearest content parent's.
	void SetWidgetLayout(UClass* ContentWidgetClass, std::function<void(UWidgetTree*)> Build);

	// Attaches a content component to the named scene component of its owner (or to the owner's root).
	void AttachContentComponent(UObject* Owner, UObject* Component, FName AttachParent);

	// Sets a reflected property by name; false (and a log line) when the name or type does not match.
	bool SetObjectProperty(UObject* Object, FName PropertyName, UObject* Value);
	// A T* member and a TObjectPtr<T> member are the same object property, as in the engine, and hold the same
	// single pointer: a lookup by either type finds both (arrays of them likewise).
	template<typename T>
	struct TObjectHandleTwin
	{
		using Type = void;
	};
	template<typename T>
	struct TObjectHandleTwin<T*>
	{
		using Type = TObjectPtr<T>;
	};
	template<typename T>
	struct TObjectHandleTwin<TObjectPtr<T>>
	{
		using Type = T*;
	};
	template<typename T>
	struct TObjectHandleTwin<TArray<T*>>
	{
		using Type = TArray<TObjectPtr<T>>;
	};
	template<typename T>
	struct TObjectHandleTwin<TArray<TObjectPtr<T>>>
	{
		using Type = TArray<T*>;
	};

	template<typename T>
	T* FindPropertyValue(UObject* Object, FName PropertyName)
	{
		FProperty* Property = Object ? Object->GetClass()->FindPropertyByName(PropertyName) : nullptr;
		if (!Property)
		{
			return nullptr;
		}
		if (T* Value = Property->ContainerPtrToValuePtr<T>(Object))
		{
			return Value;
		}
		using FTwin = typename TObjectHandleTwin<T>::Type;
		if constexpr (!std::is_void_v<FTwin>)
		{
			static_assert(sizeof(FTwin) == sizeof(T), "an object handle holds one pointer");
			return reinterpret_cast<T*>(Property->ContainerPtrToValuePtr<FTwin>(Object));
		}
		return nullptr;
	}
	template<typename T>
	bool SetPropertyValue(UObject* Object, FName PropertyName, const T& Value)
	{
		T* Slot = FindPropertyValue<T>(Object, PropertyName);
		if (!Slot)
		{
			return false;
		}
		*Slot = Value;
		return true;
	}

	template<typename T>
	class TContentClass
	{
	public:
		explicit TContentClass(const TCHAR* Name, UClass* Parent = T::StaticClass())
			: Class(NewContentClass(Parent, Name))
		{
		}

		UClass* Get() const { return Class; }
		operator UClass*() const { return Class; }
		operator TSubclassOf<T>() const { return TSubclassOf<T>(Class); }

		// Body takes the object first, then the function's parameters, and returns its result.
		template<typename TLambda>
		TContentClass& Override(const TCHAR* FunctionName, TLambda&& Body)
		{
			using FTraits = TLambdaTraits<std::decay_t<TLambda>>;
			using FSelf = typename FTraits::FSelf;
			FScriptFunction Function;
			Function.ParmsType = &typeid(typename FTraits::FParms);
			Function.Body = [Body = std::forward<TLambda>(Body)](UObject* Object, void* RawParms) mutable
			{
				auto& Parms = *static_cast<typename FTraits::FParms*>(RawParms);
				FSelf Self = static_cast<FSelf>(Object);
				FTraits::Apply([&Body, Self](auto&... Args) -> decltype(auto) { return Body(Self, Args...); }, Parms);
			};
			AddScriptFunction(Class, FName(FunctionName), MoveTemp(Function), &FTraits::Describe);
			return *this;
		}

		TContentClass& Defaults(std::function<void(T*)> Fn)
		{
			Class->GetContentData()->Defaults.Add([Fn = MoveTemp(Fn)](UObject* Object) { Fn(static_cast<T*>(Object)); });
			return *this;
		}

		template<typename TComponent>
		TContentClass& Component(const TCHAR* Name, std::function<void(TComponent*)> Init = {}, const TCHAR* AttachTo = nullptr, UClass* ComponentClass = nullptr)
		{
			FContentComponent Entry;
			Entry.Name = FName(Name);
			Entry.Class = ComponentClass ? ComponentClass : TComponent::StaticClass();
			Entry.AttachParent = AttachTo ? FName(AttachTo) : FName();
			if (Init)
			{
				Entry.Init = [Init = MoveTemp(Init)](UObject* Object) { Init(static_cast<TComponent*>(Object)); };
			}
			Class->GetContentData()->Components.Add(MoveTemp(Entry));
			return *this;
		}

		template<typename TSubobject>
		TContentClass& Instanced(const TCHAR* PropertyName, UClass* SubobjectClass, std::function<void(TSubobject*)> Init = {})
		{
			FContentSubobject Entry;
			Entry.Property = FName(PropertyName);
			Entry.Class = SubobjectClass;
			if (Init)
			{
				Entry.Init = [Init = MoveTemp(Init)](UObject* Object) { Init(static_cast<TSubobject*>(Object)); };
			}
			Class->GetContentData()->Subobjects.Add(MoveTemp(Entry));
			return *this;
		}

		// The user widget's layout; see SetWidgetLayout.
		TContentClass& Layout(std::function<void(UWidgetTree*)> Build)
		{
			SetWidgetLayout(Class, MoveTemp(Build));
			return *this;
		}

		// An interface implemented in script only: no native interface pointer.
		TContentClass& Implements(UClass* InterfaceClass)
		{
			Class->AddInterface(InterfaceClass, nullptr);
			return *this;
		}

	private:
		UClass* Class;
	};
}
