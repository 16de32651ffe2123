/*
 * Splits header text into identifiers, numbers, literals and symbols, and sets aside the includes
 * found in preprocessor directives. Run calls ReadNext until the source is used up; each call
 * consumes one blank, comment, directive or token. Tokens pass through Emit, which stamps them
 * with their line and whether anything separated them from the previous token. Unterminated
 * comments and literals throw FHeaderError with the line on which they began. JoinTokens goes the
 * other way and rebuilds text from a range of tokens.
 */
#include "Tokenizer.h"

#include "HeaderModel.h"

#include <cctype>
#include <cstring>

namespace HeaderTool
{
	namespace
	{
		bool IsIdentifierStart(char Character)
		{
			return std::isalpha(static_cast<unsigned char>(Character)) || Character == '_';
		}

		bool IsIdentifierChar(char Character)
		{
			return std::isalnum(static_cast<unsigned char>(Character)) || Character == '_';
		}

		bool IsDigit(char Character)
		{
			return std::isdigit(static_cast<unsigned char>(Character)) != 0;
		}

		// Prefixes ending in R introduce raw strings, which the caller sends to ReadRawString; the
		// others lead to ReadQuoted.
		bool IsStringPrefix(const std::string& Word)
		{
			return Word == "L" || Word == "u" || Word == "U" || Word == "u8" || Word == "R" || Word == "LR" || Word == "uR" || Word == "UR" || Word == "u8R";
		}

		// Two-character symbols that matter to the parser: `::` so a bitfield's `:` stands alone, and the
		// compound operators so a lone `=` always starts an initializer. `<` and `>` stay single so nested
		// template argument lists close one bracket at a time.
		const char* const TwoCharSymbols[] = { "::", "->", "==", "!=", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "&&", "||", "++", "--" };

		// Good for a single Run, since that moves Result out. The source is held by reference and
		// must outlive the object.
		class FTokenizer
		{
		public:
			explicit FTokenizer(const std::string& InSource)
				: Source(InSource)
			{
			}

			FTokenizedHeader Run()
			{
				while (Position < Source.size())
				{
					ReadNext();
				}
				Result.LastLine = Line;
				return std::move(Result);
			}

		private:
			// Past the end this yields '\0', so lookahead needs no bounds check and loops such as
			// the one over identifier characters stop by themselves.
			char Peek(size_t Offset = 0) const
			{
				const size_t Index = Position + Offset;
				return Index < Source.size() ? Source[Index] : '\0';
			}

			// The one place that counts lines. Code that adds to Position directly may do so only
			// over characters known not to be newlines, or later line numbers drift. Position must
			// be inside the source.
			void Advance()
			{
				if (Source[Position] == '\n')
				{
					++Line;
					bLineHasToken = false;
				}
				++Position;
			}

			void ReadNext()
			{
				const char Character = Peek();
				if (Character == '\\' && (Peek(1) == '\n' || (Peek(1) == '\r' && Peek(2) == '\n')))
				{
					// Only the backslash is consumed; the line break after it is taken as
					// whitespace by the next call, which also counts the line.
					Advance();
					bPendingSpace = true;
					return;
				}
				if (std::isspace(static_cast<unsigned char>(Character)))
				{
					Advance();
					bPendingSpace = true;
					return;
				}
				if (Character == '/' && (Peek(1) == '/' || Peek(1) == '*'))
				{
					SkipComment();
					bPendingSpace = true;
					return;
				}
				// A '#' opens a directive only as the first token on its line; blanks and comments
				// may precede it because they do not set bLineHasToken. Elsewhere it becomes an
				// ordinary symbol.
				if (Character == '#' && !bLineHasToken)
				{
					ReadDirective();
					bPendingSpace = true;
					return;
				}
				ReadToken();
			}

			void SkipComment()
			{
				const int StartLine = Line;
				if (Peek(1) == '/')
				{
					// A line comment ends at the first newline that is not spliced by a trailing backslash.
					while (Position < Source.size() && Peek() != '\n')
					{
						if (Peek() == '\\' && Peek(1) == '\n')
						{
							Advance();
						}
						Advance();
					}
					return;
				}
				Position += 2;
				while (Position < Source.size())
				{
					if (Peek() == '*' && Peek(1) == '/')
					{
						Position += 2;
						return;
					}
					Advance();
				}
				throw FHeaderError(StartLine, "unterminated comment");
			}

			// Collects the directive as one logical line, with splices removed and each comment
			// reduced to a space. The final newline is left for ReadNext. Nothing here becomes a
			// token, so macro bodies never reach the parser.
			void ReadDirective()
			{
				const int StartLine = Line;
				std::string Text;
				while (Position < Source.size() && Peek() != '\n')
				{
					if (Peek() == '\\' && (Peek(1) == '\n' || (Peek(1) == '\r' && Peek(2) == '\n')))
					{
						// A spliced line continues the directive: step past the backslash and the line break.
						while (Peek() != '\n')
						{
							Advance();
						}
						Advance();
						continue;
					}
					if (Peek() == '/' && (Peek(1) == '/' || Peek(1) == '*'))
					{
						SkipComment();
						Text += ' ';
						continue;
					}
					Text += Peek();
					Advance();
				}
				RecordInclude(Text, StartLine);
			}

			void RecordInclude(const std::string& Directive, int DirectiveLine)
			{
				size_t Cursor = 1; // past '#'
				while (Cursor < Directive.size() && std::isspace(static_cast<unsigned char>(Directive[Cursor])))
				{
					++Cursor;
				}
				if (Directive.compare(Cursor, 7, "include") != 0)
				{
					return;
				}
				// For `#  include "A.h"` Cursor is 3, the search starts at 10, Open is 11 and
				// Close is 15, which leaves A.h. A directive without a quote or angle bracket,
				// such as an include through a macro, is not recorded.
				const size_t Open = Directive.find_first_of("\"<", Cursor + 7);
				if (Open == std::string::npos)
				{
					return;
				}
				const char Closing = Directive[Open] == '"' ? '"' : '>';
				const size_t Close = Directive.find(Closing, Open + 1);
				if (Close == std::string::npos)
				{
					return;
				}
				Result.Includes.push_back({ Directive.substr(Open + 1, Close - Open - 1), DirectiveLine });
			}

			// The line is passed in because a literal can span several lines, and by now Line may
			// be past its start.
			void Emit(ETokenKind Kind, std::string Text, int TokenLine)
			{
				FToken Token;
				Token.Kind = Kind;
				Token.Text = std::move(Text);
				Token.Line = TokenLine;
				Token.bSpaceBefore = bPendingSpace;
				Result.Tokens.push_back(std::move(Token));
				bPendingSpace = false;
				bLineHasToken = true;
			}

			void ReadToken()
			{
				const char Character = Peek();
				if (IsIdentifierStart(Character))
				{
					ReadIdentifierOrPrefixedLiteral();
					return;
				}
				if (IsDigit(Character) || (Character == '.' && IsDigit(Peek(1))))
				{
					ReadNumber();
					return;
				}
				if (Character == '"' || Character == '\'')
				{
					ReadQuoted(std::string(), Line);
					return;
				}
				ReadSymbol();
			}

			// The prefix counts only when the quote follows directly: L"a" is one string token,
			// while L "a" is an identifier and then a string.
			void ReadIdentifierOrPrefixedLiteral()
			{
				const int StartLine = Line;
				const size_t Start = Position;
				while (IsIdentifierChar(Peek()))
				{
					++Position;
				}
				std::string Word = Source.substr(Start, Position - Start);
				const char Next = Peek();
				if (IsStringPrefix(Word) && Word.back() == 'R' && Next == '"')
				{
					ReadRawString(std::move(Word), StartLine);
					return;
				}
				if (IsStringPrefix(Word) && Word.back() != 'R' && (Next == '"' || Next == '\''))
				{
					ReadQuoted(std::move(Word), StartLine);
					return;
				}
				Emit(ETokenKind::Identifier, std::move(Word), StartLine);
			}

			void ReadNumber()
			{
				const size_t Start = Position;
				while (Position < Source.size())
				{
					const char Character = Peek();
					// A sign belongs to the number only right after an exponent letter: 1e-5 is
					// one token, 1-5 is three. Accepting the apostrophe below keeps 1'000 whole
					// instead of opening a character literal.
					const bool bExponentSign = (Character == '+' || Character == '-') && Position > Start && std::strchr("eEpP", Source[Position - 1]) != nullptr;
					if (!IsIdentifierChar(Character) && Character != '.' && Character != '\'' && !bExponentSign)
					{
						break;
					}
					++Position;
				}
				Emit(ETokenKind::Number, Source.substr(Start, Position - Start), Line);
			}

			void ReadQuoted(std::string Prefix, int StartLine)
			{
				const char Quote = Peek();
				std::string Text = std::move(Prefix);
				Text += Quote;
				++Position;
				while (true)
				{
					if (Position >= Source.size() || Peek() == '\n')
					{
						throw FHeaderError(StartLine, Quote == '"' ? "unterminated string literal" : "unterminated character literal");
					}
					const char Character = Peek();
					Text += Character;
					++Position;
					// The escaped character is copied along with its backslash, so \" does not
					// close the literal. Advance is used because that character may be a newline,
					// which is allowed here and must be counted.
					if (Character == '\\' && Position < Source.size())
					{
						Text += Peek();
						Advance();
						continue;
					}
					if (Character == Quote)
					{
						break;
					}
				}
				Emit(Quote == '"' ? ETokenKind::String : ETokenKind::Character, std::move(Text), StartLine);
			}

			void ReadRawString(std::string Prefix, int StartLine)
			{
				// Position is at the opening quote. For R"x(a)")x" the delimiter is x and the
				// terminator )x", so the inner )" does not end the literal.
				const size_t DelimiterStart = Position + 1;
				const size_t OpenParen = Source.find('(', DelimiterStart);
				if (OpenParen == std::string::npos)
				{
					throw FHeaderError(StartLine, "unterminated raw string literal");
				}
				// Appended piece by piece: GCC 12 misreads ")" + a temporary as an overlapping copy (-Wrestrict).
				std::string Terminator = ")";
				Terminator.append(Source, DelimiterStart, OpenParen - DelimiterStart);
				Terminator += '"';
				const size_t End = Source.find(Terminator, OpenParen + 1);
				if (End == std::string::npos)
				{
					throw FHeaderError(StartLine, "unterminated raw string literal");
				}
				const size_t LiteralEnd = End + Terminator.size();
				std::string Text = Prefix + Source.substr(Position, LiteralEnd - Position);
				// Stepping one character at a time counts the newlines inside the literal.
				while (Position < LiteralEnd)
				{
					Advance();
				}
				Emit(ETokenKind::String, std::move(Text), StartLine);
			}

			void ReadSymbol()
			{
				// Tested first, since otherwise an ellipsis would come out as three separate dots.
				if (Peek() == '.' && Peek(1) == '.' && Peek(2) == '.')
				{
					Position += 3;
					Emit(ETokenKind::Symbol, "...", Line);
					return;
				}
				for (const char* Symbol : TwoCharSymbols)
				{
					if (Peek() == Symbol[0] && Peek(1) == Symbol[1])
					{
						Position += 2;
						Emit(ETokenKind::Symbol, Symbol, Line);
						return;
					}
				}
				// Any character not handled earlier becomes a symbol of its own, so ReadNext
				// always moves forward. Emit comes before Advance because both arguments describe
				// the current position.
				Emit(ETokenKind::Symbol, std::string(1, Peek()), Line);
				Advance();
			}

			const std::string& Source;
			size_t Position = 0;
			int Line = 1;
			// Set by blanks, comments and directives, and kept until the next Emit hands it to a
			// token.
			bool bPendingSpace = false;
			bool bLineHasToken = false;
			FTokenizedHeader Result;
		};

		bool IsWordLike(const FToken& Token)
		{
			return Token.Kind == ETokenKind::Identifier || Token.Kind == ETokenKind::Number;
		}
	}

	FTokenizedHeader Tokenize(const std::string& Source)
	{
		return FTokenizer(Source).Run();
	}

	// Joins the half-open range from Begin to End, which must not exceed the token count; an empty
	// range gives an empty string. Space before the first token is dropped, and a run of blanks or
	// a comment between tokens shrinks to one space.
	std::string JoinTokens(const std::vector<FToken>& Tokens, size_t Begin, size_t End)
	{
		std::string Text;
		for (size_t Index = Begin; Index < End; ++Index)
		{
			const FToken& Token = Tokens[Index];
			// Two words never glue together, even where the header separated them only by a removed markup.
			const bool bNeedsSpace = Index > Begin && (Token.bSpaceBefore || (IsWordLike(Token) && IsWordLike(Tokens[Index - 1])));
			if (bNeedsSpace)
			{
				Text += ' ';
			}
			Text += Token.Text;
		}
		return Text;
	}

	std::string JoinTokens(const std::vector<FToken>& Tokens)
	{
		return JoinTokens(Tokens, 0, Tokens.size());
	}
}
