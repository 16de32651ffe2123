// What the header tool reads out of a header: the reflected types with their properties and functions, in the
// order they appear. The generator works from this alone, so the parser and the generator can be tested apart.
#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace HeaderTool
{
	// A header that cannot be reflected; the tool reports it as "<file>:<Line>: error: <message>".
	class FHeaderError : public std::runtime_error
	{
	public:
		FHeaderError(int InLine, const std::string& Message)
			: std::runtime_error(Message)
			, Line(InLine)
		{
		}

		int Line = 0;
	};

	enum class EAccess : unsigned char
	{
		Public,
		Protected,
		Private
	};

	// One entry of a markup list: `EditAnywhere` (no value), `Category = "Combat"`, `meta = (...)`.
	struct FSpecifier
	{
		std::string Key;
		std::string Value;
		// The entries of a `meta = (...)` list, each with its value unquoted: `BindWidget`, `ClampMin = "0"`.
		std::vector<FSpecifier> MetaData;
	};

	struct FPropertyDecl
	{
		std::string Name;
		std::string Type;
		std::string ArrayDimension; // "3" for `int32 Slots[3]`, empty otherwise
		std::vector<FSpecifier> Specifiers;
		EAccess Access = EAccess::Public;
		bool bBitfield = false;
		int Line = 0;
	};

	struct FParameterDecl
	{
		std::string Type;         // "const FString&"
		std::string Name;         // "Label"
		std::string Declaration;  // "const FString& Label", as written, without markup or default
		std::string DefaultValue; // "TEXT(\"x\")", empty when there is none
	};

	enum class EFunctionKind : unsigned char
	{
		Plain,
		ImplementableEvent, // BlueprintImplementableEvent: the body is generated, content may override it
		NativeEvent         // BlueprintNativeEvent: the body is generated and falls back to Name_Implementation
	};

	struct FFunctionDecl
	{
		std::string Name;
		std::string ReturnType;
		std::vector<FParameterDecl> Parameters;
		std::vector<FSpecifier> Specifiers;
		EFunctionKind Kind = EFunctionKind::Plain;
		EAccess Access = EAccess::Public;
		bool bStatic = false;
		bool bConst = false;
		bool bVirtual = false;
		bool bHasBody = false;
		// The class declares Name_Implementation itself; otherwise the generated body declares it.
		bool bImplementationDeclared = false;
		int Line = 0;

		bool IsEvent() const { return Kind != EFunctionKind::Plain; }
	};

	enum class EClassKind : unsigned char
	{
		Class,          // UCLASS
		Struct,         // USTRUCT
		Interface,      // UINTERFACE: the reflected U-class of an interface
		NativeInterface // the I-class that implementers inherit
	};

	struct FBaseDecl
	{
		std::string Type; // "TBase<AFoo>", as written, without the access specifier
		std::string Name; // the last plain identifier: "TBase", "IDamageable"
	};

	struct FClassDecl
	{
		EClassKind Kind = EClassKind::Class;
		std::string Name;
		std::vector<FBaseDecl> Bases;
		std::vector<FSpecifier> Specifiers;
		std::vector<FPropertyDecl> Properties;
		std::vector<FFunctionDecl> Functions;
		int Line = 0;          // the markup (or, for an I-class, the class keyword)
		int GeneratedBodyLine = 0;
	};

	struct FEnumeratorDecl
	{
		std::string Name;
		int Line = 0;
	};

	struct FEnumDecl
	{
		std::string Name;
		std::string UnderlyingType; // empty without a fixed underlying type
		std::vector<FEnumeratorDecl> Enumerators;
		std::vector<FSpecifier> Specifiers;
		bool bScoped = false;
		int Line = 0;
	};

	using FTypeDecl = std::variant<FEnumDecl, FClassDecl>;

	struct FHeaderInfo
	{
		std::vector<FTypeDecl> Types; // in the order the header declares them
	};

	bool HasSpecifier(const std::vector<FSpecifier>& Specifiers, const char* Key);
	// Every entry of the list's `meta = (...)` specifiers, in order.
	std::vector<FSpecifier> CollectMetaData(const std::vector<FSpecifier>& Specifiers);
}
