// Included first by every .gen.cpp that the header tool writes: the builders that register reflected classes,
// structures and enumerations. Headless-only.
#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/Interface.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/ScriptInterface.h"
#include "UObject/ObjectPtr.h"
#include "Templates/SubclassOf.h"
#include "Headless/Reflection.h"
#include <initializer_list>
#include <new>
#include <utility>
#include <type_traits>
#include <typeindex>

namespace Headless
{
	// Registers a class getter so lookups by name can find classes that were never asked for.
	struct FAutoRegisterClass
	{
		FAutoRegisterClass(UClass* (*Getter)(), const TCHAR* Name);
	};
	struct FAutoRegisterEnum
	{
		FAutoRegisterEnum(UEnum* (*Getter)());
	};
	void RegisterEnumType(const std::type_info& Type, UEnum* Enum);

	template<typename T>
	struct TObjectPropertyTraits
	{
		static constexpr EPropertyKind Kind = EPropertyKind::Value;
	};
	template<typename T>
	struct TObjectPropertyTraits<T*>
	{
		static constexpr EPropertyKind Kind = std::is_same_v<std::remove_const_t<T>, UClass> ? EPropertyKind::Class : EPropertyKind::Object;
		using FObject = std::remove_const_t<T>;
	};
	template<typename T>
	struct TObjectPropertyTraits<TObjectPtr<T>>
	{
		static constexpr EPropertyKind Kind = EPropertyKind::Object;
		using FObject = T;
	};
	template<typename T, typename A>
	struct TObjectPropertyTraits<TArray<T*, A>>
	{
		static constexpr EPropertyKind Kind = EPropertyKind::ObjectArray;
		using FObject = T;
	};
	template<typename T, typename A>
	struct TObjectPropertyTraits<TArray<TObjectPtr<T>, A>>
	{
		static constexpr EPropertyKind Kind = EPropertyKind::ObjectArray;
		using FObject = T;
	};
	template<typename T>
	struct TObjectPropertyTraits<TSubclassOf<T>>
	{
		static constexpr EPropertyKind Kind = EPropertyKind::Class;
		using FObject = T;
	};
	template<typename T>
	struct TObjectPropertyTraits<TScriptInterface<T>>
	{
		static constexpr EPropertyKind Kind = EPropertyKind::Interface;
	};

	template<typename TMember>
	struct TMemberPointerTraits;
	template<typename TClass, typename TValue>
	struct TMemberPointerTraits<TValue TClass::*>
	{
		using FClass = TClass;
		using FValue = TValue;
	};

	// The reflected class of TObject. Declared only: the .gen.cpp of TObject's own header defines it, so that a
	// property can point at a class its header merely forward-declares (as engine headers do), where
	// TObject::StaticClass() would not compile. The hand-written classes are defined here.
	template<typename TObject>
	UClass* StaticClassOf();
	template<>
	inline UClass* StaticClassOf<UClass>()
	{
		return nullptr;
	}
	template<>
	inline UClass* StaticClassOf<UObject>()
	{
		return UObject::StaticClass();
	}
	template<>
	inline UClass* StaticClassOf<UInterface>()
	{
		return UInterface::StaticClass();
	}
	template<>
	inline UClass* StaticClassOf<UPackage>()
	{
		return UPackage::StaticClass();
	}

	// Fills a property descriptor from a member pointer; Container is what the descriptor's Address takes.
	template<auto Member, typename TContainer>
	FProperty* MakeMemberProperty(const TCHAR* Name, EPropertyFlags Flags)
	{
		using FTraits = TMemberPointerTraits<decltype(Member)>;
		using FClass = typename FTraits::FClass;
		using FValue = typename FTraits::FValue;
		FProperty* Property = new FProperty();
		Property->Name = FName(Name);
		Property->PropertyFlags = Flags;
		Property->CppType = &typeid(FValue);
		Property->Kind = TObjectPropertyTraits<FValue>::Kind;
		Property->Address = +[](void* Container) -> void*
		{
			if constexpr (std::is_same_v<TContainer, UObject>)
			{
				return &(static_cast<FClass*>(static_cast<UObject*>(Container))->*Member);
			}
			else
			{
				return &(static_cast<FClass*>(Container)->*Member);
			}
		};
		if constexpr (TObjectPropertyTraits<FValue>::Kind != EPropertyKind::Value && TObjectPropertyTraits<FValue>::Kind != EPropertyKind::Interface)
		{
			Property->PropertyClass = &StaticClassOf<typename TObjectPropertyTraits<FValue>::FObject>;
		}
		return Property;
	}

	FProperty* MakeBitfieldProperty(const TCHAR* Name, EPropertyFlags Flags, FProperty::FGetBoolFn Get, FProperty::FSetBoolFn Set);

	// A property's meta = (...) entries as the header tool writes them: key, then value.
	using FMetaDataList = std::initializer_list<std::pair<const TCHAR*, const TCHAR*>>;

	inline FProperty* WithMetaData(FProperty* Property, FMetaDataList MetaData)
	{
		for (const std::pair<const TCHAR*, const TCHAR*>& Entry : MetaData)
		{
			Property->MetaData.Add(FName(Entry.first), FString(Entry.second));
		}
		return Property;
	}

	// Friend of every reflected type: reads what a class declares where the registration alone could not.
	struct FGeneratedAccess
	{
		// Whether T itself declares the tick the world's frame runs for it: an actor's Tick or TickActor, a
		// component's TickComponent. The pointer to an inherited member names the class that declares it, so
		// only T's own declaration yields a pointer to a member of T.
		template<typename T>
		static constexpr bool DeclaresNativeTick()
		{
			return DeclaresOwn<T>(&OwnerOfTick<T>) || DeclaresOwn<T>(&OwnerOfTickActor<T>) || DeclaresOwn<T>(&OwnerOfTickComponent<T>);
		}

	private:
		template<typename TOwner>
		static TOwner* OwnerOf(void (TOwner::*)(float));
		template<typename TOwner>
		static TOwner* OwnerOf(void (TOwner::*)(float, ELevelTick, FActorTickFunction&));
		template<typename TOwner>
		static TOwner* OwnerOf(void (TOwner::*)(float, ELevelTick, FActorComponentTickFunction*));

		// Each yields the declaring class as a null pointer of its type, or void when T has no such member (or an
		// ambiguous one).
		template<typename T>
		static auto OwnerOfTick()
		{
			if constexpr (requires { OwnerOf(&T::Tick); })
			{
				return decltype(OwnerOf(&T::Tick))(nullptr);
			}
		}
		template<typename T>
		static auto OwnerOfTickActor()
		{
			if constexpr (requires { OwnerOf(&T::TickActor); })
			{
				return decltype(OwnerOf(&T::TickActor))(nullptr);
			}
		}
		template<typename T>
		static auto OwnerOfTickComponent()
		{
			if constexpr (requires { OwnerOf(&T::TickComponent); })
			{
				return decltype(OwnerOf(&T::TickComponent))(nullptr);
			}
		}
		template<typename T, typename TResult>
		static constexpr bool DeclaresOwn(TResult (*)())
		{
			return std::is_same_v<TResult, T*>;
		}
	};

	class FClassBuilder
	{
	public:
		explicit FClassBuilder(UClass* InClass)
			: Class(InClass)
		{
		}

		UClass* GetClass() const { return Class; }

		template<typename TInterface, typename TClass>
		void Interface()
		{
			Class->AddInterface(TInterface::UClassType::StaticClass(), +[](UObject* Object) -> void*
			{
				return static_cast<TInterface*>(static_cast<TClass*>(Object));
			});
		}

		// A plain reflected function.
		// (The template parameter cannot share the member's name.)
		template<auto NativeFunction>
		void Function(const TCHAR* Name, EFunctionFlags Flags)
		{
			UFunction* Descriptor = MakeFunction<decltype(NativeFunction)>(Name, Flags | FUNC_Native);
			Descriptor->Invoke = &TInvoker<NativeFunction>::Call;
		}

		// A BlueprintImplementableEvent: no native body.
		template<auto Function>
		void Event(const TCHAR* Name, EFunctionFlags Flags)
		{
			UFunction* Descriptor = MakeFunction<decltype(Function)>(Name, Flags | FUNC_Event | FUNC_BlueprintEvent);
			Descriptor->bImplementableEvent = true;
		}

		// A BlueprintNativeEvent: the native body is its _Implementation.
		template<auto Function, auto Implementation>
		void NativeEvent(const TCHAR* Name, EFunctionFlags Flags)
		{
			UFunction* Descriptor = MakeFunction<decltype(Function)>(Name, Flags | FUNC_Native | FUNC_Event | FUNC_BlueprintEvent);
			Descriptor->Invoke = &TInvoker<Implementation>::Call;
		}

		// A native event of an interface, registered on the interface's reflected class.
		template<typename TUInterface, auto Function, auto Implementation>
		void InterfaceEvent(const TCHAR* Name, EFunctionFlags Flags)
		{
			UFunction* Descriptor = MakeFunction<decltype(Function)>(Name, Flags | FUNC_Native | FUNC_Event | FUNC_BlueprintEvent);
			Descriptor->Invoke = &TInterfaceInvoker<TUInterface, Implementation>::Call;
		}

		// An implementable event of an interface (no native body).
		template<auto Function>
		void InterfaceImplementableEvent(const TCHAR* Name, EFunctionFlags Flags)
		{
			Event<Function>(Name, Flags);
		}

		template<auto Member>
		void Property(const TCHAR* Name, EPropertyFlags Flags, FMetaDataList MetaData = {})
		{
			Class->AddProperty(WithMetaData(MakeMemberProperty<Member, UObject>(Name, Flags), MetaData));
		}

		void BoolBitfield(const TCHAR* Name, EPropertyFlags Flags, FProperty::FGetBoolFn Get, FProperty::FSetBoolFn Set)
		{
			Class->AddProperty(MakeBitfieldProperty(Name, Flags, Get, Set));
		}

		void BoolBitfield(const TCHAR* Name, EPropertyFlags Flags, FMetaDataList MetaData, FProperty::FGetBoolFn Get, FProperty::FSetBoolFn Set)
		{
			Class->AddProperty(WithMetaData(MakeBitfieldProperty(Name, Flags, Get, Set), MetaData));
		}

		// Makes the class of T: name without prefix, parent T::Super, size and constructor of T.
		template<typename T>
		static UClass* Build(const TCHAR* Name, EClassFlags Flags, void (*Register)(FClassBuilder&))
		{
			UClass* Parent = nullptr;
			if constexpr (!std::is_same_v<T, UObject>)
			{
				Parent = T::Super::StaticClass();
			}
			UClass::FNativeConstructor Constructor = nullptr;
			if constexpr (!std::is_abstract_v<T>)
			{
				Constructor = +[](void* Memory) -> UObject*
				{
					if constexpr (std::is_constructible_v<T, const FObjectInitializer&>)
					{
						return new (Memory) T(FObjectInitializer::Get());
					}
					else
					{
						return new (Memory) T;
					}
				};
			}
			UClass* NewClass = new UClass(FName(Name), Parent, Flags | CLASS_Native, uint32(sizeof(T)), uint32(alignof(T)), Constructor);
			if constexpr (FGeneratedAccess::DeclaresNativeTick<T>())
			{
				NewClass->NoteDeclaresNativeTick();
			}
			FClassBuilder Builder(NewClass);
			Register(Builder);
			return NewClass;
		}

	private:
		template<typename TSignature>
		UFunction* MakeFunction(const TCHAR* Name, EFunctionFlags Flags)
		{
			using FTraits = TFunctionTraits<TSignature>;
			UFunction* Descriptor = new UFunction(FName(Name), Class, Flags);
			Descriptor->ParmsType = &typeid(typename FTraits::FParms);
			Descriptor->Describe = &FTraits::Describe;
			Class->AddFunction(Descriptor);
			return Descriptor;
		}

		UClass* Class;
	};

	class FStructBuilder
	{
	public:
		explicit FStructBuilder(UScriptStruct* InStruct)
			: Struct(InStruct)
		{
		}

		template<auto Member>
		void Property(const TCHAR* Name, EPropertyFlags Flags, FMetaDataList MetaData = {})
		{
			Struct->AddProperty(WithMetaData(MakeMemberProperty<Member, void>(Name, Flags), MetaData));
		}

		void BoolBitfield(const TCHAR* Name, EPropertyFlags Flags, FProperty::FGetBoolFn Get, FProperty::FSetBoolFn Set)
		{
			Struct->AddProperty(MakeBitfieldProperty(Name, Flags, Get, Set));
		}

		void BoolBitfield(const TCHAR* Name, EPropertyFlags Flags, FMetaDataList MetaData, FProperty::FGetBoolFn Get, FProperty::FSetBoolFn Set)
		{
			Struct->AddProperty(WithMetaData(MakeBitfieldProperty(Name, Flags, Get, Set), MetaData));
		}

		// Makes the structure of T; TSuper is void for a root structure.
		template<typename T, typename TSuper>
		static UScriptStruct* Build(const TCHAR* Name, void (*Register)(FStructBuilder&))
		{
			UScriptStruct* Parent = nullptr;
			if constexpr (!std::is_void_v<TSuper>)
			{
				Parent = TSuper::StaticStruct();
			}
			UScriptStruct::FStructOps Ops;
			Ops.Size = uint32(sizeof(T));
			Ops.Alignment = uint32(alignof(T));
			Ops.Construct = +[](void* Memory) { new (Memory) T(); };
			Ops.Copy = +[](void* Dest, const void* Source) { *static_cast<T*>(Dest) = *static_cast<const T*>(Source); };
			Ops.Destruct = +[](void* Memory) { static_cast<T*>(Memory)->~T(); };
			UScriptStruct* NewStruct = new UScriptStruct(FName(Name), Parent, Ops);
			FStructBuilder Builder(NewStruct);
			Register(Builder);
			return NewStruct;
		}

	private:
		UScriptStruct* Struct;
	};

	template<typename TEnum>
	UEnum* BuildEnum(const TCHAR* Name, std::initializer_list<UEnum::FEnumEntry> Entries, bool bScoped)
	{
		TArray<UEnum::FEnumEntry> EntryArray;
		for (const UEnum::FEnumEntry& Entry : Entries)
		{
			EntryArray.Add(Entry);
		}
		UEnum* Enum = new UEnum(FName(Name), MoveTemp(EntryArray), bScoped);
		RegisterEnumType(typeid(TEnum), Enum);
		return Enum;
	}
}
