/*
 * Feeds short Unreal-style header texts to the HeaderTool parser and checks the declarations, or
 * the error, that come back. Most texts go through ParseMem, either written out whole or as class
 * members wrapped by ClassWith, and the resulting FHeaderInfo is read by index through ClassAt and
 * EnumAt, so the order of types in a text matters. Single-member checks are driven by tables of
 * cases: the parameterized tests add the markup line, parse, and compare each field. Refusals are
 * checked by catching FHeaderError and comparing its line with the one marked "@error" in the
 * text.
 */
#include "HeaderTestSupport.h"

#include <gmock/gmock.h>

using namespace HeaderTool;
using namespace HeaderToolTest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace
{
	// Parses a class with the given members and hands back its one function. The size check is an
	// EXPECT because gtest's ASSERT macros return without a value and so cannot be used in a
	// function that returns one. The result is a copy, since Info dies on return.
	FFunctionDecl OnlyFunction(const std::string& Members)
	{
		const FHeaderInfo Info = ParseMem(ClassWith(Members));
		EXPECT_EQ(ClassAt(Info, 0).Functions.size(), 1u);
		// After a failed size check the code still gets here, so an empty list has to be met by
		// the range check of at() rather than by operator[].
		return ClassAt(Info, 0).Functions.at(0);
	}

	// Counterpart of OnlyFunction for properties. Members may hold unmarked code as well, but
	// exactly one reflected property is expected.
	FPropertyDecl OnlyProperty(const std::string& Members)
	{
		const FHeaderInfo Info = ParseMem(ClassWith(Members));
		EXPECT_EQ(ClassAt(Info, 0).Properties.size(), 1u);
		return ClassAt(Info, 0).Properties.at(0);
	}

	// Joins each parameter with its default into one string, the form used in the FFunctionCase
	// table. A declaration "float Scale" with default "1.f" gives "float Scale = 1.f"; without a
	// default the declaration stands alone, with no trailing equals sign.
	std::vector<std::string> Declarations(const FFunctionDecl& Function)
	{
		std::vector<std::string> Result;
		for (const FParameterDecl& Parameter : Function.Parameters)
		{
			Result.push_back(Parameter.Declaration + (Parameter.DefaultValue.empty() ? "" : " = " + Parameter.DefaultValue));
		}
		return Result;
	}
}

TEST(HeaderParser, ReadsEveryKindOfTypeInOrderWithItsLines)
{
	const std::string Text = R"HDR(#pragma once
#include "CoreMinimal.h"
#include "Mem.generated.h"

UENUM(BlueprintType) // @enum
enum class EMode : uint8 { A, B };

USTRUCT(BlueprintType) // @struct
struct FRow : public FTableRowBase
{
	GENERATED_BODY() // @struct-body
};

UINTERFACE(MinimalAPI)
class UPokeable : public UInterface // @interface
{
	GENERATED_BODY()
};

class QUILLMOOR_API IPokeable // @native
{
	GENERATED_BODY() // @native-body
};

UCLASS(Abstract, Blueprintable)
class QUILLMOOR_API AThing final : public AActor, public IPokeable
{
	GENERATED_BODY() // @class-body
};
)HDR";
	const FHeaderInfo Info = ParseMem(Text);

	// The checks below use fixed indices: enum 0, struct 1, UINTERFACE class 2, its native class
	// 3, UCLASS 4. Stopping here keeps a missing type from turning into a series of misleading
	// failures.
	ASSERT_EQ(Info.Types.size(), 5u);
	EXPECT_EQ(EnumAt(Info, 0).Name, "EMode");
	// A marked type reports the line of its markup macro, not that of the enum, struct or class
	// keyword below it.
	EXPECT_EQ(EnumAt(Info, 0).Line, LineOf(Text, "@enum"));
	const FClassDecl& Row = ClassAt(Info, 1);
	EXPECT_EQ(Row.Kind, EClassKind::Struct);
	EXPECT_EQ(Row.Line, LineOf(Text, "@struct"));
	EXPECT_EQ(Row.GeneratedBodyLine, LineOf(Text, "@struct-body"));
	EXPECT_EQ(Row.Bases.at(0).Type, "FTableRowBase");
	EXPECT_EQ(ClassAt(Info, 2).Kind, EClassKind::Interface);
	// The marker sits on the class line, while the expected line is that of UINTERFACE just above
	// it, hence the minus one.
	EXPECT_EQ(ClassAt(Info, 2).Line, LineOf(Text, "@interface") - 1);
	const FClassDecl& Native = ClassAt(Info, 3);
	EXPECT_EQ(Native.Kind, EClassKind::NativeInterface);
	EXPECT_EQ(Native.Name, "IPokeable");
	// The native half of an interface carries no markup macro of its own, so its line is that of
	// the class keyword. It is recognised although nothing but its name and the preceding
	// UPokeable tie it to reflection.
	EXPECT_EQ(Native.Line, LineOf(Text, "@native"));
	EXPECT_EQ(Native.GeneratedBodyLine, LineOf(Text, "@native-body"));
	const FClassDecl& Thing = ClassAt(Info, 4);
	EXPECT_EQ(Thing.Name, "AThing");
	EXPECT_EQ(Thing.GeneratedBodyLine, LineOf(Text, "@class-body"));
	// Must be fatal, because Bases[1] would be read out of range if the list after "final :" were
	// cut short. The access keyword "public" is not part of a base's name.
	ASSERT_EQ(Thing.Bases.size(), 2u);
	EXPECT_EQ(Thing.Bases[0].Name, "AActor");
	EXPECT_EQ(Thing.Bases[1].Name, "IPokeable");
	EXPECT_TRUE(HasSpecifier(Thing.Specifiers, "abstract")) << "specifiers match without regard to case";
}

// The first enum mixes the things that can upset a split at commas: a quoted comma and parentheses
// in UMETA, a value followed by UMETA, a parenthesised value, and a comma after the last
// enumerator.
TEST(HeaderParser, ReadsEnumeratorsPastMarkupValuesAndEditorBlocks)
{
	const FHeaderInfo Info = ParseMem(R"HDR(#include "Mem.generated.h"
UENUM()
enum class EResources : uint8
{
	Wood UMETA(DisplayName = "Wood, logs (raw)"),
	Stone = 253 UMETA(Hidden),
	Gold = (1 << 2),
#if WITH_EDITOR
	EditorOnly,
#endif
	Max UMETA(Hidden),
};
UENUM()
enum ELegacy { L_One = 1, L_Two };
UENUM()
enum ESized : int32 { S_Zero };
)HDR");
	const FEnumDecl& Resources = EnumAt(Info, 0);
	EXPECT_TRUE(Resources.bScoped);
	EXPECT_EQ(Resources.UnderlyingType, "uint8");
	std::vector<std::string> Names;
	for (const FEnumeratorDecl& Enumerator : Resources.Enumerators)
	{
		Names.push_back(Enumerator.Name);
	}
	// Checks order and count together. EditorOnly is present because the contents of the
	// WITH_EDITOR block are read, not dropped, and the comma after Max adds no sixth entry.
	EXPECT_THAT(Names, ElementsAre("Wood", "Stone", "Gold", "EditorOnly", "Max"));
	EXPECT_FALSE(EnumAt(Info, 1).bScoped);
	EXPECT_EQ(EnumAt(Info, 1).UnderlyingType, "");
	EXPECT_EQ(EnumAt(Info, 1).Enumerators.size(), 2u);
	// Naming an underlying type does not make an enum scoped: ESized has int32 but lacks the class
	// keyword.
	EXPECT_FALSE(EnumAt(Info, 2).bScoped);
	EXPECT_EQ(EnumAt(Info, 2).UnderlyingType, "int32");
}

TEST(HeaderParser, ReadsSpecifiersWithNestedMetaAndQuotedCommas)
{
	const FPropertyDecl Property = OnlyProperty(R"HDR(
	UPROPERTY(EditAnywhere, Category = "Combat|Damage", meta = (ClampMin = "0", ToolTip = "Hits, then (more) hits"))
	float Damage = 1.0f;)HDR");
	// Only commas outside quotes and parentheses separate specifiers. Cutting this list at each
	// comma would give five pieces instead of three, since one comma lies between the meta entries
	// and another inside the tooltip.
	ASSERT_EQ(Property.Specifiers.size(), 3u);
	EXPECT_EQ(Property.Specifiers[0].Key, "EditAnywhere");
	EXPECT_EQ(Property.Specifiers[1].Value, "Combat|Damage");
	EXPECT_EQ(Property.Specifiers[2].Key, "meta");
	// The value of meta is kept as raw text with its inner quotes, while the plain value of
	// Category above has lost them. The quotes are still needed here, because CollectMetaData has
	// to split this text again without breaking the tooltip at its comma.
	EXPECT_THAT(Property.Specifiers[2].Value, HasSubstr("\"Hits, then (more) hits\""));
	const std::vector<FSpecifier> MetaData = CollectMetaData(Property.Specifiers);
	ASSERT_EQ(MetaData.size(), 2u);
	EXPECT_EQ(MetaData[0].Key, "ClampMin");
	EXPECT_EQ(MetaData[0].Value, "0");
	EXPECT_EQ(MetaData[1].Key, "ToolTip");
	// Quotes are removed only at this second step, once the entry has been separated; the comma
	// and parentheses within survive.
	EXPECT_EQ(MetaData[1].Value, "Hits, then (more) hits");
}

// One row of the property table: the declaration as written after the markup, followed by the
// parts expected from it.
struct FPropertyCase
{
	const char* Declaration;
	const char* Name;
	const char* Type;
	// The text between the brackets, compared as a string, so "int32 Slots[3];" expects "3" and
	// not a number.
	const char* ArrayDimension;
	bool bBitfield;
};

// gtest finds this overload by argument-dependent lookup, so it must stay in the same namespace as
// FPropertyCase. Without it, a failing case would be shown as the raw bytes of the struct.
void PrintTo(const FPropertyCase& Case, std::ostream* Stream)
{
	*Stream << Case.Declaration;
}

// Empty on purpose: it ties the parameter type to the suite name that TEST_P and
// INSTANTIATE_TEST_SUITE_P must share.
class HeaderParserProperty : public ::testing::TestWithParam<FPropertyCase>
{
};

// Puts the declaration on the line below a UPROPERTY and checks how it is taken apart. The
// initializer appears in no field, so it must leave no trace in the name or type.
TEST_P(HeaderParserProperty, SplitsTypeNameAndDeclarator)
{
	const FPropertyCase& Case = GetParam();
	const FPropertyDecl Property = OnlyProperty(std::string("\tUPROPERTY(EditAnywhere)\n\t") + Case.Declaration);
	EXPECT_EQ(Property.Name, Case.Name);
	EXPECT_EQ(Property.Type, Case.Type);
	EXPECT_EQ(Property.ArrayDimension, Case.ArrayDimension);
	EXPECT_EQ(Property.bBitfield, Case.bBitfield);
}

// Each row guards a separate trap. The semicolon inside TEXT("a; b") must not end the declaration,
// the comma in TMap must not look like a second declarator, and ">>" must close two template
// lists. The parentheses in TFunction<void(int32, float)> must not make the member look like a
// function. "mutable" is dropped from the type, whereas "const" and an inline "class" stay part of
// it. A one-bit field is recognised with or without an initializer after its width.
INSTANTIATE_TEST_SUITE_P(Declarations, HeaderParserProperty, ::testing::Values(
	FPropertyCase{ "int32 Count;", "Count", "int32", "", false },
	FPropertyCase{ "float Speed = 600.0f * 2;", "Speed", "float", "", false },
	FPropertyCase{ "FVector Offset{ 0, 0, 1 };", "Offset", "FVector", "", false },
	FPropertyCase{ "FString Label = TEXT(\"a; b\");", "Label", "FString", "", false },
	FPropertyCase{ "int32 Slots[3];", "Slots", "int32", "3", false },
	FPropertyCase{ "uint8 bFlag : 1;", "bFlag", "uint8", "", true },
	FPropertyCase{ "uint8 bOn : 1 = true;", "bOn", "uint8", "", true },
	FPropertyCase{ "TMap<EResources, int32> Costs;", "Costs", "TMap<EResources, int32>", "", false },
	FPropertyCase{ "TArray<TPair<int32, float>> Pairs = {};", "Pairs", "TArray<TPair<int32, float>>", "", false },
	FPropertyCase{ "TSubclassOf<class AActor> SpawnClass;", "SpawnClass", "TSubclassOf<class AActor>", "", false },
	FPropertyCase{ "TObjectPtr<UStaticMeshComponent> Mesh = nullptr;", "Mesh", "TObjectPtr<UStaticMeshComponent>", "", false },
	FPropertyCase{ "class UHealthComponent* Health;", "Health", "class UHealthComponent*", "", false },
	FPropertyCase{ "const UDataTable* Table;", "Table", "const UDataTable*", "", false },
	FPropertyCase{ "TFunction<void(int32, float)> Callback;", "Callback", "TFunction<void(int32, float)>", "", false },
	FPropertyCase{ "mutable int32 Cache;", "Cache", "int32", "", false }));

// One row of the function table. The return type is expected without "static", "virtual" or
// FORCEINLINE, but with its own const and reference sign.
struct FFunctionCase
{
	const char* Declaration;
	const char* Name;
	const char* ReturnType;
	std::vector<std::string> Parameters; // as "Declaration = Default"
	bool bConst;
	bool bStatic;
	bool bHasBody;
};

void PrintTo(const FFunctionCase& Case, std::ostream* Stream)
{
	*Stream << Case.Declaration;
}

class HeaderParserFunction : public ::testing::TestWithParam<FFunctionCase>
{
};

TEST_P(HeaderParserFunction, ReadsSignature)
{
	const FFunctionCase& Case = GetParam();
	const FFunctionDecl Function = OnlyFunction(std::string("\tUFUNCTION(BlueprintCallable)\n\t") + Case.Declaration);
	EXPECT_EQ(Function.Name, Case.Name);
	EXPECT_EQ(Function.ReturnType, Case.ReturnType);
	// Compares whole lists of joined strings, so a failure prints both lists and a wrongly split
	// parameter shows up at once.
	EXPECT_EQ(Declarations(Function), Case.Parameters);
	EXPECT_EQ(Function.bConst, Case.bConst);
	EXPECT_EQ(Function.bStatic, Case.bStatic);
	EXPECT_EQ(Function.bHasBody, Case.bHasBody);
}

// Most rows test where a parameter ends. The declaration of Move holds six commas, but the two in
// FVector(0, 0, 1) and the two in FRotator{ 0, 90, 0 } are nested, so two separators remain and
// give three parameters. Commas in a string, in the character ',' and in UPARAM text do not count
// either, and UPARAM itself is removed. In "(Min < Max)" the "<" is a comparison and must not open
// a template list. "Fire(void)" has no parameters, and bConst refers to the const after the
// parameter list, not to one in the return type.
INSTANTIATE_TEST_SUITE_P(Declarations, HeaderParserFunction, ::testing::Values(
	FFunctionCase{ "void Fire();", "Fire", "void", {}, false, false, false },
	FFunctionCase{ "void Fire(void);", "Fire", "void", {}, false, false, false },
	FFunctionCase{ "float GetHealth() const;", "GetHealth", "float", {}, true, false, false },
	FFunctionCase{ "static UMyLibrary* Get(const UObject* WorldContext);", "Get", "UMyLibrary*", { "const UObject* WorldContext" }, false, true, false },
	FFunctionCase{ "virtual void Tick(float DeltaTime) override final;", "Tick", "void", { "float DeltaTime" }, false, false, false },
	FFunctionCase{ "FORCEINLINE int32 Twice(int32 X) const { if (X) { return X * 2; } return 0; }", "Twice", "int32", { "int32 X" }, true, false, true },
	FFunctionCase{ "const TMap<FName, int32>& GetCosts() const;", "GetCosts", "const TMap<FName, int32>&", {}, true, false, false },
	FFunctionCase{ "TArray<AActor*> Find(TSubclassOf<AActor> Class, const TMap<EResources, int32>& Costs);", "Find", "TArray<AActor*>",
		{ "TSubclassOf<AActor> Class", "const TMap<EResources, int32>& Costs" }, false, false, false },
	FFunctionCase{ "void Move(FVector Direction = FVector(0, 0, 1), float Scale = 1.f, FRotator R = FRotator{ 0, 90, 0 });", "Move", "void",
		{ "FVector Direction = FVector(0, 0, 1)", "float Scale = 1.f", "FRotator R = FRotator{ 0, 90, 0 }" }, false, false, false },
	FFunctionCase{ "void Say(const FString& Text = TEXT(\"a, (b)\"), TCHAR End = ',');", "Say", "void",
		{ "const FString& Text = TEXT(\"a, (b)\")", "TCHAR End = ','" }, false, false, false },
	FFunctionCase{ "void Fill(UPARAM(ref) TArray<int32>& Values, UPARAM(DisplayName = \"How, many\") int32 Count);", "Fill", "void",
		{ "TArray<int32>& Values", "int32 Count" }, false, false, false },
	FFunctionCase{ "void Pick(TArray<TPair<int32, int32>> Pairs = TArray<TPair<int32, int32>>());", "Pick", "void",
		{ "TArray<TPair<int32, int32>> Pairs = TArray<TPair<int32, int32>>()" }, false, false, false },
	FFunctionCase{ "TArray<FVector> TryRecomputePath(UWorld* world, const UNavigationSystemV1* navMesh, const AActor* curTarget);",
		"TryRecomputePath", "TArray<FVector>", { "UWorld* world", "const UNavigationSystemV1* navMesh", "const AActor* curTarget" }, false, false,
		false },
	FFunctionCase{ "void Clamp(bool bLow = (Min < Max), TFunction<void(int32, float)> Then = {});", "Clamp", "void",
		{ "bool bLow = (Min < Max)", "TFunction<void(int32, float)> Then = {}" }, false, false, false }));

// The table above compares joined declarations only, so a wrong border between type and name would
// go unnoticed there. Here the reference and pointer signs must land in the type, and the leading
// underscore in the name.
TEST(HeaderParser, KeepsParameterTypesAndNamesApart)
{
	const FFunctionDecl Function = OnlyFunction("\tUFUNCTION()\n\tvoid Hit(const TScriptInterface<IDamager>& _damager, class AActor* Other = nullptr);");
	ASSERT_EQ(Function.Parameters.size(), 2u);
	EXPECT_EQ(Function.Parameters[0].Type, "const TScriptInterface<IDamager>&");
	EXPECT_EQ(Function.Parameters[0].Name, "_damager");
	EXPECT_EQ(Function.Parameters[1].Type, "class AActor*");
	EXPECT_EQ(Function.Parameters[1].Name, "Other");
	EXPECT_EQ(Function.Parameters[1].DefaultValue, "nullptr");
}

// Three types in a row show that access starts afresh for each one: public for a struct, private
// for a class, whatever the previous type ended with.
TEST(HeaderParser, TracksAccessPerClassAndAfterGeneratedBody)
{
	const FHeaderInfo Info = ParseMem(R"HDR(#include "Mem.generated.h"
USTRUCT()
struct FOpen
{
	UPROPERTY() int32 BeforeBody;
	GENERATED_BODY()
	UPROPERTY() int32 AfterBody;
};
UCLASS()
class UClosed : public UObject
{
	UPROPERTY() int32 BeforeBody;
	GENERATED_BODY()
public:
	UPROPERTY() int32 Public;
protected:
	UPROPERTY() int32 Protected;
	UFUNCTION() void ProtectedFunction();
private:
	UPROPERTY() int32 Private;
};
UCLASS()
class UReset : public UObject
{
public:
	GENERATED_BODY()
	UPROPERTY() int32 AfterBody;
};
)HDR");
	const FClassDecl& Open = ClassAt(Info, 0);
	EXPECT_EQ(Open.Properties[0].Access, EAccess::Public);
	EXPECT_EQ(Open.Properties[1].Access, EAccess::Public) << "a structure's generated body changes no access";
	const FClassDecl& Closed = ClassAt(Info, 1);
	// Declared before any access label, so the C++ default for a class applies.
	EXPECT_EQ(Closed.Properties[0].Access, EAccess::Private);
	EXPECT_EQ(Closed.Properties[1].Access, EAccess::Public);
	EXPECT_EQ(Closed.Properties[2].Access, EAccess::Protected);
	// Functions are listed apart from properties, so this is index 0 although three properties
	// come before it; the "protected:" label applies to both lists.
	EXPECT_EQ(Closed.Functions[0].Access, EAccess::Protected);
	EXPECT_EQ(Closed.Properties[3].Access, EAccess::Private);
	// The "public:" label stands before the macro here, and the macro overrides it for what
	// follows.
	EXPECT_EQ(ClassAt(Info, 2).Properties[0].Access, EAccess::Private) << "the generated body of a class ends in private:";
}

// Surrounds one reflected class with code that resembles markup or unbalances braces: markup in
// comments and a #define, delegate macros, nested types, a lambda, and braces inside the character
// '}' and a string. If one of those quoted braces were counted, UBusy would end in the wrong place
// and its later members would be lost.
TEST(HeaderParser, SkipsCodeThatIsNotReflected)
{
	const FHeaderInfo Info = ParseMem(R"HDR(#include "Mem.generated.h"
// UPROPERTY() in a comment, /* UFUNCTION() */ too
#define MAKE_PROPERTY UPROPERTY() int32 FromMacro;
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnHit, AActor*, Actor, float, Damage);
DECLARE_DELEGATE_OneParam(FOnDone, bool);
namespace Helpers { inline int32 Clamp(int32 V) { return V < 0 ? 0 : V; } }
class FPlain { public: void Run() { struct FLocal { int X; }; } };
UCLASS()
class UBusy : public UObject
{
	GENERATED_BODY()

	DECLARE_MULTICAST_DELEGATE(FOnInner);
	struct FNested { int32 A; struct FDeeper { char B = '}'; }; };
	enum class EInner : uint8 { X, Y };
	uint8 bNotReflected : 1;
	void Inline() { const char* Text = "} { UPROPERTY()"; if (Text) { for (;;) { break; } } }
	TFunction<void()> Lambda = []() { int32 Braces[] = { 1, 2 }; };

public:
	UFUNCTION(BlueprintCallable)
	void Reflected();
#if WITH_EDITOR
	UPROPERTY(EditAnywhere)
	int32 EditorValue;
#endif
};
)HDR");
	ASSERT_EQ(Info.Types.size(), 1u);
	const FClassDecl& Busy = ClassAt(Info, 0);
	// Inline() and the other unmarked members are skipped; only a UFUNCTION puts a function in
	// this list.
	ASSERT_EQ(Busy.Functions.size(), 1u);
	EXPECT_EQ(Busy.Functions[0].Name, "Reflected");
	// The unmarked bitfield is not collected, while EditorValue is, even though it stands inside
	// an #if block.
	ASSERT_EQ(Busy.Properties.size(), 1u);
	EXPECT_EQ(Busy.Properties[0].Name, "EditorValue");
}

// The specifier decides the kind of event, and a NativeEvent is also matched with a member of the
// same name plus "_Implementation".
TEST(HeaderParser, ClassifiesEventsAndFindsDeclaredImplementations)
{
	const FHeaderInfo Info = ParseMem(R"HDR(#include "Mem.generated.h"
UINTERFACE()
class UGreeter : public UInterface { GENERATED_BODY() };
class IGreeter
{
	GENERATED_BODY()
public:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	int32 Greet(const FString& Name) const;
	virtual int32 Greet_Implementation(const FString& Name) const { return 0; }
	UFUNCTION(BlueprintNativeEvent)
	void Wave();
	UFUNCTION(BlueprintImplementableEvent)
	void OnGreeted();
};
)HDR");
	const FClassDecl& Greeter = ClassAt(Info, 1);
	// Four functions are declared, but Greet_Implementation has no markup of its own. It is not
	// listed and only sets the flag on Greet.
	ASSERT_EQ(Greeter.Functions.size(), 3u);
	EXPECT_EQ(Greeter.Functions[0].Kind, EFunctionKind::NativeEvent);
	EXPECT_TRUE(Greeter.Functions[0].bImplementationDeclared);
	EXPECT_TRUE(Greeter.Functions[0].bConst);
	EXPECT_EQ(Greeter.Functions[1].Kind, EFunctionKind::NativeEvent);
	// Wave is the contrast to Greet: same kind, but with no Wave_Implementation in the class.
	EXPECT_FALSE(Greeter.Functions[1].bImplementationDeclared);
	EXPECT_EQ(Greeter.Functions[2].Kind, EFunctionKind::ImplementableEvent);
}

// The generated include is required only once there is a reflected type, and a UCLASS in a comment
// does not make one. A refusal would throw out of ParseMem and fail the test, so returning at all
// is half of the check.
TEST(HeaderParser, AcceptsAHeaderWithoutReflectedTypesAndNoGeneratedInclude)
{
	const FHeaderInfo Info = ParseMem("#pragma once\n// Mentions UCLASS only in a comment.\nclass FNothing {};\n");
	EXPECT_TRUE(Info.Types.empty());
}

struct FErrorCase
{
	// Becomes the end of the test name, so it must be unique in the table and consist of letters,
	// digits or underscores, as gtest requires.
	const char* Name;
	std::string Text; // the offending line carries the comment "@error"
	// A fragment that must occur in the error text, not the full message, so the wording around it
	// may change.
	const char* Message;
};

void PrintTo(const FErrorCase& Case, std::ostream* Stream)
{
	*Stream << Case.Message;
}

class HeaderParserError : public ::testing::TestWithParam<FErrorCase>
{
};

// Checks both halves of a refusal: what is reported and where. An exception of another type is not
// caught here and is reported by gtest as a failure.
TEST_P(HeaderParserError, FailsOnTheMarkedLine)
{
	const FErrorCase& Case = GetParam();
	try
	{
		ParseMem(Case.Text);
		// Reached only if parsing succeeded. FAIL records a fatal failure and returns from the
		// test, so the handler below does not run.
		FAIL() << "accepted a header it should refuse";
	}
	catch (const FHeaderError& Error)
	{
		EXPECT_EQ(Error.Line, LineOf(Case.Text, "@error"));
		EXPECT_THAT(Error.what(), HasSubstr(Case.Message));
	}
}

// Passed as the last argument of the instantiation below, it replaces gtest's numeric suffixes, so
// a case is called FailsOnTheMarkedLine/WideBitfield rather than FailsOnTheMarkedLine/5.
std::string PrintErrorCase(const ::testing::TestParamInfo<FErrorCase>& Info)
{
	return Info.param.Name;
}

// Each text carries a single "@error", and its place is part of the expectation. A fault inside a
// declaration is blamed on that declaration, even if the parser notices it later:
// PropertyWithoutSemicolon points at Count, not at the next UPROPERTY. If nothing usable follows
// the markup, or a whole type lacks something, the markup line is blamed, as in
// PropertyAtEndOfBody and ClassWithoutBase. UnnamedParameter breaks its list over two lines and
// expects the second, where parameter 2 stands. In UnterminatedComment the marker lies within the
// open comment, on the line where it begins.
INSTANTIATE_TEST_SUITE_P(Headers, HeaderParserError, ::testing::Values(
	FErrorCase{ "PropertyThatIsAFunction", ClassWith("\tUPROPERTY()\n\tvoid Tick(float Delta); // @error"), "not a function" },
	FErrorCase{ "PropertyWithoutName", ClassWith("\tUPROPERTY()\n\tTArray<int32>; // @error"), "a type and a name" },
	FErrorCase{ "PropertyWithoutSemicolon", ClassWith("\tUPROPERTY()\n\tint32 Count // @error\n\tUPROPERTY() int32 Other;"), "expected ';'" },
	FErrorCase{ "PropertyAtEndOfBody", ClassWith("\tUPROPERTY(EditAnywhere) // @error\n"), "must be followed by a member variable" },
	FErrorCase{ "TwoDeclaratorsInOneProperty", ClassWith("\tUPROPERTY()\n\tint32 A, B; // @error"), "one member variable" },
	FErrorCase{ "WideBitfield", ClassWith("\tUPROPERTY()\n\tuint8 bFlags : 3; // @error"), "one bit" },
	FErrorCase{ "StaticProperty", ClassWith("\tUPROPERTY()\n\tstatic int32 Count; // @error"), "static" },
	FErrorCase{ "MetaWithoutParentheses", ClassWith("\tUPROPERTY(meta = BindWidget) // @error\n\tUObject* Box;"), "meta = (Key, Key = Value)" },
	FErrorCase{ "FunctionFollowedByMarkup", ClassWith("\tUFUNCTION() // @error\n\tUPROPERTY() int32 Count;"), "must be followed by a function declaration" },
	FErrorCase{ "FunctionThatIsAVariable", ClassWith("\tUFUNCTION()\n\tint32 Count = 0; // @error"), "must be followed by a function declaration" },
	FErrorCase{ "UnclosedParameterList", ClassWith("\tUFUNCTION()\n\tvoid Fire(int32 Count; // @error\n"), "never closed" },
	FErrorCase{ "UnnamedParameter", ClassWith("\tUFUNCTION()\n\tvoid Fire(int32 Count,\n\t\tconst FVector&); // @error"), "parameter 2 of 'Fire'" },
	FErrorCase{ "PureVirtualFunction", ClassWith("\tUFUNCTION()\n\tvirtual void Fire() = 0; // @error"), "pure virtual" },
	FErrorCase{ "Constructor", ClassWith("\tUFUNCTION()\n\tUMem(); // @error"), "no return type" },
	FErrorCase{ "OverloadedFunction", ClassWith("\tUFUNCTION() void Fire();\n\tUFUNCTION() void Fire(int32 Count); // @error"), "cannot be overloaded" },
	FErrorCase{ "StaticImplementableEvent", ClassWith("\tUFUNCTION(BlueprintImplementableEvent)\n\tstatic void OnFire(); // @error"), "cannot be static" },
	FErrorCase{ "StaticNativeEvent", ClassWith("\tUFUNCTION(BlueprintNativeEvent)\n\tstatic void OnFire(); // @error"), "cannot be static" },
	FErrorCase{ "EventWithBody", ClassWith("\tUFUNCTION(BlueprintNativeEvent)\n\tvoid OnFire() {} // @error"), "OnFire_Implementation" },
	FErrorCase{ "EventReturningReference", ClassWith("\tUFUNCTION(BlueprintImplementableEvent)\n\tconst FString& Name() const; // @error"), "reference" },
	FErrorCase{ "UnknownMarkupInClass", ClassWith("\tUPROPERY(EditAnywhere) // @error\n\tint32 Count;"), "unknown reflection markup 'UPROPERY'" },
	FErrorCase{ "UnknownMarkupAtFileScope", "#include \"Mem.generated.h\"\nUCLAS() // @error\nclass UMem : public UObject { GENERATED_BODY() };\n", "unknown reflection markup 'UCLAS'" },
	FErrorCase{ "PropertyAtFileScope", "#include \"Mem.generated.h\"\nnamespace Game\n{\n\tUPROPERTY() int32 Global; // @error\n}\n", "outside a reflected type" },
	FErrorCase{ "ClassWithoutGeneratedBody", "#include \"Mem.generated.h\"\nUCLASS() // @error\nclass UMem : public UObject\n{\n};\n", "has no GENERATED_BODY()" },
	FErrorCase{ "NativeInterfaceWithoutGeneratedBody", "#include \"Mem.generated.h\"\nUINTERFACE()\nclass UMem : public UInterface { GENERATED_BODY() };\nclass IMem // @error\n{\n};\n", "has no GENERATED_BODY()" },
	FErrorCase{ "GeneratedBodyInPlainClass", "#include \"Mem.generated.h\"\nclass FPlain\n{\n\tGENERATED_BODY() // @error\n};\n", "GENERATED_BODY outside a reflected type" },
	FErrorCase{ "SecondGeneratedBody", ClassWith("\tGENERATED_BODY() // @error"), "second GENERATED_BODY" },
	FErrorCase{ "MissingGeneratedInclude", "#include \"CoreMinimal.h\"\nUSTRUCT() // @error\nstruct FMem { GENERATED_BODY() };\n", "must include \"Mem.generated.h\"" },
	FErrorCase{ "IncludeAfterGeneratedInclude", "#include \"Mem.generated.h\"\n#include \"Other.h\" // @error\nUSTRUCT()\nstruct FMem { GENERATED_BODY() };\n", "must be the last #include" },
	FErrorCase{ "InterfaceWithoutNativeClass", "#include \"Mem.generated.h\"\nUINTERFACE() // @error\nclass UMem : public UInterface { GENERATED_BODY() };\nclass IOther { };\n", "'IMem'" },
	FErrorCase{ "NonEventInInterface", "#include \"Mem.generated.h\"\nUINTERFACE()\nclass UMem : public UInterface { GENERATED_BODY() };\nclass IMem\n{\n\tGENERATED_BODY()\npublic:\n\tUFUNCTION(BlueprintCallable)\n\tvoid Poke(); // @error\n};\n", "must be a BlueprintNativeEvent" },
	FErrorCase{ "FunctionInStruct", "#include \"Mem.generated.h\"\nUSTRUCT()\nstruct FMem\n{\n\tGENERATED_BODY()\n\tUFUNCTION() // @error\n\tvoid Run();\n};\n", "cannot have UFUNCTIONs" },
	FErrorCase{ "ForwardDeclaredClass", "#include \"Mem.generated.h\"\nUCLASS()\nclass UMem; // @error\n", "not a forward declaration" },
	FErrorCase{ "ClassWithoutBase", "#include \"Mem.generated.h\"\nUCLASS() // @error\nclass UMem { GENERATED_BODY() };\n", "must derive from" },
	FErrorCase{ "StructWithoutPrefix", "#include \"Mem.generated.h\"\nUSTRUCT() // @error\nstruct Mem { GENERATED_BODY() };\n", "F prefix" },
	FErrorCase{ "UnclosedSpecifierList", "#include \"Mem.generated.h\"\nUENUM(BlueprintType // @error\nenum class EMem : uint8 { A };\n", "never closed" },
	FErrorCase{ "BadEnumerator", "#include \"Mem.generated.h\"\nUENUM()\nenum class EMem : uint8\n{\n\tA,\n\t3 // @error\n};\n", "in UENUM 'EMem'" },
	FErrorCase{ "NestedReflectedType", ClassWith("\tUENUM() // @error\n\tenum class EInner : uint8 { A };"), "nested reflected types" },
	FErrorCase{ "UnterminatedComment", "#include \"Mem.generated.h\"\n/* never closed // @error\nUCLASS()\n", "unterminated comment" }),
	PrintErrorCase);
