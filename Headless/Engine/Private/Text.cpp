/*
 * Builds display texts from strings, numbers and patterns. The number paths turn a value into
 * integral and fractional digit strings, which FinishNumber pads, groups and signs. Format scans a
 * pattern once, asks a lookup for each argument and appends its formatted value. The results end
 * up in an FText, which holds a shared pointer to an immutable string.
 */
#include "Internationalization/Text.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace
{
	// Default-constructed texts share this one string, so an empty text allocates nothing after
	// the first. A function static is ready even when another static's initializer asks for it.
	const std::shared_ptr<const FString>& EmptyTextData()
	{
		static const std::shared_ptr<const FString> Empty = std::make_shared<const FString>();
		return Empty;
	}

	// Expects bare digits without a sign. The first group takes the remainder, so the later ones
	// are full: "1234567" has 7 % 3 = 1 and gives "1,234,567", while "123456" has remainder 0 and
	// starts with a full group of 3.
	std::string GroupDigits(const std::string& Digits, bool bUseGrouping)
	{
		if (!bUseGrouping || Digits.size() <= 3)
		{
			return Digits;
		}
		std::string Grouped;
		const SIZE_T FirstGroup = Digits.size() % 3 == 0 ? 3 : Digits.size() % 3;
		Grouped.append(Digits, 0, FirstGroup);
		for (SIZE_T Index = FirstGroup; Index < Digits.size(); Index += 3)
		{
			Grouped += ',';
			Grouped.append(Digits, Index, 3);
		}
		return Grouped;
	}

	std::string PadIntegral(std::string Digits, int32 MinimumIntegralDigits)
	{
		// The signed comparison lets a zero or negative minimum leave the digits alone; compared
		// as unsigned, a negative one would look huge.
		if (int32(Digits.size()) < MinimumIntegralDigits)
		{
			Digits.insert(0, SIZE_T(MinimumIntegralDigits) - Digits.size(), '0');
		}
		return Digits;
	}

	FString FinishNumber(bool bNegative, const std::string& IntegralDigits, const std::string& FractionalDigits, const FNumberFormattingOptions& Options)
	{
		std::string Result;
		if (bNegative)
		{
			Result += '-';
		}
		else if (Options.AlwaysSign)
		{
			Result += '+';
		}
		// Padding comes before grouping, so the added zeros are grouped too: 42 with a minimum of
		// 6 digits becomes "000,042".
		Result += GroupDigits(PadIntegral(IntegralDigits, Options.MinimumIntegralDigits), Options.UseGrouping);
		if (!FractionalDigits.empty())
		{
			Result += '.';
			Result += FractionalDigits;
		}
		return FString(std::move(Result));
	}

	FString FormatInteger(bool bNegative, uint64 Magnitude, const FNumberFormattingOptions& Options)
	{
		// An integer's fraction is only zeros, as many as the minimum asks for: 5 with a minimum
		// of 2 gives "5.00".
		const std::string Fraction(SIZE_T(Options.MinimumFractionalDigits > 0 ? Options.MinimumFractionalDigits : 0), '0');
		return FinishNumber(bNegative && Magnitude != 0, std::to_string(Magnitude), Fraction, Options);
	}

	FString FormatDouble(double Value, const FNumberFormattingOptions& Options)
	{
		// Handled before the digit code, which needs a finite value; the formatting options do not
		// apply to these words.
		if (std::isnan(Value))
		{
			return FString(TEXT("NaN"));
		}
		if (std::isinf(Value))
		{
			return FString(Value < 0 ? TEXT("-Infinity") : TEXT("Infinity"));
		}
		const int32 MaxFraction = Options.MaximumFractionalDigits < 0 ? 0 : (Options.MaximumFractionalDigits > 20 ? 20 : Options.MaximumFractionalDigits);
		// The maximum wins over a larger minimum: minimum 5 with maximum 2 gives 2.
		const int32 MinFraction = Options.MinimumFractionalDigits < 0 ? 0 : (Options.MinimumFractionalDigits > MaxFraction ? MaxFraction : Options.MinimumFractionalDigits);
		// Large enough for any finite double: up to 309 integral digits, the point, 20 fractional
		// digits and the terminator.
		char Buffer[512];
		std::snprintf(Buffer, sizeof(Buffer), "%.*f", MaxFraction, std::fabs(Value));
		std::string Text(Buffer);
		const SIZE_T Dot = Text.find('.');
		std::string Integral = Dot == std::string::npos ? Text : Text.substr(0, Dot);
		std::string Fraction = Dot == std::string::npos ? std::string() : Text.substr(Dot + 1);
		// Printed at the maximum precision, then trimmed down to the minimum: 1.5 with maximum 3
		// and minimum 1 is "1.500", then "1.5".
		while (int32(Fraction.size()) > MinFraction && Fraction.back() == '0')
		{
			Fraction.pop_back();
		}
		// Judged on the rounded digits, so that -0.004 at two places shows as zero without a minus
		// sign.
		const bool bIsZero = Integral.find_first_not_of('0') == std::string::npos && Fraction.find_first_not_of('0') == std::string::npos;
		return FinishNumber(Value < 0 && !bIsZero, Integral, Fraction, Options);
	}

	const FNumberFormattingOptions& OptionsOrDefault(const FNumberFormattingOptions* Options)
	{
		return Options ? *Options : FNumberFormattingOptions::DefaultWithGrouping();
	}

	// Reads "{Name}" at Pattern[Index] ('{' already seen); returns false when it is not a well-formed argument.
	bool ReadArgumentName(const FString& Pattern, int32& Index, FString& OutName)
	{
		const int32 Close = Pattern.Find(TEXT("}"), ESearchCase::CaseSensitive, ESearchDir::FromStart, Index);
		// Rejects a brace that is never closed and an empty "{}"; Index and OutName stay
		// untouched.
		if (Close == INDEX_NONE || Close == Index + 1)
		{
			return false;
		}
		OutName = Pattern.Mid(Index + 1, Close - Index - 1);
		// Left on the closing brace, so the caller can copy or skip the whole argument.
		Index = Close;
		return true;
	}

	// Lookup takes a name and returns a pointer to its value, or null when unknown. Inserted
	// values are not scanned again, so braces inside an argument stay literal.
	template<typename LookupType>
	FText FormatPattern(const FText& Pattern, const LookupType& Lookup)
	{
		const FString& Source = Pattern.ToString();
		FString Result;
		for (int32 Index = 0; Index < Source.Len(); ++Index)
		{
			const TCHAR Char = Source[Index];
			// A backtick escapes a brace or another backtick: "`{0`}" yields "{0}". Before any
			// other character it is ordinary text.
			if (Char == '`' && Index + 1 < Source.Len() && (Source[Index + 1] == '{' || Source[Index + 1] == '}' || Source[Index + 1] == '`'))
			{
				Result += Source[++Index];
				continue;
			}
			FString Name;
			int32 End = Index;
			if (Char != '{' || !ReadArgumentName(Source, End, Name))
			{
				Result += Char;
				continue;
			}
			const FFormatArgumentValue* Value = Lookup(Name);
			// Unknown arguments stay in the text, as the engine leaves them.
			Result += Value ? Value->ToFormattedString() : Source.Mid(Index, End - Index + 1);
			// End is on the closing brace; the loop's increment steps past it.
			Index = End;
		}
		return FText::FromString(MoveTemp(Result));
	}
}

const FNumberFormattingOptions& FNumberFormattingOptions::DefaultWithGrouping()
{
	static const FNumberFormattingOptions Options;
	return Options;
}

const FNumberFormattingOptions& FNumberFormattingOptions::DefaultNoGrouping()
{
	static const FNumberFormattingOptions Options = FNumberFormattingOptions().SetUseGrouping(false);
	return Options;
}

FText::FText()
	: Data(EmptyTextData())
{
}

FText FText::FromString(const FString& String)
{
	return FText(std::make_shared<const FString>(String));
}

FText FText::FromString(FString&& String)
{
	return FText(std::make_shared<const FString>(MoveTemp(String)));
}

const FText& FText::GetEmpty()
{
	static const FText Empty;
	return Empty;
}

FText FText::AsNumber(int64 Value, const FNumberFormattingOptions* const Options)
{
	// Negated as unsigned because the lowest int64 has no positive counterpart; its magnitude
	// still comes out right, as 9223372036854775808.
	const uint64 Magnitude = Value < 0 ? uint64(0) - uint64(Value) : uint64(Value);
	return FromString(FormatInteger(Value < 0, Magnitude, OptionsOrDefault(Options)));
}

FText FText::AsNumber(uint64 Value, const FNumberFormattingOptions* const Options)
{
	return FromString(FormatInteger(false, Value, OptionsOrDefault(Options)));
}

FText FText::AsNumber(double Value, const FNumberFormattingOptions* const Options)
{
	return FromString(FormatDouble(Value, OptionsOrDefault(Options)));
}

FText FText::AsPercent(double Value, const FNumberFormattingOptions* const Options)
{
	// Without options a percentage is rounded to a whole number: 0.256 becomes 25.6 and then
	// "26%".
	FNumberFormattingOptions PercentOptions = Options ? *Options : FNumberFormattingOptions().SetMaximumFractionalDigits(0);
	return FromString(FormatDouble(Value * 100.0, PercentOptions) + TEXT("%"));
}

FText FText::Format(const FText& Pattern, const FFormatOrderedArguments& Arguments)
{
	return FormatPattern(Pattern, [&Arguments](const FString& Name) -> const FFormatArgumentValue*
	{
		// IsNumeric also accepts signs and decimal points, which are no argument index, so "{-1}"
		// and "{1.0}" stay in the text as written.
		if (!Name.IsNumeric() || Name.Contains(TEXT(".")) || Name.StartsWith(TEXT("-")) || Name.StartsWith(TEXT("+")))
		{
			return nullptr;
		}
		const int32 ArgumentIndex = FCString::Atoi(*Name);
		return Arguments.IsValidIndex(ArgumentIndex) ? &Arguments[ArgumentIndex] : nullptr;
	});
}

FText FText::Format(const FText& Pattern, const FFormatNamedArguments& Arguments)
{
	return FormatPattern(Pattern, [&Arguments](const FString& Name) -> const FFormatArgumentValue*
	{
		return Arguments.Find(Name);
	});
}

// Numbers use the default options, so an integer argument 1234 appears as "1,234". Float and
// Double share one stored field.
FString FFormatArgumentValue::ToFormattedString() const
{
	switch (Type)
	{
	case EType::Int:
		return FText::AsNumber(IntValue).ToString();
	case EType::UInt:
		return FText::AsNumber(UIntValue).ToString();
	case EType::Float:
	case EType::Double:
		return FText::AsNumber(DoubleValue).ToString();
	case EType::Text:
		return TextValue.ToString();
	}
	return FString();
}

// Namespace and key are ignored: no translation is looked up, and the source string is the text.
FText Headless::MakeLocalizedText(const TCHAR* Namespace, const TCHAR* Key, const TCHAR* SourceString)
{
	(void)Namespace;
	(void)Key;
	return FText::FromString(FString(SourceString));
}
