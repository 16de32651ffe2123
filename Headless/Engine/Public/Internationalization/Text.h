// FText: display text. There is no localisation headless, so LOCTEXT/NSLOCTEXT make text from the literal (the
// namespace and key are checked to be literals, nothing more). Numbers format as the engine's default English
// culture does: grouping separators and at most three fractional digits ("1,234.5").
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"
#include <memory>
#include <type_traits>

// Unscoped, so the values are used bare, as in the default below. The first three differ only on
// ties: at whole numbers 2.5 goes to 2, 3 and 2 in that order. The other four depend on direction,
// not on the nearest value.
enum ERoundingMode
{
	HalfToEven,
	HalfFromZero,
	HalfToZero,
	FromZero,
	ToZero,
	ToNegativeInfinity,
	ToPositiveInfinity
};

// The setters return the same object, so calls can be chained. They store values as given: no
// range is checked, and a minimum is not compared with its maximum.
struct FNumberFormattingOptions
{
	bool AlwaysSign = false;
	bool UseGrouping = true;
	// Ties go to the even last digit: 0.0625 cut to three fractional digits gives 0.062, not
	// 0.063.
	ERoundingMode RoundingMode = HalfToEven;
	int32 MinimumIntegralDigits = 1;
	int32 MaximumIntegralDigits = 324;
	int32 MinimumFractionalDigits = 0;
	int32 MaximumFractionalDigits = 3;

	FNumberFormattingOptions& SetAlwaysSign(bool bValue)
	{
		AlwaysSign = bValue;
		return *this;
	}
	FNumberFormattingOptions& SetUseGrouping(bool bValue)
	{
		UseGrouping = bValue;
		return *this;
	}
	FNumberFormattingOptions& SetRoundingMode(ERoundingMode Value)
	{
		RoundingMode = Value;
		return *this;
	}
	FNumberFormattingOptions& SetMinimumIntegralDigits(int32 Value)
	{
		MinimumIntegralDigits = Value;
		return *this;
	}
	FNumberFormattingOptions& SetMaximumIntegralDigits(int32 Value)
	{
		MaximumIntegralDigits = Value;
		return *this;
	}
	FNumberFormattingOptions& SetMinimumFractionalDigits(int32 Value)
	{
		MinimumFractionalDigits = Value;
		return *this;
	}
	FNumberFormattingOptions& SetMaximumFractionalDigits(int32 Value)
	{
		MaximumFractionalDigits = Value;
		return *this;
	}

	static const FNumberFormattingOptions& DefaultWithGrouping();
	static const FNumberFormattingOptions& DefaultNoGrouping();
};

// Declared ahead because the two classes need each other: FText's Format overloads name containers
// of this type, while this type holds an FText by value and so must be defined after it.
class FFormatArgumentValue;
using FFormatOrderedArguments = TArray<FFormatArgumentValue>;
using FFormatNamedArguments = TMap<FString, FFormatArgumentValue>;

// An immutable value over a shared string. Copying a text shares the string instead of duplicating
// it, and operations that change the content, such as ToUpper, build a new text and leave the
// source alone.
class FText
{
public:
	FText();

	static FText FromString(const FString& String);
	static FText FromString(FString&& String);
	static FText FromName(FName Name) { return FromString(Name.ToString()); }
	// The same as FromString; the text keeps no mark of having been made this way.
	static FText AsCultureInvariant(const FString& String) { return FromString(String); }
	static FText AsCultureInvariant(FString&& String) { return FromString(MoveTemp(String)); }
	static const FText& GetEmpty();

	// The cast picks the int64 overload; without it the call would choose this one again and
	// recurse.
	static FText AsNumber(int32 Value, const FNumberFormattingOptions* const Options = nullptr) { return AsNumber(int64(Value), Options); }
	// Goes through int64 rather than uint64, which loses nothing: the largest uint32, 4294967295,
	// fits.
	static FText AsNumber(uint32 Value, const FNumberFormattingOptions* const Options = nullptr) { return AsNumber(int64(Value), Options); }
	static FText AsNumber(int64 Value, const FNumberFormattingOptions* const Options = nullptr);
	static FText AsNumber(uint64 Value, const FNumberFormattingOptions* const Options = nullptr);
	// Widening exposes the float's own error, as 0.1f becomes about 0.1000000015, but the default
	// limit of three fractional digits hides it.
	static FText AsNumber(float Value, const FNumberFormattingOptions* const Options = nullptr) { return AsNumber(double(Value), Options); }
	static FText AsNumber(double Value, const FNumberFormattingOptions* const Options = nullptr);
	// 0.25 -> "25%".
	static FText AsPercent(double Value, const FNumberFormattingOptions* const Options = nullptr);

	// "{0} of {1}", each argument in the order given; "`{" escapes a brace.
	template<typename... ArgTypes>
		requires(sizeof...(ArgTypes) > 0 && ((!std::is_same_v<std::decay_t<ArgTypes>, FFormatOrderedArguments> && !std::is_same_v<std::decay_t<ArgTypes>, FFormatNamedArguments>) && ...))
	static FText Format(const FText& Pattern, ArgTypes&&... Args);
	// The template above excludes both argument containers by its constraint. Otherwise a
	// non-const array would match its forwarding reference better than this const reference, and
	// the whole array would be taken as one argument.
	static FText Format(const FText& Pattern, const FFormatOrderedArguments& Arguments);
	// "{Name}" arguments.
	static FText Format(const FText& Pattern, const FFormatNamedArguments& Arguments);
	template<typename... ArgTypes>
	static FText FormatOrdered(const FText& Pattern, ArgTypes&&... Args);
	template<typename... ArgTypes>
	static FText FormatNamed(const FText& Pattern, ArgTypes&&... Args);

	// The reference stays valid only while some text sharing this string is alive; take a copy to
	// keep it longer.
	const FString& ToString() const { return *Data; }
	FString BuildSourceString() const { return *Data; }
	bool IsEmpty() const { return Data->IsEmpty(); }
	bool IsEmptyOrWhitespace() const { return Data->TrimStartAndEnd().IsEmpty(); }
	bool IsNumeric() const { return Data->IsNumeric(); }
	// A constant answer: nothing records how a text was made, so one from INVTEXT gives false too.
	bool IsCultureInvariant() const { return false; }
	bool IsTransient() const { return false; }

	// Display strings compared case-sensitively (the engine's default comparison level).
	bool EqualTo(const FText& Other) const { return Data->Equals(*Other.Data, ESearchCase::CaseSensitive); }
	bool EqualToCaseIgnored(const FText& Other) const { return Data->Equals(*Other.Data, ESearchCase::IgnoreCase); }
	// Same text instance: copies are identical, two texts made from equal strings are not.
	bool IdenticalTo(const FText& Other) const { return Data == Other.Data || (IsEmpty() && Other.IsEmpty()); }
	// Uses the same case rule as EqualTo, so sorting and equality agree: "abc" and "ABC" are
	// neither equal nor tied.
	int32 CompareTo(const FText& Other) const { return Data->Compare(*Other.Data, ESearchCase::CaseSensitive); }

	// The result is a new instance even when no letter changes, so unless it is empty it is not
	// IdenticalTo its source.
	FText ToUpper() const { return FromString(Data->ToUpper()); }
	FText ToLower() const { return FromString(Data->ToLower()); }
	static FText TrimPrecedingAndTrailing(const FText& Text) { return FromString(Text.Data->TrimStartAndEnd()); }

private:
	explicit FText(std::shared_ptr<const FString> InData)
		: Data(MoveTemp(InData))
	{
	}

	// Const because several texts may share the string: a change through one would show in the
	// others. The accessors dereference it without a null check, so a text can be read only while
	// this is set.
	std::shared_ptr<const FString> Data;
};

// A tagged value for one format argument. The constructors are implicit, so plain numbers and
// texts can be added straight to the argument containers, and the argument's C++ type decides the
// tag.
class FFormatArgumentValue
{
public:
	enum class EType : uint8
	{
		Int,
		UInt,
		Float,
		Double,
		Text
	};

	// Equals the integer 0, since IntValue starts at zero.
	FFormatArgumentValue()
		: Type(EType::Int)
	{
	}
	// A bool argument also lands here, by integral promotion, and is held as 0 or 1.
	FFormatArgumentValue(int32 Value)
		: Type(EType::Int)
		, IntValue(Value)
	{
	}
	FFormatArgumentValue(uint32 Value)
		: Type(EType::UInt)
		, UIntValue(Value)
	{
	}
	FFormatArgumentValue(int64 Value)
		: Type(EType::Int)
		, IntValue(Value)
	{
	}
	// Unsigned values have their own field because the upper half of the uint64 range, from
	// 9223372036854775808 on, has no int64 form.
	FFormatArgumentValue(uint64 Value)
		: Type(EType::UInt)
		, UIntValue(Value)
	{
	}
	// Shares DoubleValue with the double constructor; the widening is exact, and only the tag
	// tells the two apart afterwards.
	FFormatArgumentValue(float Value)
		: Type(EType::Float)
		, DoubleValue(Value)
	{
	}
	FFormatArgumentValue(double Value)
		: Type(EType::Double)
		, DoubleValue(Value)
	{
	}
	FFormatArgumentValue(const FText& Value)
		: Type(EType::Text)
		, TextValue(Value)
	{
	}
	// Headless convenience: an FString argument formats as its text.
	FFormatArgumentValue(const FString& Value)
		: Type(EType::Text)
		, TextValue(FText::FromString(Value))
	{
	}

	EType GetType() const { return Type; }
	FString ToFormattedString() const;

private:
	// Says which of the fields below holds the argument; the others keep their defaults and carry
	// no meaning.
	EType Type;
	int64 IntValue = 0;
	uint64 UIntValue = 0;
	double DoubleValue = 0.0;
	FText TextValue;
};

struct FFormatArgumentData
{
	FString ArgumentName;
	FFormatArgumentValue ArgumentValue;
};

// Defined here, not in the class, because it needs FFormatArgumentValue complete. The constraint
// must repeat the declaration's, or the compiler treats this as a different template.
template<typename... ArgTypes>
	requires(sizeof...(ArgTypes) > 0 && ((!std::is_same_v<std::decay_t<ArgTypes>, FFormatOrderedArguments> && !std::is_same_v<std::decay_t<ArgTypes>, FFormatNamedArguments>) && ...))
FText FText::Format(const FText& Pattern, ArgTypes&&... Args)
{
	// The fold below appends from left to right, so an argument's position becomes its index: for
	// "{0} of {1}" with 3 and 10, element 0 holds 3 and element 1 holds 10.
	FFormatOrderedArguments Arguments;
	Arguments.Reserve(int32(sizeof...(ArgTypes)));
	(Arguments.Emplace(FFormatArgumentValue(Forward<ArgTypes>(Args))), ...);
	// The constraint rules this template out for the array type, so the call reaches the array
	// overload and cannot recurse.
	return Format(Pattern, static_cast<const FFormatOrderedArguments&>(Arguments));
}

template<typename... ArgTypes>
FText FText::FormatOrdered(const FText& Pattern, ArgTypes&&... Args)
{
	// Needs at least one argument, because Format's constraint rejects an empty pack.
	return Format(Pattern, Forward<ArgTypes>(Args)...);
}

namespace Headless::TextPrivate
{
	// Ends the recursion once no pairs are left. It has to be declared before the template, whose
	// last step calls it by unqualified name.
	inline void AddNamedArguments(FFormatNamedArguments&)
	{
	}

	template<typename NameType, typename ValueType, typename... RestTypes>
	void AddNamedArguments(FFormatNamedArguments& Arguments, NameType&& Name, ValueType&& Value, RestTypes&&... Rest)
	{
		// Takes one pair off the front per call: "A", 1, "B", 2 adds A with 1, then recurses with
		// "B", 2, then with nothing.
		Arguments.Add(FString(Name), FFormatArgumentValue(Forward<ValueType>(Value)));
		AddNamedArguments(Arguments, Forward<RestTypes>(Rest)...);
	}
}

template<typename... ArgTypes>
FText FText::FormatNamed(const FText& Pattern, ArgTypes&&... Args)
{
	// With an odd count the recursion would end on a lone name that no overload accepts; this
	// reports the mistake in plain words instead.
	static_assert(sizeof...(ArgTypes) % 2 == 0, "FormatNamed takes name/value pairs");
	FFormatNamedArguments Arguments;
	Headless::TextPrivate::AddNamedArguments(Arguments, Forward<ArgTypes>(Args)...);
	return Format(Pattern, Arguments);
}

namespace Headless
{
	// What LOCTEXT and NSLOCTEXT expand to: the literal as text (no localisation headless).
	FText MakeLocalizedText(const TCHAR* Namespace, const TCHAR* Key, const TCHAR* SourceString);
}

inline FString LexToString(const FText& Value)
{
	return Value.ToString();
}

#define NSLOCTEXT(InNamespace, InKey, InTextLiteral) ::Headless::MakeLocalizedText(TEXT(InNamespace), TEXT(InKey), TEXT(InTextLiteral))
// Needs LOCTEXT_NAMESPACE defined, as in the engine.
#define LOCTEXT(InKey, InTextLiteral) ::Headless::MakeLocalizedText(TEXT(LOCTEXT_NAMESPACE), TEXT(InKey), TEXT(InTextLiteral))
// The literal becomes a temporary FString, so the rvalue overload takes it.
#define INVTEXT(InTextLiteral) FText::AsCultureInvariant(TEXT(InTextLiteral))
