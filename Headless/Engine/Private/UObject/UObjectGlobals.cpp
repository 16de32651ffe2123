/*
 * Creates, records and tears down objects and keeps the list of classes. Creation requests meet in
 * ConstructObject, which picks memory, hands the identity over through the pending record, runs
 * the native constructor, records the object and then applies content data. World objects live in
 * an arena until DestroyAllObjects, while process objects have their own memory and are left alone
 * by it. Class getters are queued at start-up and run when classes are first asked for, which is
 * why searches resolve the queue first.
 */
#include "UObject/UObjectGlobals.h"

#include "Headless/ContentClass.h"
#include "Headless/Fatal.h"
#include "Headless/ObjectRegistry.h"
#include "Headless/ObjectRegistryPrivate.h"
#include "UObject/Class.h"
#include "UObject/GeneratedCppIncludes.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include <algorithm>
#include <cstring>
#include <new>
#include <unordered_map>
#include <vector>

namespace
{
	struct FObjectRecord
	{
		UObject* Object = nullptr;
	};

	// Objects are never freed before tear-down, so they are carved out of large blocks in creation order: an
	// actor and its components sit side by side, which keeps a frame over thousands of them cache-friendly.
	class FObjectArena
	{
	public:
		// Alignment must be a power of two for the masks to work, and at most 64, because offsets
		// are aligned only relative to the start of the block.
		void* Allocate(size_t Size, size_t Alignment)
		{
			// With Size 100, Alignment 16 and Used 40, Size becomes 112 and Offset 48, and Used
			// ends at 160.
			Size = (Size + Alignment - 1) & ~(Alignment - 1);
			size_t Offset = (Used + Alignment - 1) & ~(Alignment - 1);
			// Only the newest block is ever filled. What is left of the previous one stays unused
			// until Reset.
			if (Blocks.empty() || Offset + Size > BlockSize)
			{
				const size_t NewBlockSize = std::max(BlockSize, Size);
				Blocks.push_back(Block{static_cast<uint8*>(::operator new(NewBlockSize, std::align_val_t{BlockAlignment})), NewBlockSize});
				Offset = 0;
			}
			Block& Current = Blocks.back();
			void* Memory = Current.Memory + Offset;
			// A block larger than BlockSize holds a single object. Setting Used to BlockSize makes
			// the next request open a new block.
			Used = Current.Size > BlockSize ? BlockSize : Offset + Size;
			return Memory;
		}

		// Frees memory only, so the destructors of the objects inside must have run before.
		void Reset()
		{
			for (Block& Each : Blocks)
			{
				::operator delete(Each.Memory, std::align_val_t{BlockAlignment});
			}
			Blocks.clear();
			Used = 0;
		}

	private:
		struct Block
		{
			uint8* Memory = nullptr;
			size_t Size = 0;
		};
		static constexpr size_t BlockSize = 1 << 20;
		static constexpr size_t BlockAlignment = 64;
		std::vector<Block> Blocks;
		size_t Used = 0;
	};

	struct FRegistry
	{
		std::vector<FObjectRecord> Objects;
		FObjectArena Arena;
		std::unordered_map<const void*, UObject*> ByAddress;
		std::vector<UClass*> Classes;         // every class made, native and content, in order
		std::vector<UClass*> ContentClasses;  // owned here, deleted at tear-down
		std::vector<std::pair<UClass* (*)(), const TCHAR*>> PendingClassGetters;
		UPackage* TransientPackage = nullptr;
		uint32 NextIndex = 1;
		bool bTearingDown = false;
	};

	FRegistry& GetRegistry()
	{
		// Made on first use, so that static initialisers in other source files can register
		// classes whatever order they run in.
		static FRegistry Registry;
		return Registry;
	}

	// Objects made for the whole process (disk assets) live outside the registry's tear-down: their memory is
	// their own and the list that keeps them is never destroyed, so pointers kept in function-local statics stay
	// good from one world to the next.
	std::vector<UObject*>& GetProcessObjects()
	{
		static std::vector<UObject*>* Objects = new std::vector<UObject*>();
		return *Objects;
	}

	void ResolvePendingClasses()
	{
		FRegistry& Registry = GetRegistry();
		// Getters may register further classes (parents); loop until none are left.
		while (!Registry.PendingClassGetters.empty())
		{
			// The queue is moved out before the getters run, because one that registers a further
			// class would otherwise grow the vector being walked.
			auto Pending = std::move(Registry.PendingClassGetters);
			Registry.PendingClassGetters.clear();
			for (auto& Entry : Pending)
			{
				Entry.first();
			}
		}
	}

	FString StripClassPath(const FString& NameOrPath)
	{
		FString Result = NameOrPath;
		// Class'/Script/Module.Name' and /Script/Module.Name both come down to Name.
		int32 Quote = Result.Find(TEXT("'"));
		if (Quote != INDEX_NONE)
		{
			// For Class'/Script/Engine.Actor' this leaves /Script/Engine.Actor, and the search for
			// the last dot then leaves Actor. A plain name passes through unchanged.
			Result = Result.Mid(Quote + 1);
			Result.ReplaceInline(TEXT("'"), TEXT(""));
		}
		int32 Dot = Result.Find(TEXT("."), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
		if (Dot != INDEX_NONE)
		{
			Result = Result.Mid(Dot + 1);
		}
		return Result;
	}
}

void FObjectConstruction::AddSubobject(UObject* Outer, UObject* Subobject)
{
	// Added before the call, so OnSubobjectCreated already finds the subobject in the list.
	Outer->Subobjects.Add(Subobject);
	Outer->OnSubobjectCreated(Subobject);
}

namespace Headless::Private
{
	FPendingConstruction& GetPendingConstruction()
	{
		// There is one record for each thread, and nested constructions reuse it. That works
		// because the UObject constructor empties it before any nested construction starts.
		static thread_local FPendingConstruction Pending;
		return Pending;
	}

	void RegisterClass(UClass* Class)
	{
		GetRegistry().Classes.push_back(Class);
	}

	void UnregisterClass(UClass* Class)
	{
		std::vector<UClass*>& Classes = GetRegistry().Classes;
		std::erase(Classes, Class);
	}

	void RegisterContentClass(UClass* Class)
	{
		// Hands ownership to the registry, so the class must come from new. It is already in
		// Classes through its own constructor.
		GetRegistry().ContentClasses.push_back(Class);
	}

	void AddContentSubobject(UObject* Outer, UObject* Subobject)
	{
		FObjectConstruction::AddSubobject(Outer, Subobject);
	}
}

namespace Headless
{
	FAutoRegisterClass::FAutoRegisterClass(UClass* (*Getter)(), const TCHAR* Name)
	{
		// Only queued at this point. The getter runs at the next ResolvePendingClasses, when the
		// class is actually made.
		GetRegistry().PendingClassGetters.emplace_back(Getter, Name);
	}

	// The address is only compared and not dereferenced, so a pointer to something long gone may
	// be asked about. World objects are found by hash, process objects by a walk through their
	// list.
	UObject* FindLiveObjectByAddress(const void* Address)
	{
		const FRegistry& Registry = GetRegistry();
		auto Found = Registry.ByAddress.find(Address);
		if (Found != Registry.ByAddress.end())
		{
			return Found->second;
		}
		const std::vector<UObject*>& ProcessObjects = GetProcessObjects();
		auto Process = std::find(ProcessObjects.begin(), ProcessObjects.end(), static_cast<const UObject*>(Address));
		return Process == ProcessObjects.end() ? nullptr : *Process;
	}

	void RegisterCompiledInClasses()
	{
		ResolvePendingClasses();
	}

	TArray<UClass*> GetAllClasses()
	{
		ResolvePendingClasses();
		TArray<UClass*> Result;
		for (UClass* Class : GetRegistry().Classes)
		{
			Result.Add(Class);
		}
		return Result;
	}

	// Restarting the counters lets the same order of creation give the same generated names again.
	void ResetObjectNames()
	{
		for (UClass* Class : GetRegistry().Classes)
		{
			Class->NameCounter = 0;
		}
	}

	int32 GetNumLiveObjects()
	{
		// Process objects are not counted, but default objects and the transient package are.
		return int32(GetRegistry().Objects.size());
	}

	void DestroyAllObjects()
	{
		FRegistry& Registry = GetRegistry();
		Registry.bTearingDown = true;
		// The lists are emptied before any destructor runs, so a lookup made from a destructor no
		// longer finds world objects.
		std::vector<FObjectRecord> Objects = std::move(Registry.Objects);
		Registry.Objects.clear();
		Registry.ByAddress.clear();
		// Newest first, so nothing outlives what it was made inside.
		for (auto It = Objects.rbegin(); It != Objects.rend(); ++It)
		{
			// The arena owns the memory, so only the destructor is called, and Reset gives the
			// blocks back afterwards.
			It->Object->~UObject();
		}
		Registry.Arena.Reset();
		std::vector<UClass*> ContentClasses = std::move(Registry.ContentClasses);
		Registry.ContentClasses.clear();
		// Classes go after the objects that point to them, and newest first, so a class made from
		// another is deleted before its parent.
		for (auto It = ContentClasses.rbegin(); It != ContentClasses.rend(); ++It)
		{
			delete *It;
		}
		// Deleted content classes have already removed themselves from this list. The remaining
		// ones would keep pointing at default objects whose memory is gone.
		for (UClass* Class : Registry.Classes)
		{
			Class->ClassDefaultObject = nullptr;
			Class->NameCounter = 0;
		}
		Registry.TransientPackage = nullptr;
		Registry.bTearingDown = false;
	}
}

const FObjectInitializer& FObjectInitializer::Get()
{
	static FObjectInitializer Initializer;
	return Initializer;
}

UPackage* GetTransientPackage()
{
	FRegistry& Registry = GetRegistry();
	if (!Registry.TransientPackage)
	{
		FStaticConstructObjectParameters Params(UPackage::StaticClass());
		Params.Name = FName(TEXT("/Engine/Transient"));
		Params.SetFlags = RF_Transient;
		// The package is its own root: no outer.
		Registry.TransientPackage = static_cast<UPackage*>(StaticConstructObject_Internal(Params));
	}
	return Registry.TransientPackage;
}

FName MakeUniqueObjectName(UObject* /*Outer*/, const UClass* Class, FName BaseName)
{
	UClass* MutableClass = const_cast<UClass*>(Class);
	FString Base = BaseName.IsNone() ? Class->GetName() : BaseName.ToString();
	// The counter belongs to the class, not to the outer or the base name. With the counter at 2,
	// class Foo gives Foo_2, and a following call with the base name Bar gives Bar_3.
	return FName(*FString::Printf(TEXT("%s_%d"), *Base, MutableClass->NameCounter++));
}

UClass* FindFirstClassByName(const FString& NameOrPath)
{
	ResolvePendingClasses();
	FString Wanted = StripClassPath(NameOrPath);
	for (UClass* Class : GetRegistry().Classes)
	{
		// Paths are reduced to the last part, so among classes of the same short name the one made
		// first is found.
		if (Class->GetName() == Wanted)
		{
			return Class;
		}
	}
	return nullptr;
}

namespace
{
	UObject* ConstructObject(const FStaticConstructObjectParameters& Params, bool bForProcess);
}

UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params)
{
	return ConstructObject(Params, false);
}

namespace Headless
{
	UObject* NewProcessObject(UClass* Class, UObject* Outer, FName Name)
	{
		FStaticConstructObjectParameters Params(Class);
		Params.Outer = Outer;
		Params.Name = Name;
		return ConstructObject(Params, true);
	}
}

namespace
{
// Builds one object from start to finish. The steps depend on each other: the outer must exist
// before the pending record is filled, the record before the constructor runs, and the constructor
// must be done before content is applied.
UObject* ConstructObject(const FStaticConstructObjectParameters& Params, bool bForProcess)
{
	UClass* Class = const_cast<UClass*>(Params.Class);
	if (!Class)
	{
		Headless::FatalError("NewObject with a null class");
	}
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		Headless::FatalError(*FString::Printf(TEXT("Class %s is abstract and cannot be instanced"), *Class->GetName()));
	}
	// A content class has no C++ type of its own. The object is built as its nearest native
	// ancestor, with that class's size and constructor, but carries the content class as its
	// class.
	UClass* NativeClass = Class->GetNativeClass();
	if (!NativeClass || !NativeClass->GetNativeConstructor())
	{
		Headless::FatalError(*FString::Printf(TEXT("Class %s has no native constructor"), *Class->GetName()));
	}

	FRegistry& Registry = GetRegistry();
	UObject* Outer = Params.Outer;
	// A package without an outer must not be given the transient package. That package is itself
	// made this way, and asking for it here would recurse without end.
	const bool bIsPackage = Class == UPackage::StaticClass() && !Outer;
	if (!Outer && !bIsPackage)
	{
		// Must happen before the pending record is filled, since the first call constructs the
		// package and uses the same record.
		Outer = GetTransientPackage();
	}

	const size_t Alignment = std::max<size_t>(NativeClass->GetNativeAlignment(), alignof(std::max_align_t));
	// Process objects get an allocation of their own, because the arena's blocks are freed at
	// every tear-down.
	void* Memory = bForProcess ? ::operator new(NativeClass->GetNativeSize(), std::align_val_t{Alignment})
							   : Registry.Arena.Allocate(NativeClass->GetNativeSize(), Alignment);
	// The engine hands constructors zeroed memory; members a constructor leaves alone read as zero.
	std::memset(Memory, 0, NativeClass->GetNativeSize());

	Headless::Private::FPendingConstruction& Pending = Headless::Private::GetPendingConstruction();
	Pending.bActive = true;
	Pending.Class = Class;
	Pending.Outer = Outer;
	Pending.Name = Params.Name.IsNone() ? MakeUniqueObjectName(Outer, Class) : Params.Name;
	Pending.Flags = Params.SetFlags;
	// Taken before the constructor runs, so an object has a lower index than the subobjects its
	// constructor makes.
	Pending.Index = Registry.NextIndex++;

	UObject* Object = NativeClass->GetNativeConstructor()(Memory);
	if (bForProcess)
	{
		GetProcessObjects().push_back(Object);
	}
	else
	{
		// Recorded only after the constructor returns, so until then FindLiveObjectByAddress does
		// not know the object.
		Registry.Objects.push_back(FObjectRecord{Object});
		Registry.ByAddress[Object] = Object;
	}

	if (!Class->IsNative())
	{
		// Runs on the fully constructed native object, so content can overwrite what the
		// constructor set, and PostInitProperties then sees the final values.
		Headless::ApplyContentClass(Object);
	}
	Object->PostInitProperties();
	return Object;
}
}
