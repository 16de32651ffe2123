// Reflection markup. The specifiers are read by the header tool; to the compiler they are empty. GENERATED_BODY
// expands, through CURRENT_FILE_ID and the line it stands on, to the body that the tool wrote into the header's
// .generated.h, so one header can hold several reflected types.
#pragma once

#include "CoreTypes.h"
#include "Misc/EnumClassFlags.h"

#define UCLASS(...)
#define UINTERFACE(...)
#define USTRUCT(...)
#define UENUM(...)
#define UPROPERTY(...)
#define UFUNCTION(...)
#define UMETA(...)
#define UPARAM(...)
#define UDELEGATE(...)

#define BODY_MACRO_COMBINE_INNER(A, B, C, D) A##B##C##D
#define BODY_MACRO_COMBINE(A, B, C, D) BODY_MACRO_COMBINE_INNER(A, B, C, D)

#define GENERATED_BODY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY)
#define GENERATED_UCLASS_BODY(...) GENERATED_BODY()
#define GENERATED_USTRUCT_BODY(...) GENERATED_BODY()
#define GENERATED_UINTERFACE_BODY(...) GENERATED_BODY()
#define GENERATED_IINTERFACE_BODY(...) GENERATED_BODY()

enum EObjectFlags : uint32
{
	RF_NoFlags = 0,
	RF_Public = 1u << 0,
	RF_Standalone = 1u << 1,
	RF_Transactional = 1u << 3,
	RF_ClassDefaultObject = 1u << 4,
	RF_ArchetypeObject = 1u << 5,
	RF_Transient = 1u << 6,
	RF_DefaultSubObject = 1u << 18,
	// Headless: the object has been destroyed; IsValid() is false from then on.
	RF_Garbage = 1u << 30,
};
ENUM_CLASS_FLAGS(EObjectFlags)

enum EClassFlags : uint32
{
	CLASS_None = 0,
	CLASS_Abstract = 1u << 0,
	CLASS_Native = 1u << 7,
	CLASS_Interface = 1u << 14,
	// Headless: a content (Blueprint) class made at run time.
	CLASS_CompiledFromBlueprint = 1u << 18,
};
ENUM_CLASS_FLAGS(EClassFlags)

enum EFunctionFlags : uint32
{
	FUNC_None = 0,
	FUNC_Final = 1u << 0,
	FUNC_BlueprintAuthorityOnly = 1u << 2,
	FUNC_Net = 1u << 6,
	FUNC_Event = 1u << 11,
	FUNC_Static = 1u << 13,
	FUNC_Public = 1u << 17,
	FUNC_Private = 1u << 18,
	FUNC_Protected = 1u << 19,
	FUNC_Native = 1u << 10,
	FUNC_Delegate = 1u << 20,
	FUNC_BlueprintCallable = 1u << 26,
	FUNC_BlueprintEvent = 1u << 27,
	FUNC_BlueprintPure = 1u << 28,
	FUNC_Const = 1u << 30,
};
ENUM_CLASS_FLAGS(EFunctionFlags)

enum EPropertyFlags : uint64
{
	CPF_None = 0,
	CPF_Edit = 1ull << 0,
	CPF_ConstParm = 1ull << 1,
	CPF_BlueprintVisible = 1ull << 2,
	CPF_ExportObject = 1ull << 3,
	CPF_BlueprintReadOnly = 1ull << 4,
	CPF_Net = 1ull << 5,
	CPF_EditFixedSize = 1ull << 6,
	CPF_Config = 1ull << 14,
	CPF_DisableEditOnInstance = 1ull << 16,
	CPF_EditConst = 1ull << 17,
	CPF_DisableEditOnTemplate = 1ull << 18,
	CPF_Transient = 1ull << 13,
	CPF_BlueprintAssignable = 1ull << 28,
	CPF_InstancedReference = 1ull << 19,
	CPF_BlueprintCallable = 1ull << 49,
	CPF_Protected = 1ull << 61,
	CPF_NativeAccessSpecifierPublic = 1ull << 62,
	CPF_NativeAccessSpecifierProtected = 1ull << 63,
	CPF_NativeAccessSpecifierPrivate = 1ull << 12,
};
ENUM_CLASS_FLAGS(EPropertyFlags)

class UObject;
class UClass;
class UEnum;
class UScriptStruct;

// Every reflected enumeration has a specialisation, written by the header tool.
template<typename TEnum>
UEnum* StaticEnum();

namespace Headless
{
	class FClassBuilder;
	class FStructBuilder;
	// Friend of every reflected type, so generated registration can reach protected and private members.
	struct FGeneratedAccess;
}
