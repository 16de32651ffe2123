// Splits a header into tokens for the declaration parser. Comments and preprocessor lines produce no tokens
// (so `#if WITH_EDITOR` blocks are read like any other code), but every token keeps its line for error messages
// and remembers whether whitespace preceded it, so declarations can be copied into generated code as written.
#pragma once

#include <string>
#include <vector>

namespace HeaderTool
{
	enum class ETokenKind : unsigned char
	{
		Identifier,
		Number,
		String,    // with its quotes and prefix: TEXT's argument is copied verbatim
		Character,
		Symbol,
		EndOfFile
	};

	struct FToken
	{
		ETokenKind Kind = ETokenKind::EndOfFile;
		std::string Text;
		int Line = 0;
		bool bSpaceBefore = false;

		bool Is(const char* InText) const { return Kind != ETokenKind::String && Kind != ETokenKind::Character && Text == InText; }
		bool IsIdentifier() const { return Kind == ETokenKind::Identifier; }
	};

	struct FIncludeDirective
	{
		std::string Path; // between the quotes or angle brackets
		int Line = 0;
	};

	struct FTokenizedHeader
	{
		std::vector<FToken> Tokens;
		std::vector<FIncludeDirective> Includes;
		int LastLine = 1;
	};

	// Throws FHeaderError for an unterminated comment or literal.
	FTokenizedHeader Tokenize(const std::string& Source);

	// Token texts joined the way they were spaced in the header (any whitespace becomes one space).
	std::string JoinTokens(const std::vector<FToken>& Tokens, size_t Begin, size_t End);
	std::string JoinTokens(const std::vector<FToken>& Tokens);
}
