#include "CodeGenerator.h"
#include "HeaderTestSupport.h"

#include <gmock/gmock.h>

using namespace HeaderTool;
using namespace HeaderToolTest;
using ::testing::HasSubstr;
using ::testing::Not;

namespace
{
	FGeneratedCode Generate(const std::string& Text)
	{
		FGeneratorInput Input;
		Input.HeaderFileName = "Mem.h";
		Input.HeaderIncludePath = "/abs/Mem.h";
		Input.FileId = "FID_Mem_h";
		return GenerateCode(ParseMem(Text), Input);
	}
}

TEST(CodeGenerator, StartsBothFilesWithGuardFileIdAndIncludes)
{
	const FGeneratedCode Code = Generate("#include \"Mem.generated.h\"\nUSTRUCT()\nstruct FMem { GENERATED_BODY() };\n");
	EXPECT_THAT(Code.Header, ::testing::StartsWith(
		"// Written by QuillmoorHeaderTool from Mem.h. Do not edit.\n"
		"#ifdef HEADLESS_Mem_generated_h\n"
		"#error \"Mem.generated.h already included, missing '#pragma once' in Mem.h\"\n"
		"#endif\n"
		"#define HEADLESS_Mem_generated_h\n"
		"\n"
		"#include \"UObject/ObjectMacros.h\"\n"
		"\n"
		"#undef CURRENT_FILE_ID\n"
		"#define CURRENT_FILE_ID FID_Mem_h\n"));
	EXPECT_THAT(Code.Source, ::testing::StartsWith(
		"// Written by QuillmoorHeaderTool from Mem.h. Do not edit.\n"
		"#include \"UObject/GeneratedCppIncludes.h\"\n"
		"#include \"/abs/Mem.h\"\n"));
}

TEST(CodeGenerator, WritesEachKindOfEnum)
{
	const FGeneratedCode Code = Generate(R"HDR(#include "Mem.generated.h"
UENUM()
enum class EScoped : uint8 { First UMETA(Hidden), Second = 253, Third };
UENUM()
enum ESized : uint8 { S_A };
UENUM()
enum EPlain { P_A, P_B };
)HDR");
	EXPECT_THAT(Code.Header, HasSubstr(
		"enum class EScoped : uint8;\n"
		"template<> UEnum* StaticEnum<EScoped>();\n"
		"#define FOREACH_ENUM_ESCOPED(op) op(EScoped::First) op(EScoped::Second) op(EScoped::Third)\n"));
	EXPECT_THAT(Code.Header, HasSubstr("enum ESized : uint8;\ntemplate<> UEnum* StaticEnum<ESized>();\n"));
	EXPECT_THAT(Code.Header, Not(HasSubstr("enum EPlain;")));
	EXPECT_THAT(Code.Header, Not(HasSubstr("StaticEnum<EPlain>")));
	EXPECT_THAT(Code.Header, HasSubstr("#define FOREACH_ENUM_EPLAIN(op) op(EPlain::P_A) op(EPlain::P_B)\n"));
	EXPECT_THAT(Code.Source, HasSubstr(
		"template<> UEnum* StaticEnum<EScoped>()\n"
		"{\n"
		"\tstatic UEnum* Enum = Headless::BuildEnum<EScoped>(TEXT(\"EScoped\"), {\n"
		"\t\t{ FName(TEXT(\"EScoped::First\")), int64(EScoped::First) },\n"
		"\t\t{ FName(TEXT(\"EScoped::Second\")), int64(EScoped::Second) },\n"
		"\t\t{ FName(TEXT(\"EScoped::Third\")), int64(EScoped::Third) },\n"
		"\t}, true);\n"
		"\treturn Enum;\n"
		"}\n"
		"static Headless::FAutoRegisterEnum GAutoRegister_EScoped(&StaticEnum<EScoped>);\n"));
	EXPECT_THAT(Code.Source, HasSubstr(
		"\t\t{ FName(TEXT(\"P_A\")), int64(EPlain::P_A) },\n"
		"\t\t{ FName(TEXT(\"P_B\")), int64(EPlain::P_B) },\n"
		"\t}, false);\n"));
}

TEST(CodeGenerator, WritesStructuresWithAndWithoutParent)
{
	const std::string Text = R"HDR(#include "Mem.generated.h"
USTRUCT()
struct FRow : public FTableRowBase
{
	GENERATED_BODY() // @row
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 Count = 0;
	UPROPERTY()
	uint8 bOn : 1;
};
USTRUCT()
struct FRoot
{
	GENERATED_BODY() // @root
};
)HDR";
	const FGeneratedCode Code = Generate(Text);
	EXPECT_THAT(Code.Header, HasSubstr(
		"#define FID_Mem_h_" + std::to_string(LineOf(Text, "@row")) + "_GENERATED_BODY \\\n"
		"\tfriend struct Headless::FGeneratedAccess; \\\n"
		"\tusing Super = FTableRowBase; \\\n"
		"\tstatic UScriptStruct* StaticStruct(); \\\n"
		"\tstatic void StaticRegisterNatives(Headless::FStructBuilder& Builder);\n"));
	EXPECT_THAT(Code.Header, HasSubstr(
		"#define FID_Mem_h_" + std::to_string(LineOf(Text, "@root")) + "_GENERATED_BODY \\\n"
		"\tfriend struct Headless::FGeneratedAccess; \\\n"
		"\tstatic UScriptStruct* StaticStruct(); \\\n"));
	EXPECT_THAT(Code.Source, HasSubstr(
		"UScriptStruct* FRow::StaticStruct()\n"
		"{\n"
		"\tstatic UScriptStruct* Struct = Headless::FStructBuilder::Build<FRow, FTableRowBase>(TEXT(\"Row\"), &FRow::StaticRegisterNatives);\n"
		"\treturn Struct;\n"
		"}\n"
		"void FRow::StaticRegisterNatives(Headless::FStructBuilder& Builder)\n"
		"{\n"
		"\tBuilder.Property<&FRow::Count>(TEXT(\"Count\"), EPropertyFlags(CPF_Edit | CPF_BlueprintVisible));\n"
		"\tBuilder.BoolBitfield(TEXT(\"bOn\"), EPropertyFlags(CPF_None), +[](void* C) -> bool { return static_cast<FRow*>(C)->bOn; }, +[](void* C, bool V) { static_cast<FRow*>(C)->bOn = V; });\n"
		"}\n"));
	EXPECT_THAT(Code.Source, HasSubstr("Headless::FStructBuilder::Build<FRoot, void>(TEXT(\"Root\"), &FRoot::StaticRegisterNatives);"));
}

TEST(CodeGenerator, WritesAnInterfacePair)
{
	const std::string Text = R"HDR(#include "Mem.generated.h"
UINTERFACE(MinimalAPI)
class USampleInterface : public UInterface
{
	GENERATED_BODY() // @u
};
class ISampleInterface
{
	GENERATED_BODY() // @i
public:
	UFUNCTION(BlueprintCallable, BlueprintNativeEvent)
	int32 GetValue() const;
	virtual int32 GetValue_Implementation() const { return 1; }
	UFUNCTION(BlueprintImplementableEvent)
	void Poke(AActor* By, UPARAM(ref) TArray<int32>& Hits, const FString& Why = TEXT("x, y"));
};
)HDR";
	const FGeneratedCode Code = Generate(Text);
	EXPECT_THAT(Code.Header, HasSubstr(
		"#define FID_Mem_h_" + std::to_string(LineOf(Text, "@u")) + "_GENERATED_BODY \\\n"
		"public: \\\n"
		"\tusing Super = UInterface; \\\n"
		"\tusing ThisClass = USampleInterface; \\\n"
		"\tstatic UClass* StaticClass(); \\\n"
		"\tstatic void StaticRegisterNatives(Headless::FClassBuilder& Builder); \\\n"
		"\tfriend struct Headless::FGeneratedAccess; \\\n"
		"private:\n"));
	EXPECT_THAT(Code.Header, HasSubstr(
		"#define FID_Mem_h_" + std::to_string(LineOf(Text, "@i")) + "_GENERATED_BODY \\\n"
		"protected: \\\n"
		"\tvirtual ~ISampleInterface() {} \\\n"
		"public: \\\n"
		"\tusing UClassType = USampleInterface; \\\n"
		"\tusing ThisClass = ISampleInterface; \\\n"
		"\tstatic void StaticRegisterInterfaceNatives(Headless::FClassBuilder& Builder); \\\n"
		"\tstatic int32 Execute_GetValue(const UObject* O); \\\n"
		"\tstatic void Execute_Poke(UObject* O, AActor* By, TArray<int32>& Hits, const FString& Why = TEXT(\"x, y\")); \\\n"
		"\tvirtual UObject* _getUObject() const = 0; \\\n"
		"\tfriend struct Headless::FGeneratedAccess; \\\n"
		"private:\n"));
	EXPECT_THAT(Code.Source, HasSubstr(
		"UClass* USampleInterface::StaticClass()\n"
		"{\n"
		"\tstatic UClass* Class = Headless::FClassBuilder::Build<USampleInterface>(TEXT(\"SampleInterface\"), EClassFlags(CLASS_Interface | CLASS_Abstract), &USampleInterface::StaticRegisterNatives);\n"
		"\treturn Class;\n"
		"}\n"
		"void USampleInterface::StaticRegisterNatives(Headless::FClassBuilder& Builder)\n"
		"{\n"
		"\tISampleInterface::StaticRegisterInterfaceNatives(Builder);\n"
		"}\n"
		"static Headless::FAutoRegisterClass GAutoRegister_USampleInterface(&USampleInterface::StaticClass, TEXT(\"SampleInterface\"));\n"));
	EXPECT_THAT(Code.Source, HasSubstr(
		"void ISampleInterface::StaticRegisterInterfaceNatives(Headless::FClassBuilder& Builder)\n"
		"{\n"
		"\tBuilder.InterfaceEvent<USampleInterface, &ISampleInterface::GetValue, &ISampleInterface::GetValue_Implementation>(TEXT(\"GetValue\"), EFunctionFlags(FUNC_BlueprintCallable | FUNC_Public | FUNC_Const));\n"
		"\tBuilder.InterfaceImplementableEvent<&ISampleInterface::Poke>(TEXT(\"Poke\"), EFunctionFlags(FUNC_Public));\n"
		"}\n"
		"auto ISampleInterface::GetValue() const -> int32\n"
		"{\n"
		"\tHeadless::FatalDirectInterfaceCall(TEXT(\"SampleInterface\"), TEXT(\"GetValue\"));\n"
		"}\n"
		"auto ISampleInterface::Execute_GetValue(const UObject* O) -> int32\n"
		"{\n"
		"\tusing FTraits = Headless::TFunctionTraits<decltype(&ISampleInterface::GetValue)>;\n"
		"\tstatic const FName NAME_Function(TEXT(\"GetValue\"));\n"
		"\tHeadless::CheckInterfaceCall(O, USampleInterface::StaticClass(), TEXT(\"GetValue\"));\n"
		"\tUObject* Object = const_cast<UObject*>(O);\n"
		"\tFTraits::FParms Parms = FTraits::MakeParms();\n"
		"\tif (Headless::CallScriptOverride(Object, NAME_Function, &Parms, typeid(FTraits::FParms)))\n"
		"\t{\n"
		"\t\tFTraits::CopyOut(Parms);\n"
		"\t\treturn FTraits::Result(Parms);\n"
		"\t}\n"
		"\tif (ISampleInterface* Interface = static_cast<ISampleInterface*>(Object->GetInterfaceAddress(USampleInterface::StaticClass())))\n"
		"\t{\n"
		"\t\treturn Interface->GetValue_Implementation();\n"
		"\t}\n"
		"\treturn FTraits::DefaultResult();\n"
		"}\n"));
	EXPECT_THAT(Code.Source, HasSubstr("auto ISampleInterface::Poke(AActor* /*By*/, TArray<int32>& /*Hits*/, const FString& /*Why*/) -> void\n"));
	EXPECT_THAT(Code.Source, HasSubstr(
		"auto ISampleInterface::Execute_Poke(UObject* O, AActor* By, TArray<int32>& Hits, const FString& Why) -> void\n"
		"{\n"
		"\tusing FTraits = Headless::TFunctionTraits<decltype(&ISampleInterface::Poke)>;\n"
		"\tstatic const FName NAME_Function(TEXT(\"Poke\"));\n"
		"\tHeadless::CheckInterfaceCall(O, USampleInterface::StaticClass(), TEXT(\"Poke\"));\n"
		"\tUObject* Object = const_cast<UObject*>(O);\n"
		"\tFTraits::FParms Parms = FTraits::MakeParms(By, Hits, Why);\n"
		"\tif (Headless::CallScriptOverride(Object, NAME_Function, &Parms, typeid(FTraits::FParms)))\n"
		"\t{\n"
		"\t\tFTraits::CopyOut(Parms, By, Hits, Why);\n"
		"\t\treturn FTraits::Result(Parms);\n"
		"\t}\n"
		"\treturn FTraits::DefaultResult();\n"
		"}\n"));
}

TEST(CodeGenerator, WritesAClassWithInterfaceFunctionsPropertiesAndEventBodies)
{
	const std::string Text = R"HDR(#include "Mem.generated.h"
UCLASS(Abstract)
class ASampleActor : public AActor, public ISampleInterface, public FTickableGameObject
{
	GENERATED_BODY() // @body
public:
	UFUNCTION(BlueprintCallable)
	void SetValue(int32 NewValue);
	UFUNCTION(BlueprintImplementableEvent)
	void BP_OnValue(const FString& Label, TMap<FName, int32>& Out);
	UFUNCTION(BlueprintCallable, BlueprintNativeEvent)
	void Foo();
	virtual void Foo_Implementation();
	UFUNCTION(BlueprintPure)
	static int32 Twice(int32 X);
	UPROPERTY(EditAnywhere)
	uint8 bFlag : 1;
protected:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TArray<AActor*> Targets;
};
)HDR";
	const FGeneratedCode Code = Generate(Text);
	EXPECT_THAT(Code.Header, HasSubstr(
		"#define FID_Mem_h_" + std::to_string(LineOf(Text, "@body")) + "_GENERATED_BODY \\\n"
		"public: \\\n"
		"\tusing Super = AActor; \\\n"
		"\tusing ThisClass = ASampleActor; \\\n"
		"\tstatic UClass* StaticClass(); \\\n"
		"\tstatic void StaticRegisterNatives(Headless::FClassBuilder& Builder); \\\n"
		"\tvirtual UObject* _getUObject() const override { return const_cast<ASampleActor*>(this); } \\\n"
		"\tfriend struct Headless::FGeneratedAccess; \\\n"
		"private:\n"));
	EXPECT_THAT(Code.Source, HasSubstr(
		"UClass* ASampleActor::StaticClass()\n"
		"{\n"
		"\tstatic UClass* Class = Headless::FClassBuilder::Build<ASampleActor>(TEXT(\"SampleActor\"), EClassFlags(CLASS_Abstract), &ASampleActor::StaticRegisterNatives);\n"
		"\treturn Class;\n"
		"}\n"
		"void ASampleActor::StaticRegisterNatives(Headless::FClassBuilder& Builder)\n"
		"{\n"
		"\tBuilder.Interface<ISampleInterface, ASampleActor>();\n"
		"\tBuilder.Function<&ASampleActor::SetValue>(TEXT(\"SetValue\"), EFunctionFlags(FUNC_BlueprintCallable | FUNC_Public));\n"
		"\tBuilder.Event<&ASampleActor::BP_OnValue>(TEXT(\"BP_OnValue\"), EFunctionFlags(FUNC_Public));\n"
		"\tBuilder.NativeEvent<&ASampleActor::Foo, &ASampleActor::Foo_Implementation>(TEXT(\"Foo\"), EFunctionFlags(FUNC_BlueprintCallable | FUNC_Public));\n"
		"\tBuilder.Function<&ASampleActor::Twice>(TEXT(\"Twice\"), EFunctionFlags(FUNC_Static | FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Public));\n"
		"\tBuilder.BoolBitfield(TEXT(\"bFlag\"), EPropertyFlags(CPF_Edit), +[](void* C) -> bool { return static_cast<ASampleActor*>(static_cast<UObject*>(C))->bFlag; }, +[](void* C, bool V) { static_cast<ASampleActor*>(static_cast<UObject*>(C))->bFlag = V; });\n"
		"\tBuilder.Property<&ASampleActor::Targets>(TEXT(\"Targets\"), EPropertyFlags(CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_EditConst | CPF_Protected));\n"
		"}\n"
		"static Headless::FAutoRegisterClass GAutoRegister_ASampleActor(&ASampleActor::StaticClass, TEXT(\"SampleActor\"));\n"
		"\n"
		"auto ASampleActor::BP_OnValue(const FString& Label, TMap<FName, int32>& Out) -> void\n"
		"{\n"
		"\tusing FTraits = Headless::TFunctionTraits<decltype(&ASampleActor::BP_OnValue)>;\n"
		"\tstatic const FName NAME_Function(TEXT(\"BP_OnValue\"));\n"
		"\tFTraits::FParms Parms = FTraits::MakeParms(Label, Out);\n"
		"\tProcessEvent(FindFunctionChecked(NAME_Function), &Parms);\n"
		"\tFTraits::CopyOut(Parms, Label, Out);\n"
		"\treturn FTraits::Result(Parms);\n"
		"}\n"
		"\n"
		"auto ASampleActor::Foo() -> void\n"));
	EXPECT_THAT(Code.Source, Not(HasSubstr("FTickableGameObject>")));
}

TEST(CodeGenerator, DefinesTheClassLookupsOfItsClassesBeforeAnyRegistration)
{
	const FGeneratedCode Code = Generate(R"HDR(#include "Mem.generated.h"
USTRUCT()
struct FRow { GENERATED_BODY() };
UINTERFACE()
class UMem : public UInterface { GENERATED_BODY() };
class IMem { GENERATED_BODY() };
UCLASS()
class UThing : public UObject
{
	GENERATED_BODY()
	UPROPERTY()
	UThing* Next;
};
)HDR");
	EXPECT_THAT(Code.Source, HasSubstr(
		"#include \"/abs/Mem.h\"\n"
		"\n"
		"template<> UClass* Headless::StaticClassOf<UMem>() { return UMem::StaticClass(); }\n"
		"template<> UClass* Headless::StaticClassOf<UThing>() { return UThing::StaticClass(); }\n"
		"\n"
		"UScriptStruct* FRow::StaticStruct()\n"));
	EXPECT_THAT(Code.Source, Not(HasSubstr("StaticClassOf<IMem>")));
	EXPECT_THAT(Code.Source, Not(HasSubstr("StaticClassOf<FRow>")));
}

TEST(CodeGenerator, GivesAConstEventItsObjectThroughConstCastAndStripsDefaults)
{
	const FGeneratedCode Code = Generate(ClassWith("\tUFUNCTION(BlueprintNativeEvent)\n\tFVector Aim(FVector Up = FVector(0, 0, 1)) const;\n\tvirtual FVector Aim_Implementation(FVector Up) const;"));
	EXPECT_THAT(Code.Source, HasSubstr("auto UMem::Aim(FVector Up) const -> FVector\n"));
	EXPECT_THAT(Code.Source, HasSubstr("\tconst_cast<ThisClass*>(this)->ProcessEvent(FindFunctionChecked(NAME_Function), &Parms);\n"));
	EXPECT_THAT(Code.Source, HasSubstr("EFunctionFlags(FUNC_Public | FUNC_Const)"));
}

TEST(CodeGenerator, OmitsTheObjectAccessorWithoutInterfacesAndSilencesAnUnusedBuilder)
{
	const FGeneratedCode Code = Generate(ClassWith(""));
	EXPECT_THAT(Code.Header, Not(HasSubstr("_getUObject")));
	EXPECT_THAT(Code.Source, HasSubstr("EClassFlags(CLASS_None)"));
	EXPECT_THAT(Code.Source, HasSubstr("void UMem::StaticRegisterNatives(Headless::FClassBuilder& Builder)\n{\n\t(void)Builder;"));
}

TEST(CodeGenerator, RenamesGeneratedLocalsThatAParameterAlreadyUses)
{
	const FGeneratedCode Code = Generate(R"HDR(#include "Mem.generated.h"
UINTERFACE()
class UMem : public UInterface { GENERATED_BODY() };
class IMem
{
	GENERATED_BODY()
public:
	UFUNCTION(BlueprintNativeEvent)
	void Use(UObject* Object, int32 O, float Parms);
	virtual void Use_Implementation(UObject* Object, int32 O, float Parms) {}
};
)HDR");
	EXPECT_THAT(Code.Header, HasSubstr("static void Execute_Use(UObject* O_, UObject* Object, int32 O, float Parms);"));
	EXPECT_THAT(Code.Source, HasSubstr("\tUObject* Object_ = const_cast<UObject*>(O_);\n"));
	EXPECT_THAT(Code.Source, HasSubstr("\tFTraits::FParms Parms_ = FTraits::MakeParms(Object, O, Parms);\n"));
	EXPECT_THAT(Code.Source, HasSubstr("\t\treturn Interface->Use_Implementation(Object, O, Parms);\n"));
}

TEST(CodeGenerator, DeclaresNativeEventImplementationsTheHeaderLeftOut)
{
	const FGeneratedCode ClassCode = Generate(ClassWith("\tUFUNCTION(BlueprintNativeEvent)\n\tint32 Score(const FString& Who = TEXT(\"me\")) const;"));
	EXPECT_THAT(ClassCode.Header, HasSubstr("\tvirtual int32 Score_Implementation(const FString& Who) const; \\\n"));
	const FGeneratedCode InterfaceCode = Generate(R"HDR(#include "Mem.generated.h"
UINTERFACE()
class UMem : public UInterface { GENERATED_BODY() };
class IMem
{
	GENERATED_BODY()
public:
	UFUNCTION(BlueprintNativeEvent)
	int32 Score(int32 Bonus);
	UFUNCTION(BlueprintNativeEvent)
	void Wave() const;
};
)HDR");
	EXPECT_THAT(InterfaceCode.Header, HasSubstr("\tvirtual int32 Score_Implementation(int32 /*Bonus*/) { return {}; } \\\n"));
	EXPECT_THAT(InterfaceCode.Header, HasSubstr("\tvirtual void Wave_Implementation() const {} \\\n"));
}

struct FPropertyFlagsCase
{
	const char* Members;
	const char* Flags;
};

void PrintTo(const FPropertyFlagsCase& Case, std::ostream* Stream)
{
	*Stream << Case.Members;
}

class CodeGeneratorPropertyFlags : public ::testing::TestWithParam<FPropertyFlagsCase>
{
};

TEST_P(CodeGeneratorPropertyFlags, MapsSpecifiersAndAccess)
{
	const FHeaderInfo Info = ParseMem(ClassWith(GetParam().Members));
	EXPECT_EQ(MakePropertyFlags(ClassAt(Info, 0).Properties.at(0)), GetParam().Flags);
}

INSTANTIATE_TEST_SUITE_P(Specifiers, CodeGeneratorPropertyFlags, ::testing::Values(
	FPropertyFlagsCase{ "UPROPERTY() int32 X;", "EPropertyFlags(CPF_None)" },
	FPropertyFlagsCase{ "UPROPERTY(Category = \"A\", SaveGame, meta = (ClampMin = 0)) int32 X;", "EPropertyFlags(CPF_None)" },
	FPropertyFlagsCase{ "UPROPERTY(EditAnywhere) int32 X;", "EPropertyFlags(CPF_Edit)" },
	FPropertyFlagsCase{ "UPROPERTY(EditDefaultsOnly) int32 X;", "EPropertyFlags(CPF_Edit | CPF_DisableEditOnInstance)" },
	FPropertyFlagsCase{ "UPROPERTY(EditInstanceOnly) int32 X;", "EPropertyFlags(CPF_Edit | CPF_DisableEditOnTemplate)" },
	FPropertyFlagsCase{ "UPROPERTY(VisibleAnywhere) int32 X;", "EPropertyFlags(CPF_Edit | CPF_EditConst)" },
	FPropertyFlagsCase{ "UPROPERTY(VisibleDefaultsOnly) int32 X;", "EPropertyFlags(CPF_Edit | CPF_DisableEditOnInstance | CPF_EditConst)" },
	FPropertyFlagsCase{ "UPROPERTY(VisibleInstanceOnly) int32 X;", "EPropertyFlags(CPF_Edit | CPF_EditConst | CPF_DisableEditOnTemplate)" },
	FPropertyFlagsCase{ "UPROPERTY(BlueprintReadWrite) int32 X;", "EPropertyFlags(CPF_BlueprintVisible)" },
	FPropertyFlagsCase{ "UPROPERTY(blueprintreadonly) int32 X;", "EPropertyFlags(CPF_BlueprintVisible | CPF_BlueprintReadOnly)" },
	FPropertyFlagsCase{ "UPROPERTY(BlueprintAssignable, BlueprintCallable) FOnHit X;", "EPropertyFlags(CPF_BlueprintAssignable | CPF_BlueprintCallable)" },
	FPropertyFlagsCase{ "UPROPERTY(Instanced) UObject* X;", "EPropertyFlags(CPF_ExportObject | CPF_InstancedReference)" },
	FPropertyFlagsCase{ "UPROPERTY(Transient, Config) int32 X;", "EPropertyFlags(CPF_Config | CPF_Transient)" },
	FPropertyFlagsCase{ "protected: UPROPERTY(EditAnywhere) int32 X;", "EPropertyFlags(CPF_Edit | CPF_Protected)" },
	FPropertyFlagsCase{ "private: UPROPERTY() int32 X;", "EPropertyFlags(CPF_Protected | CPF_NativeAccessSpecifierPrivate)" }));

struct FMetaDataCase
{
	const char* Members;
	const char* Argument;
};

void PrintTo(const FMetaDataCase& Case, std::ostream* Stream)
{
	*Stream << Case.Members;
}

class CodeGeneratorMetaData : public ::testing::TestWithParam<FMetaDataCase>
{
};

// The registration carries every meta entry, unquoted and escaped again, so the stand-in can read BindWidget.
TEST_P(CodeGeneratorMetaData, WritesTheEntriesOfTheMetaList)
{
	const FHeaderInfo Info = ParseMem(ClassWith(GetParam().Members));
	EXPECT_EQ(MakeMetaDataArgument(ClassAt(Info, 0).Properties.at(0)), GetParam().Argument);
}

INSTANTIATE_TEST_SUITE_P(Meta, CodeGeneratorMetaData, ::testing::Values(
	FMetaDataCase{ "UPROPERTY(EditAnywhere) int32 X;", "" },
	FMetaDataCase{ "UPROPERTY(BlueprintReadOnly, meta = (BindWidget)) UObject* X;", ", {{TEXT(\"BindWidget\"), TEXT(\"\")}}" },
	FMetaDataCase{ "UPROPERTY(Meta = (BindWidgetOptional), Category = \"UI\") UObject* X;", ", {{TEXT(\"BindWidgetOptional\"), TEXT(\"\")}}" },
	FMetaDataCase{ "UPROPERTY(meta = (ClampMin = \"0\", ToolTip = \"Say \\\"hi\\\", (once)\")) int32 X;",
		", {{TEXT(\"ClampMin\"), TEXT(\"0\")}, {TEXT(\"ToolTip\"), TEXT(\"Say \\\"hi\\\", (once)\")}}" }));

struct FFunctionFlagsCase
{
	const char* Members;
	const char* Flags;
};

void PrintTo(const FFunctionFlagsCase& Case, std::ostream* Stream)
{
	*Stream << Case.Members;
}

class CodeGeneratorFunctionFlags : public ::testing::TestWithParam<FFunctionFlagsCase>
{
};

TEST_P(CodeGeneratorFunctionFlags, MapsSpecifiersModifiersAndAccess)
{
	const FHeaderInfo Info = ParseMem(ClassWith(GetParam().Members));
	EXPECT_EQ(MakeFunctionFlags(ClassAt(Info, 0).Functions.at(0)), GetParam().Flags);
}

INSTANTIATE_TEST_SUITE_P(Specifiers, CodeGeneratorFunctionFlags, ::testing::Values(
	FFunctionFlagsCase{ "UFUNCTION() void F();", "EFunctionFlags(FUNC_Public)" },
	FFunctionFlagsCase{ "UFUNCTION(BlueprintCallable, Category = \"A\") void F();", "EFunctionFlags(FUNC_BlueprintCallable | FUNC_Public)" },
	FFunctionFlagsCase{ "UFUNCTION(BlueprintPure) int32 F() const;", "EFunctionFlags(FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Public | FUNC_Const)" },
	FFunctionFlagsCase{ "UFUNCTION(BlueprintCallable) static void F();", "EFunctionFlags(FUNC_Static | FUNC_BlueprintCallable | FUNC_Public)" },
	FFunctionFlagsCase{ "protected: UFUNCTION() void F();", "EFunctionFlags(FUNC_Protected)" },
	FFunctionFlagsCase{ "private: UFUNCTION(BlueprintImplementableEvent) void F();", "EFunctionFlags(FUNC_Private)" }));
