/*
 * Walks a header's tokens with one forward cursor and builds the list of reflected types, stopping
 * at the first problem by throwing FHeaderError. At file scope a markup word selects a parse
 * routine that reads the specifier list, the declaration and the body in that order and appends
 * the finished type, while unreflected code is stepped over. Members are cut into token lists
 * first and then taken apart by helpers that share one bracket counter, so that commas, '=' and
 * names inside brackets are not mistaken for separators. A UINTERFACE leaves a pending entry
 * through which a later plain class is recognised as its native half. The checks for unfinished
 * interfaces and for the generated include run last, because they need the whole header read.
 */
#include "HeaderParser.h"

#include "Tokenizer.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

namespace HeaderTool
{
	namespace
	{
		// The engine matches specifiers without regard to case.
		bool IsKey(const FSpecifier& Specifier, const std::string& Wanted)
		{
			// The four-iterator form also compares lengths, so "Meta" matches "meta" but
			// "metadata" does not.
			return std::equal(Specifier.Key.begin(), Specifier.Key.end(), Wanted.begin(), Wanted.end(), [](char A, char B)
			{
				// tolower is undefined for negative values other than EOF, which a signed char can
				// hold, hence the casts.
				return std::tolower(static_cast<unsigned char>(A)) == std::tolower(static_cast<unsigned char>(B));
			});
		}
	}

	// Looks at the keys of the list itself and does not descend into MetaData, so a key written
	// inside `meta = (...)` is not found here.
	bool HasSpecifier(const std::vector<FSpecifier>& Specifiers, const char* Key)
	{
		const std::string Wanted(Key);
		return std::any_of(Specifiers.begin(), Specifiers.end(), [&Wanted](const FSpecifier& Specifier)
		{
			return IsKey(Specifier, Wanted);
		});
	}

	// Several meta lists in one markup are joined in order. Duplicate keys are kept, and the
	// result is empty when there is no meta entry.
	std::vector<FSpecifier> CollectMetaData(const std::vector<FSpecifier>& Specifiers)
	{
		std::vector<FSpecifier> MetaData;
		for (const FSpecifier& Specifier : Specifiers)
		{
			if (IsKey(Specifier, "meta"))
			{
				MetaData.insert(MetaData.end(), Specifier.MetaData.begin(), Specifier.MetaData.end());
			}
		}
		return MetaData;
	}

	namespace
	{
		using FTokens = std::vector<FToken>;

		bool IsGeneratedBody(const FToken& Token)
		{
			return Token.Is("GENERATED_BODY") || Token.Is("GENERATED_UCLASS_BODY") || Token.Is("GENERATED_USTRUCT_BODY") || Token.Is("GENERATED_UINTERFACE_BODY") || Token.Is("GENERATED_IINTERFACE_BODY");
		}

		bool IsTypeMarkup(const FToken& Token)
		{
			return Token.Is("UCLASS") || Token.Is("USTRUCT") || Token.Is("UENUM") || Token.Is("UINTERFACE");
		}

		bool IsMemberMarkup(const FToken& Token)
		{
			return Token.Is("UPROPERTY") || Token.Is("UFUNCTION");
		}

		// Serves two purposes: it exempts correct words from the misspelling test, and it lets the
		// declaration readers notice that the next markup has begun before the current declaration
		// was finished.
		bool IsKnownMarkup(const FToken& Token)
		{
			return IsTypeMarkup(Token) || IsMemberMarkup(Token) || IsGeneratedBody(Token) || Token.Is("UMETA") || Token.Is("UPARAM") || Token.Is("UDELEGATE");
		}

		// Reflection markup is a U followed by capitals (UCLASS, UPROPERTY ...); a misspelt one would otherwise
		// vanish into the preprocessor and take its declaration out of reflection without a word.
		bool LooksLikeUnknownMarkup(const FToken& Token, const FToken& Following)
		{
			// The parenthesis requirement leaves plain constants alone, and the length limit lets
			// short macros such as `UINT(` through. `UPROPRTY(` passes every test and is reported,
			// while `UE_LOG(` is not, because the underscore fails the capitals test below.
			if (!Token.IsIdentifier() || !Following.Is("(") || Token.Text.size() < 5 || Token.Text[0] != 'U' || IsKnownMarkup(Token))
			{
				return false;
			}
			return std::all_of(Token.Text.begin(), Token.Text.end(), [](char Character) { return Character >= 'A' && Character <= 'Z'; });
		}

		bool IsAccessKeyword(const FToken& Token)
		{
			return Token.Is("public") || Token.Is("protected") || Token.Is("private");
		}

		// Expects a token that IsAccessKeyword accepted; any other word would come out as Private.
		EAccess ToAccess(const FToken& Token)
		{
			if (Token.Is("public"))
			{
				return EAccess::Public;
			}
			return Token.Is("protected") ? EAccess::Protected : EAccess::Private;
		}

		bool IsOpening(const FToken& Token)
		{
			return Token.Is("(") || Token.Is("{") || Token.Is("[");
		}

		bool IsClosing(const FToken& Token)
		{
			return Token.Is(")") || Token.Is("}") || Token.Is("]");
		}

		// Used to notice a missing name: in `unsigned int;` the last word is part of the type, so
		// it must not be taken for the member's name.
		bool IsBuiltinTypeWord(const std::string& Word)
		{
			static const char* const Words[] = { "void", "bool", "char", "short", "int", "long", "float", "double", "signed", "unsigned", "auto", "const", "volatile", "class", "struct", "enum", "typename" };
			return std::any_of(std::begin(Words), std::end(Words), [&Word](const char* Candidate) { return Word == Candidate; });
		}

		// Nesting of brackets in a declaration. Angle brackets count only after a name (`TMap<`), which tells a
		// template argument list from a comparison in any declaration a header is likely to hold.
		struct FNesting
		{
			int Round = 0;
			int Curly = 0;
			int Square = 0;
			int Angle = 0;
			// The Angle count in force outside each bracket that is still open, innermost last.
			// Each bracket starts again from zero, so angle brackets are matched only within their
			// own bracket.
			std::vector<int> AnglesOutside;

			bool IsTop() const { return Round == 0 && Curly == 0 && Square == 0 && Angle == 0; }

			// Must see every token in order, with the token before it or null for the first.
			// Callers test IsTop before tracking a token, so an opening bracket still counts as
			// top level while everything behind it does not. In `TMap<FName, int32> Scores` the
			// `<` follows a name and raises Angle to 1, which hides the comma, and `>` brings it
			// back to 0.
			void Track(const FToken& Token, const FToken* Previous)
			{
				Round += Delta(Token, "(", ")");
				Curly += Delta(Token, "{", "}");
				Square += Delta(Token, "[", "]");
				if (IsOpening(Token))
				{
					// In `TFunction<void(int32)>` Angle is 1 at the `(`; it is saved and reset to
					// 0, and the `)` restores 1 so that the final `>` still finds its partner.
					AnglesOutside.push_back(Angle);
					Angle = 0;
				}
				else if (IsClosing(Token) && !AnglesOutside.empty())
				{
					// A `<` still open here was a comparison (`(A < B)`), not a template argument list.
					Angle = AnglesOutside.back();
					AnglesOutside.pop_back();
				}
				else if (Token.Is("<") && Previous && Previous->IsIdentifier())
				{
					++Angle;
				}
				else if (Token.Is(">") && Angle > 0)
				{
					// A `>` with no open `<` is a comparison and is ignored, which keeps Angle
					// from going negative.
					--Angle;
				}
			}

			static int Delta(const FToken& Token, const char* Open, const char* Close)
			{
				if (Token.Is(Open))
				{
					return 1;
				}
				return Token.Is(Close) ? -1 : 0;
			}
		};

		// +1 for any opening bracket, -1 for any closing one: enough to skip code that is balanced.
		int BracketDelta(const FToken& Token)
		{
			if (IsOpening(Token))
			{
				return 1;
			}
			return IsClosing(Token) ? -1 : 0;
		}

		// Splits a token list at the commas outside any brackets.
		std::vector<FTokens> SplitAtTopLevelCommas(const FTokens& Tokens)
		{
			std::vector<FTokens> Pieces(1);
			FNesting Nesting;
			for (size_t Index = 0; Index < Tokens.size(); ++Index)
			{
				const FToken& Token = Tokens[Index];
				if (Token.Is(",") && Nesting.IsTop())
				{
					Pieces.emplace_back();
					continue;
				}
				Nesting.Track(Token, Index > 0 ? &Tokens[Index - 1] : nullptr);
				Pieces.back().push_back(Token);
			}
			return Pieces;
		}

		// Index of the first top-level token with that text, or Tokens.size().
		size_t FindTopLevel(const FTokens& Tokens, const char* Text)
		{
			FNesting Nesting;
			for (size_t Index = 0; Index < Tokens.size(); ++Index)
			{
				if (Tokens[Index].Is(Text) && Nesting.IsTop())
				{
					return Index;
				}
				Nesting.Track(Tokens[Index], Index > 0 ? &Tokens[Index - 1] : nullptr);
			}
			return Tokens.size();
		}

		// Removes `MARKUP(...)` calls (UPARAM in parameters, UMETA in enumerators): they mean nothing to C++.
		FTokens StripMarkupCalls(const FTokens& Tokens, const char* Markup)
		{
			FTokens Result;
			for (size_t Index = 0; Index < Tokens.size(); ++Index)
			{
				if (!Tokens[Index].Is(Markup) || Index + 1 >= Tokens.size() || !Tokens[Index + 1].Is("("))
				{
					Result.push_back(Tokens[Index]);
					continue;
				}
				int Depth = 0;
				// Starts on the `(` itself, so Depth is 1 before the first test against zero. It
				// stops on the matching `)`, which the outer loop's increment then steps past.
				for (++Index; Index < Tokens.size(); ++Index)
				{
					Depth += FNesting::Delta(Tokens[Index], "(", ")");
					if (Depth == 0)
					{
						break;
					}
				}
			}
			return Result;
		}

		// Tells a real type from bare qualifiers in the half-open range [Begin, End). `const`
		// alone gives false, while `void` counts as a type.
		bool HasIdentifierOtherThanQualifiers(const FTokens& Tokens, size_t Begin, size_t End)
		{
			for (size_t Index = Begin; Index < End; ++Index)
			{
				const FToken& Token = Tokens[Index];
				if (Token.IsIdentifier() && !Token.Is("const") && !Token.Is("volatile"))
				{
					return true;
				}
			}
			return false;
		}

		// Only a single plain string literal loses its quotes; anything else, such as a number, a
		// name or several tokens, comes back as joined text.
		std::string Unquote(const FTokens& Tokens)
		{
			if (Tokens.size() == 1 && Tokens[0].Kind == ETokenKind::String && Tokens[0].Text.size() >= 2 && Tokens[0].Text.front() == '"')
			{
				// An escaped quote or backslash stands for itself; other escapes are kept as written.
				const std::string Literal = Tokens[0].Text.substr(1, Tokens[0].Text.size() - 2);
				std::string Text;
				for (size_t Index = 0; Index < Literal.size(); ++Index)
				{
					// In the literal `a\"b` the backslash is dropped and `a"b` results, whereas
					// the two characters of `\n` both stay.
					if (Literal[Index] == '\\' && Index + 1 < Literal.size() && (Literal[Index + 1] == '"' || Literal[Index + 1] == '\\'))
					{
						++Index;
					}
					Text += Literal[Index];
				}
				return Text;
			}
			return JoinTokens(Tokens);
		}

		struct FClassHead
		{
			std::string Name;
			std::vector<FBaseDecl> Bases;
			// Decides the access that applies before the first access keyword: public for a
			// struct, private for a class.
			bool bStruct = false;
		};

		struct FPendingInterface
		{
			// Derived from InterfaceName by exchanging the first letter: "IDamageable" for
			// "UDamageable".
			std::string NativeName; // the I-class the UINTERFACE awaits
			std::string InterfaceName;
			int Line = 0;
		};

		// Good for one Parse call, since the result is moved out and the cursor does not go back.
		// The token list is not changed after construction, which is why the methods can hold
		// references to tokens while the cursor moves on.
		class FHeaderParser
		{
		public:
			FHeaderParser(const std::string& HeaderPath, const std::string& Source)
				: Stem(std::filesystem::path(HeaderPath).stem().string())
				, Tokenized(Tokenize(Source))
			{
				// Peek hands out this token past the end, so lookahead needs no bounds check of
				// its own. It carries the last line so that an error at the end of the file still
				// points somewhere useful.
				EndToken.Kind = ETokenKind::EndOfFile;
				EndToken.Line = Tokenized.LastLine;
			}

			FHeaderInfo Parse()
			{
				ParseFileScope();
				CheckInterfacesComplete();
				CheckGeneratedInclude();
				// Info is a member, not a local, so returning it without the move would copy the
				// whole model.
				return std::move(Info);
			}

		private:
			// ---- Cursor ----------------------------------------------------------------------------------

			const FToken& Peek(size_t Offset = 0) const
			{
				const size_t Index = Position + Offset;
				return Index < Tokenized.Tokens.size() ? Tokenized.Tokens[Index] : EndToken;
			}

			// At the end it returns EndToken and stays put. A loop that consumes tokens must
			// therefore test AtEnd itself or it would not finish.
			const FToken& Next()
			{
				const FToken& Token = Peek();
				if (Position < Tokenized.Tokens.size())
				{
					++Position;
				}
				return Token;
			}

			bool AtEnd() const
			{
				return Position >= Tokenized.Tokens.size();
			}

			bool TryConsume(const char* Text)
			{
				if (!Peek().Is(Text))
				{
					return false;
				}
				Next();
				return true;
			}

			[[noreturn]] static void Fail(int Line, const std::string& Message)
			{
				throw FHeaderError(Line, Message);
			}

			// Skips from an opening bracket past its partner. Markup in there is never read, so it is an error
			// rather than a silent loss of reflection.
			void SkipBalanced()
			{
				const FToken& Open = Next();
				int Depth = 1;
				while (Depth > 0)
				{
					if (AtEnd())
					{
						Fail(Open.Line, "'" + Open.Text + "' is never closed");
					}
					const FToken& Token = Next();
					CheckNoMarkupInSkippedCode(Token);
					Depth += BracketDelta(Token);
				}
			}

			// Called for tokens that no parse routine will interpret. Each kind of markup gets its
			// own message about where it belongs; UDELEGATE is not rejected, since its markup is
			// skipped everywhere it is handled.
			void CheckNoMarkupInSkippedCode(const FToken& Token) const
			{
				if (IsGeneratedBody(Token))
				{
					Fail(Token.Line, Token.Text + " outside a reflected type (it must stand directly in the body of a UCLASS, USTRUCT or UINTERFACE)");
				}
				if (IsMemberMarkup(Token))
				{
					Fail(Token.Line, Token.Text + " outside a reflected type (it must stand directly in the body of a UCLASS or USTRUCT)");
				}
				if (IsTypeMarkup(Token))
				{
					Fail(Token.Line, Token.Text + " inside a namespace, class or function: reflected types must be declared at file scope");
				}
				if (Token.Is("UMETA"))
				{
					Fail(Token.Line, "UMETA outside a UENUM");
				}
				if (Token.Is("UPARAM"))
				{
					Fail(Token.Line, "UPARAM outside the parameter list of a UFUNCTION");
				}
			}

			// Token must be the one under the cursor, because the test for a misspelt word looks
			// at the token behind it. Callers therefore run this before Next.
			void CheckNotStrayMarkup(const FToken& Token) const
			{
				CheckNoMarkupInSkippedCode(Token);
				if (LooksLikeUnknownMarkup(Token, Peek(1)))
				{
					Fail(Token.Line, "unknown reflection markup '" + Token.Text + "'");
				}
			}

			// ---- File scope ------------------------------------------------------------------------------

			void ParseFileScope()
			{
				while (!AtEnd())
				{
					const FToken& Token = Peek();
					if (Token.Is("UCLASS"))
					{
						ParseClass(EClassKind::Class);
					}
					else if (Token.Is("USTRUCT"))
					{
						ParseClass(EClassKind::Struct);
					}
					else if (Token.Is("UINTERFACE"))
					{
						ParseClass(EClassKind::Interface);
					}
					else if (Token.Is("UENUM"))
					{
						ParseEnum();
					}
					else if (Token.Is("UDELEGATE"))
					{
						// Only the markup is dropped; the delegate declaration after it is stepped
						// over like other unreflected code.
						SkipMarkupCall();
					}
					else if ((Token.Is("class") || Token.Is("struct")) && IsPendingNativeInterface())
					{
						// A class is treated this way only while a UINTERFACE waits for that name.
						// Other classes fall through to the branches below, where their keyword
						// and name are stepped over and their body is skipped as one bracket.
						ParseNativeInterface();
					}
					else if (IsOpening(Token))
					{
						// The body of a namespace or plain class disappears in one step here, and
						// SkipBalanced reports any reflected type or member inside it.
						SkipBalanced();
					}
					else
					{
						CheckNotStrayMarkup(Token);
						Next();
					}
				}
			}

			void SkipMarkupCall()
			{
				Next();
				if (Peek().Is("("))
				{
					SkipBalanced();
				}
			}

			// `class [API] IName {` or `class [API] IName :` for an I-class that a UINTERFACE above announced.
			bool IsPendingNativeInterface() const
			{
				// Looks ahead without consuming anything. The last identifier before `{` or `:`
				// wins, so in `class GAME_API IDamageable {` the API macro is overwritten by the
				// name. A forward declaration `class IDamageable;` meets the `;` and gives false,
				// leaving the interface pending.
				std::optional<std::string> Name;
				for (size_t Offset = 1;; ++Offset)
				{
					const FToken& Token = Peek(Offset);
					if (Token.Is("{") || Token.Is(":"))
					{
						break;
					}
					if (!Token.IsIdentifier())
					{
						return false;
					}
					if (!Token.Is("final"))
					{
						Name = Token.Text;
					}
				}
				return Name && std::any_of(PendingInterfaces.begin(), PendingInterfaces.end(), [&Name](const FPendingInterface& Pending) { return Pending.NativeName == *Name; });
			}

			void CheckInterfacesComplete() const
			{
				if (PendingInterfaces.empty())
				{
					return;
				}
				// Entries are added in header order and removed when matched, so the front is the
				// earliest interface still waiting.
				const FPendingInterface& Missing = PendingInterfaces.front();
				Fail(Missing.Line, "UINTERFACE '" + Missing.InterfaceName + "' needs its native class '" + Missing.NativeName + "' declared after it in the same header");
			}

			int FirstTypeLine() const
			{
				// Works for both alternatives because each has a Line member. The list must not be
				// empty; the caller returns early in that case.
				return std::visit([](const auto& Type) { return Type.Line; }, Info.Types.front());
			}

			void CheckGeneratedInclude() const
			{
				// A header without reflected types needs no generated include.
				if (Info.Types.empty())
				{
					return;
				}
				const std::string Wanted = Stem + ".generated.h";
				const std::vector<FIncludeDirective>& Includes = Tokenized.Includes;
				const auto Found = std::find_if(Includes.begin(), Includes.end(), [&Wanted](const FIncludeDirective& Include)
				{
					// Only the file name is compared, so a directory in front of it in the
					// #include does not matter.
					return std::filesystem::path(Include.Path).filename().string() == Wanted;
				});
				if (Found == Includes.end())
				{
					Fail(FirstTypeLine(), "a header with reflected types must include \"" + Wanted + "\" as its last #include");
				}
				if (Found + 1 != Includes.end())
				{
					Fail((Found + 1)->Line, "#include after \"" + Wanted + "\": the generated header must be the last #include");
				}
				// Being the last #include does not settle this: the directive could still stand
				// below the first type, whose GENERATED_BODY macro would not be defined yet.
				if (Found->Line > FirstTypeLine())
				{
					Fail(Found->Line, "\"" + Wanted + "\" must be included before the first reflected type");
				}
			}

			// ---- Specifiers ------------------------------------------------------------------------------

			std::vector<FSpecifier> ParseSpecifiers(const FToken& Markup)
			{
				if (!Peek().Is("("))
				{
					Fail(Markup.Line, Markup.Text + " must be followed by its specifier list in parentheses");
				}
				Next();
				std::vector<FSpecifier> Specifiers;
				FTokens Current;
				int Depth = 0;
				while (true)
				{
					if (AtEnd())
					{
						Fail(Markup.Line, "the specifier list of " + Markup.Text + " is never closed");
					}
					const FToken& Token = Next();
					// Tested before Depth is updated, so a `)` at depth 0 is the end of the list.
					// In `(EditAnywhere, meta = (A, B))` the inner comma is met at depth 1 and
					// stays in Current, which gives two entries rather than three.
					if (Depth == 0 && (Token.Is(")") || Token.Is(",")))
					{
						AddSpecifier(Specifiers, Current, Markup);
						Current.clear();
						if (Token.Is(")"))
						{
							return Specifiers;
						}
						continue;
					}
					Depth += FNesting::Delta(Token, "(", ")");
					Current.push_back(Token);
				}
			}

			static void AddSpecifier(std::vector<FSpecifier>& Specifiers, const FTokens& Tokens, const FToken& Markup)
			{
				// An empty entry comes from `UCLASS()` or from a trailing comma, and both are
				// accepted.
				if (Tokens.empty())
				{
					return;
				}
				if (!Tokens[0].IsIdentifier())
				{
					Fail(Tokens[0].Line, "unexpected '" + Tokens[0].Text + "' in the specifier list of " + Markup.Text);
				}
				FSpecifier Specifier;
				Specifier.Key = Tokens[0].Text;
				// `Category = "Combat"` has its value from token 2 on. `EditAnywhere` has one
				// token, so the range that starts at 1 is empty; without an '=' whatever follows
				// the key is taken as the value.
				const size_t ValueStart = Tokens.size() > 1 && Tokens[1].Is("=") ? 2 : 1;
				const FTokens ValueTokens(Tokens.begin() + std::min(ValueStart, Tokens.size()), Tokens.end());
				Specifier.Value = Unquote(ValueTokens);
				// Value receives the joined text of the list as well; the separate entries are
				// read from the tokens, since quotes and commas can no longer be told apart
				// reliably in the text.
				if (IsKey(Specifier, "meta"))
				{
					Specifier.MetaData = ParseMetaData(ValueTokens, Markup);
				}
				Specifiers.push_back(std::move(Specifier));
			}

			// `(Key, Key = Value, ...)`: the same entry syntax as the specifier list itself.
			static std::vector<FSpecifier> ParseMetaData(const FTokens& Tokens, const FToken& Markup)
			{
				if (Tokens.size() < 2 || !Tokens.front().Is("(") || !Tokens.back().Is(")"))
				{
					const int Line = Tokens.empty() ? Markup.Line : Tokens.front().Line;
					Fail(Line, "meta in the specifier list of " + Markup.Text + " must be a list in parentheses: meta = (Key, Key = Value)");
				}
				std::vector<FSpecifier> MetaData;
				// The outer parentheses are cut off first, otherwise the commas would be inside a
				// bracket and nothing would be split. Each entry goes back through AddSpecifier,
				// which accepts an empty list or trailing comma.
				for (const FTokens& Entry : SplitAtTopLevelCommas(FTokens(Tokens.begin() + 1, Tokens.end() - 1)))
				{
					AddSpecifier(MetaData, Entry, Markup);
				}
				return MetaData;
			}

			// ---- Classes, structures, interfaces ---------------------------------------------------------

			void ParseClass(EClassKind Kind)
			{
				const FToken& Markup = Next();
				FClassDecl Class;
				Class.Kind = Kind;
				Class.Line = Markup.Line;
				Class.Specifiers = ParseSpecifiers(Markup);
				const FClassHead Head = ParseClassHead(Markup);
				Class.Name = Head.Name;
				Class.Bases = Head.Bases;
				// Checked before the body is read, so a wrong prefix is reported ahead of any
				// error inside the class.
				CheckClassName(Class);
				ParseBody(Class, Head.bStruct ? EAccess::Public : EAccess::Private);
				// Has to follow ParseBody, which records the line of GENERATED_BODY that this
				// looks for.
				CheckClassComplete(Class, Markup.Text);
				if (Kind == EClassKind::Interface)
				{
					// Appended rather than "I" + ...: GCC 12 misreads a one-character prefix inserted into a
					// temporary as an overlapping copy (-Wrestrict).
					std::string NativeName = "I";
					// Copies from position 1 onwards: "UDamageable" gives "IDamageable".
					// CheckClassName has already made sure of at least two characters.
					NativeName.append(Class.Name, 1);
					PendingInterfaces.push_back({ NativeName, Class.Name, Class.Line });
				}
				// Added only once the body is complete. Reflected types cannot nest, so the list
				// still follows the order of the header.
				Info.Types.emplace_back(std::in_place_type<FClassDecl>, std::move(Class));
			}

			void ParseNativeInterface()
			{
				// Peeked, not consumed, because ParseClassHead expects to find the class keyword
				// itself. The keyword also stands in for the markup in its error messages.
				const FToken& Keyword = Peek();
				FClassDecl Class;
				Class.Kind = EClassKind::NativeInterface;
				Class.Line = Keyword.Line;
				const FClassHead Head = ParseClassHead(Keyword);
				Class.Name = Head.Name;
				Class.Bases = Head.Bases;
				// Once matched, the name no longer waits, so CheckInterfacesComplete will not
				// report it and a later class of the same name is treated as ordinary code.
				PendingInterfaces.erase(std::remove_if(PendingInterfaces.begin(), PendingInterfaces.end(), [&Class](const FPendingInterface& Pending) { return Pending.NativeName == Class.Name; }), PendingInterfaces.end());
				ParseBody(Class, Head.bStruct ? EAccess::Public : EAccess::Private);
				CheckClassComplete(Class, "interface");
				Info.Types.emplace_back(std::in_place_type<FClassDecl>, std::move(Class));
			}

			// Reads from the class keyword up to the body and leaves the cursor on the `{`, where
			// ParseBody starts.
			FClassHead ParseClassHead(const FToken& Markup)
			{
				const std::string What = Markup.Text == "USTRUCT" ? "a struct" : "a class";
				if (!Peek().Is("class") && !Peek().Is("struct"))
				{
					Fail(Markup.Line, Markup.Text + " must be followed by " + What + " definition");
				}
				FClassHead Head;
				Head.bStruct = Next().Is("struct");
				while (!Peek().Is("{") && !Peek().Is(":"))
				{
					const FToken& Token = Peek();
					if (Token.Is(";"))
					{
						Fail(Token.Line, Markup.Text + " must be followed by " + What + " definition, not a forward declaration");
					}
					if (AtEnd() || !(Token.IsIdentifier() || Token.Is("::") || Token.Is("(") || Token.Is("[")))
					{
						Fail(Token.Line, "unexpected '" + Token.Text + "' in the declaration that follows " + Markup.Text);
					}
					if (IsOpening(Token))
					{
						SkipBalanced(); // alignas(...), [[deprecated]]
						continue;
					}
					if (Token.IsIdentifier() && !Token.Is("final"))
					{
						// Each identifier overwrites the one before, so the last one counts. In
						// `struct alignas(16) GAME_API FHit final` the name passes through alignas
						// and GAME_API and ends as FHit; `final` is excluded so that it cannot
						// replace it.
						Head.Name = Token.Text;
					}
					Next();
				}
				if (Head.Name.empty())
				{
					// Cuts the article off: "a struct" becomes "struct".
					Fail(Markup.Line, Markup.Text + " must be followed by a named " + What.substr(2));
				}
				if (TryConsume(":"))
				{
					Head.Bases = ParseBaseList();
				}
				return Head;
			}

			// Stops in front of the `{` without consuming it. Commas inside template arguments do
			// not separate bases, so `TBase<A, B>` stays one piece.
			std::vector<FBaseDecl> ParseBaseList()
			{
				FTokens Tokens;
				const int Line = Peek().Line;
				while (!Peek().Is("{"))
				{
					if (AtEnd() || Peek().Is(";"))
					{
						Fail(Line, "expected the class body after the base classes");
					}
					Tokens.push_back(Next());
				}
				std::vector<FBaseDecl> Bases;
				for (const FTokens& Piece : SplitAtTopLevelCommas(Tokens))
				{
					Bases.push_back(MakeBase(Piece, Line));
				}
				return Bases;
			}

			// Access keywords and `virtual` may come in either order before the type, and both are
			// left out of the stored text.
			static FBaseDecl MakeBase(const FTokens& Piece, int Line)
			{
				size_t Begin = 0;
				while (Begin < Piece.size() && (IsAccessKeyword(Piece[Begin]) || Piece[Begin].Is("virtual")))
				{
					++Begin;
				}
				if (Begin == Piece.size())
				{
					Fail(Line, "empty base class in the base class list");
				}
				FBaseDecl Base;
				Base.Type = JoinTokens(Piece, Begin, Piece.size());
				FNesting Nesting;
				for (size_t Index = Begin; Index < Piece.size(); ++Index)
				{
					if (Piece[Index].IsIdentifier() && Nesting.IsTop())
					{
						// Keeps the last identifier outside template arguments: `TBase<AFoo>`
						// gives TBase because AFoo is inside the angle brackets, and
						// `Game::IDamageable` gives IDamageable.
						Base.Name = Piece[Index].Text;
					}
					Nesting.Track(Piece[Index], Index > 0 ? &Piece[Index - 1] : nullptr);
				}
				return Base;
			}

			static void CheckClassName(const FClassDecl& Class)
			{
				const std::string& Name = Class.Name;
				// The name cannot be empty here, since ParseClassHead refuses an unnamed class.
				const char First = Name[0];
				const bool bLongEnough = Name.size() >= 2;
				switch (Class.Kind)
				{
				case EClassKind::Class:
					if (!bLongEnough || (First != 'U' && First != 'A'))
					{
						Fail(Class.Line, "UCLASS '" + Name + "' must be named with the U prefix (or A for an actor)");
					}
					break;
				case EClassKind::Struct:
					if (!bLongEnough || First != 'F')
					{
						Fail(Class.Line, "USTRUCT '" + Name + "' must be named with the F prefix");
					}
					break;
				case EClassKind::Interface:
					if (!bLongEnough || First != 'U')
					{
						Fail(Class.Line, "UINTERFACE '" + Name + "' must be named with the U prefix");
					}
					break;
				// A native interface is recognised by its full name before it is parsed, so its
				// prefix needs no test.
				case EClassKind::NativeInterface:
					break;
				}
			}

			static void CheckClassComplete(const FClassDecl& Class, const std::string& Markup)
			{
				// Zero means that no generated body was met; ParseGeneratedBody stores the macro's
				// line otherwise.
				if (Class.GeneratedBodyLine == 0)
				{
					Fail(Class.Line, Markup + " '" + Class.Name + "' has no GENERATED_BODY()");
				}
				// A struct may stand alone, and so may the native class of an interface.
				const bool bNeedsBase = Class.Kind == EClassKind::Class || Class.Kind == EClassKind::Interface;
				if (bNeedsBase && Class.Bases.empty())
				{
					Fail(Class.Line, Markup + " '" + Class.Name + "' must derive from a reflected class (UObject at least)");
				}
			}

			// Access is the running access level of the body. It starts with the default of the
			// class or struct and is changed through the reference that each element receives.
			void ParseBody(FClassDecl& Class, EAccess Access)
			{
				const FToken& Open = Next();
				std::set<std::string> DeclaredFunctions;
				while (true)
				{
					if (AtEnd())
					{
						Fail(Open.Line, "the body of '" + Class.Name + "' is never closed");
					}
					const FToken& Token = Peek();
					if (Token.Is("}"))
					{
						Next();
						break;
					}
					ParseBodyElement(Class, Access, DeclaredFunctions);
				}
				TryConsume(";");
				// Done after the whole body has been read, because Name_Implementation may be
				// declared after the event it belongs to.
				for (FFunctionDecl& Function : Class.Functions)
				{
					Function.bImplementationDeclared = DeclaredFunctions.count(Function.Name + "_Implementation") > 0;
				}
			}

			// Every call consumes at least one token or throws, otherwise the loop in ParseBody
			// would not advance. Unreflected members are not parsed as declarations; their tokens
			// and brackets pass by one at a time.
			void ParseBodyElement(FClassDecl& Class, EAccess& Access, std::set<std::string>& DeclaredFunctions)
			{
				const FToken& Token = Peek();
				// The colon is required, so the keyword counts only as an access label.
				if (IsAccessKeyword(Token) && Peek(1).Is(":"))
				{
					Access = ToAccess(Token);
					Position += 2;
					return;
				}
				if (IsGeneratedBody(Token))
				{
					ParseGeneratedBody(Class, Access);
					return;
				}
				if (Token.Is("UPROPERTY"))
				{
					ParseProperty(Class, Access);
					return;
				}
				if (Token.Is("UFUNCTION"))
				{
					ParseFunction(Class, Access);
					return;
				}
				if (Token.Is("UDELEGATE"))
				{
					SkipMarkupCall();
					return;
				}
				if (IsTypeMarkup(Token))
				{
					Fail(Token.Line, Token.Text + " inside '" + Class.Name + "': nested reflected types are not supported");
				}
				CheckNotStrayMarkup(Token);
				if (Token.IsIdentifier() && Peek(1).Is("("))
				{
					// Records any name followed by a parenthesis, including macros; extra names do
					// no harm because only those ending in _Implementation are looked up. `void
					// Fire_Implementation();` makes the event Fire count as implemented. Names
					// inside function bodies do not arrive here, since the brackets are skipped
					// below.
					DeclaredFunctions.insert(Token.Text);
				}
				if (IsOpening(Token))
				{
					SkipBalanced();
					return;
				}
				Next();
			}

			void ParseGeneratedBody(FClassDecl& Class, EAccess& Access)
			{
				const FToken& Macro = Next();
				if (Class.GeneratedBodyLine != 0)
				{
					Fail(Macro.Line, "'" + Class.Name + "' has a second " + Macro.Text);
				}
				if (!Peek().Is("("))
				{
					Fail(Macro.Line, Macro.Text + " must be written " + Macro.Text + "()");
				}
				SkipBalanced();
				Class.GeneratedBodyLine = Macro.Line;
				// The generated body of a class ends in `private:`; a structure's changes no access.
				if (Class.Kind != EClassKind::Struct)
				{
					// Writes through to the level kept by ParseBody, so members after the macro
					// are private until the next access label, even in a class that was public
					// before it.
					Access = EAccess::Private;
				}
			}

			// Markup with nothing that could be its declaration after it.
			void RequireDeclarationAfter(const FToken& Markup, const char* What)
			{
				// Tested before the declaration is read, so that the error names the markup left
				// alone and not whatever follows it. Two markups in a row, for example, are
				// reported at the first.
				const FToken& Token = Peek();
				const bool bMissing = AtEnd() || Token.Is("}") || Token.Is(";") || IsKnownMarkup(Token) || (IsAccessKeyword(Token) && Peek(1).Is(":"));
				if (bMissing)
				{
					Fail(Markup.Line, Markup.Text + " must be followed by " + What);
				}
			}

			// Must run before the new member is added, or it would find itself. It covers
			// reflected members only, and a property may not share its name with a function
			// either.
			void CheckUniqueMember(const FClassDecl& Class, const std::string& Name, int Line) const
			{
				const bool bFunction = std::any_of(Class.Functions.begin(), Class.Functions.end(), [&Name](const FFunctionDecl& Function) { return Function.Name == Name; });
				if (bFunction)
				{
					Fail(Line, "'" + Name + "' is declared twice in '" + Class.Name + "': reflected functions cannot be overloaded");
				}
				const bool bProperty = std::any_of(Class.Properties.begin(), Class.Properties.end(), [&Name](const FPropertyDecl& Property) { return Property.Name == Name; });
				if (bProperty)
				{
					Fail(Line, "'" + Name + "' is declared twice in '" + Class.Name + "'");
				}
			}

			// ---- Properties ------------------------------------------------------------------------------

			void ParseProperty(FClassDecl& Class, EAccess Access)
			{
				const FToken& Markup = Next();
				std::vector<FSpecifier> Specifiers = ParseSpecifiers(Markup);
				if (Class.Kind == EClassKind::Interface || Class.Kind == EClassKind::NativeInterface)
				{
					Fail(Markup.Line, "interface '" + Class.Name + "' cannot have UPROPERTYs");
				}
				RequireDeclarationAfter(Markup, "a member variable declaration");
				// The line of the declaration, not of the markup; later errors about this property
				// and its stored Line use it.
				const int Line = Peek().Line;
				FPropertyDecl Property = MakeProperty(CollectDeclaration(Line), Line);
				Property.Specifiers = std::move(Specifiers);
				Property.Access = Access;
				CheckUniqueMember(Class, Property.Name, Line);
				Class.Properties.push_back(std::move(Property));
			}

			// The tokens up to the `;` that ends the declaration (consumed, not returned).
			FTokens CollectDeclaration(int Line)
			{
				FTokens Tokens;
				FNesting Nesting;
				while (true)
				{
					const FToken& Token = Peek();
					// Angle is left out on purpose. In `int32 A = B < C;` the `<` follows a name
					// and is counted as a template list that never closes, so with IsTop the `;`
					// would not be recognised.
					const bool bTop = Nesting.Round == 0 && Nesting.Curly == 0 && Nesting.Square == 0;
					// A `}` or new markup at this level means the `;` was forgotten. The `}` of an
					// initializer such as `A{1}` is not affected, since Curly is still 1 when it
					// is reached.
					if (AtEnd() || (bTop && (Token.Is("}") || IsKnownMarkup(Token))))
					{
						Fail(Line, "expected ';' at the end of the UPROPERTY declaration");
					}
					if (bTop && Token.Is(";"))
					{
						Next();
						return Tokens;
					}
					CheckNoMarkupInSkippedCode(Token);
					Nesting.Track(Token, Tokens.empty() ? nullptr : &Tokens.back());
					Tokens.push_back(Next());
				}
			}

			static FPropertyDecl MakeProperty(const FTokens& Tokens, int Line)
			{
				size_t Begin = 0;
				while (Begin < Tokens.size() && Tokens[Begin].Is("mutable"))
				{
					++Begin;
				}
				if (Begin < Tokens.size() && (Tokens[Begin].Is("static") || Tokens[Begin].Is("constexpr")))
				{
					Fail(Line, "a static member cannot be a UPROPERTY");
				}
				const size_t Split = FindDeclaratorEnd(Tokens, Begin, Line);
				// Wraps around when Split is 0, but the first test below then fails the
				// declaration before the index is used. For `const FString Label = X` Split is 3,
				// the name is token 2 and the type is tokens 0 and 1; `const Label` is refused
				// because only a qualifier is left as the type.
				const size_t NameIndex = Split - 1;
				if (Split < Begin + 2 || !Tokens[NameIndex].IsIdentifier() || IsBuiltinTypeWord(Tokens[NameIndex].Text) || !HasIdentifierOtherThanQualifiers(Tokens, Begin, NameIndex))
				{
					Fail(Line, "UPROPERTY must be followed by a member variable declaration: a type and a name");
				}
				FPropertyDecl Property;
				Property.Line = Line;
				Property.Name = Tokens[NameIndex].Text;
				Property.Type = JoinTokens(Tokens, Begin, NameIndex);
				ReadDeclaratorTail(Property, Tokens, Split);
				return Property;
			}

			// The first top-level token past the declarator's name: `=`, `{`, `[`, `:` or the end.
			static size_t FindDeclaratorEnd(const FTokens& Tokens, size_t Begin, int Line)
			{
				FNesting Nesting;
				for (size_t Index = Begin; Index < Tokens.size(); ++Index)
				{
					const FToken& Token = Tokens[Index];
					if (Nesting.IsTop())
					{
						// Only a parenthesis before the end of the declarator marks a function.
						// One in an initializer is not reached, because the `=` returns first, and
						// one in `TFunction<void(int32)>` is not at top level.
						if (Token.Is("("))
						{
							Fail(Line, "UPROPERTY must be followed by a member variable declaration, not a function");
						}
						if (Token.Is(","))
						{
							Fail(Line, "one UPROPERTY declares one member variable");
						}
						if (Token.Is("=") || Token.Is("{") || Token.Is("[") || Token.Is(":"))
						{
							return Index;
						}
					}
					Nesting.Track(Token, Index > 0 ? &Tokens[Index - 1] : nullptr);
				}
				return Tokens.size();
			}

			// Only the array size and the bitfield mark are kept. An initializer is checked for
			// presence after '=', but its text is not stored.
			static void ReadDeclaratorTail(FPropertyDecl& Property, const FTokens& Tokens, size_t Split)
			{
				if (Split == Tokens.size())
				{
					return;
				}
				const FToken& First = Tokens[Split];
				if (First.Is("["))
				{
					// The search runs on the tokens after the `[`, and its result is shifted back
					// to the full list. For `int32 Slots[3]` Split is 2, the `]` is at 1 in the
					// sublist and Close is 4, which leaves token 3 as the size. A missing `]`
					// gives Tokens.size(), and `[]` gives Split + 1.
					const size_t Close = FindTopLevel(FTokens(Tokens.begin() + Split + 1, Tokens.end()), "]") + Split + 1;
					if (Close >= Tokens.size() || Close == Split + 1)
					{
						Fail(Property.Line, "a UPROPERTY array needs its size: '" + Property.Name + "[N]'");
					}
					Property.ArrayDimension = JoinTokens(Tokens, Split + 1, Close);
					// A second dimension is refused here as well, because its `[` is neither '='
					// nor '{'.
					RequireInitializerOnly(Property, Tokens, Close + 1);
					return;
				}
				if (First.Is(":"))
				{
					// Compares the token's text, so a named constant or an expression is refused
					// even if its value is one.
					if (Split + 1 >= Tokens.size() || !Tokens[Split + 1].Is("1"))
					{
						Fail(Property.Line, "a UPROPERTY bitfield must be one bit wide: '" + Property.Name + " : 1'");
					}
					Property.bBitfield = true;
					RequireInitializerOnly(Property, Tokens, Split + 2);
					return;
				}
				if (First.Is("=") && Split + 1 == Tokens.size())
				{
					Fail(Property.Line, "'" + Property.Name + "' has '=' without an initializer");
				}
			}

			static void RequireInitializerOnly(const FPropertyDecl& Property, const FTokens& Tokens, size_t Index)
			{
				if (Index < Tokens.size() && !Tokens[Index].Is("=") && !Tokens[Index].Is("{"))
				{
					Fail(Property.Line, "unexpected '" + Tokens[Index].Text + "' in the declaration of '" + Property.Name + "'");
				}
			}

			// ---- Functions -------------------------------------------------------------------------------

			void ParseFunction(FClassDecl& Class, EAccess Access)
			{
				const FToken& Markup = Next();
				FFunctionDecl Function;
				Function.Specifiers = ParseSpecifiers(Markup);
				Function.Access = Access;
				if (Class.Kind == EClassKind::Struct)
				{
					Fail(Markup.Line, "USTRUCT '" + Class.Name + "' cannot have UFUNCTIONs");
				}
				if (Class.Kind == EClassKind::Interface)
				{
					Fail(Markup.Line, "the UFUNCTIONs of an interface belong in its native class 'I" + Class.Name.substr(1) + "'");
				}
				RequireDeclarationAfter(Markup, "a function declaration");
				Function.Line = Peek().Line;
				ParseLeadingKeywords(Function);
				ParseNameAndReturnType(Function);
				ParseParameterList(Function);
				ParseTrailer(Function);
				ClassifyFunction(Function, Class);
				CheckUniqueMember(Class, Function.Name, Function.Line);
				Class.Functions.push_back(std::move(Function));
			}

			// These words are consumed here so that they do not end up in the return type. Only
			// virtual and static are remembered.
			void ParseLeadingKeywords(FFunctionDecl& Function)
			{
				while (true)
				{
					const FToken& Token = Peek();
					if (Token.Is("virtual"))
					{
						Function.bVirtual = true;
					}
					else if (Token.Is("static"))
					{
						Function.bStatic = true;
					}
					else if (!(Token.Is("inline") || Token.Is("FORCEINLINE") || Token.Is("FORCENOINLINE") || Token.Is("explicit") || Token.Is("constexpr")))
					{
						return;
					}
					Next();
				}
			}

			void ParseNameAndReturnType(FFunctionDecl& Function)
			{
				FTokens Head;
				FNesting Nesting;
				// In `TFunction<void(int32)> Get()` the first parenthesis comes while Angle is 1
				// and belongs to the return type; after the `>` Angle is 0 again, so the next one
				// opens the parameter list. The cursor stays on it.
				while (!(Peek().Is("(") && Nesting.Angle == 0))
				{
					const FToken& Token = Peek();
					const bool bEndsEarly = AtEnd() || Token.Is(";") || Token.Is("{") || Token.Is("}") || (Token.Is("=") && Nesting.IsTop()) || IsKnownMarkup(Token);
					if (bEndsEarly)
					{
						Fail(Function.Line, "UFUNCTION must be followed by a function declaration");
					}
					Nesting.Track(Token, Head.empty() ? nullptr : &Head.back());
					Head.push_back(Next());
				}
				const bool bHasName = !Head.empty() && Head.back().IsIdentifier() && !IsBuiltinTypeWord(Head.back().Text);
				if (!bHasName || std::any_of(Head.begin(), Head.end(), [](const FToken& Token) { return Token.Is("operator"); }))
				{
					Fail(Function.Line, "UFUNCTION must be followed by a named function declaration");
				}
				// `AFoo(` leaves nothing in front of the name, which is how a constructor shows
				// itself. `void Fire(` passes because void counts as a type.
				if (!HasIdentifierOtherThanQualifiers(Head, 0, Head.size() - 1))
				{
					Fail(Function.Line, "'" + Head.back().Text + "' has no return type: constructors and destructors cannot be UFUNCTIONs");
				}
				Function.Name = Head.back().Text;
				Function.ReturnType = JoinTokens(Head, 0, Head.size() - 1);
			}

			void ParseParameterList(FFunctionDecl& Function)
			{
				FTokens Inner;
				const FToken& Open = Next();
				int Depth = 1;
				while (true)
				{
					if (AtEnd())
					{
						Fail(Open.Line, "the parameter list of '" + Function.Name + "' is never closed");
					}
					const FToken& Token = Next();
					CheckNoMarkupInParameters(Token);
					// A parameter list cannot hold a statement's end: the ')' is missing, not merely elsewhere.
					if (Depth == 1 && (Token.Is(";") || Token.Is("}")))
					{
						Fail(Open.Line, "the parameter list of '" + Function.Name + "' is never closed");
					}
					// Depth already counts the opening parenthesis, so zero is reached on its
					// partner, which is left out of Inner.
					Depth += BracketDelta(Token);
					if (Depth == 0)
					{
						break;
					}
					Inner.push_back(Token);
				}
				// `(void)` is the older spelling of an empty list and yields no parameter.
				if (Inner.empty() || (Inner.size() == 1 && Inner[0].Is("void")))
				{
					return;
				}
				std::vector<FTokens> Pieces = SplitAtTopLevelCommas(Inner);
				for (size_t Index = 0; Index < Pieces.size(); ++Index)
				{
					// An empty piece, from a trailing or doubled comma, is passed on too, and
					// MakeParameter reports it as a parameter without type and name.
					Function.Parameters.push_back(MakeParameter(Pieces[Index], Function, Index, Open.Line));
				}
			}

			void CheckNoMarkupInParameters(const FToken& Token) const
			{
				if (!Token.Is("UPARAM"))
				{
					CheckNoMarkupInSkippedCode(Token);
				}
			}

			// `(`, `[` or `...` outside any template argument list: a function pointer, an array or a pack.
			static bool HasTopLevelDeclaratorPunctuation(const FTokens& Tokens, size_t End)
			{
				FNesting Nesting;
				for (size_t Index = 0; Index < End; ++Index)
				{
					const FToken& Token = Tokens[Index];
					if (Nesting.IsTop() && (Token.Is("(") || Token.Is("[") || Token.Is("...")))
					{
						return true;
					}
					Nesting.Track(Token, Index > 0 ? &Tokens[Index - 1] : nullptr);
				}
				return false;
			}

			static FParameterDecl MakeParameter(const FTokens& Piece, const FFunctionDecl& Function, size_t Index, int ListLine)
			{
				// Taken before the markup is stripped, since nothing may be left afterwards. An
				// empty piece has no line of its own and uses that of the list.
				const int Line = Piece.empty() ? ListLine : Piece.front().Line;
				const std::string Where = "parameter " + std::to_string(Index + 1) + " of '" + Function.Name + "'";
				const FTokens Tokens = StripMarkupCalls(Piece, "UPARAM");
				// Without a default this is Tokens.size(), so it marks the end of the declaration
				// in both cases.
				const size_t Equals = FindTopLevel(Tokens, "=");
				if (Equals + 1 == Tokens.size())
				{
					Fail(Line, Where + " has '=' without a default value");
				}
				// Wraps around when Equals is 0, which is why the next line tests Equals first.
				// For `const FString& Label = X` Equals is 4, so the name is token 3, the type is
				// tokens 0 to 2 and the declaration is tokens 0 to 3.
				const size_t NameIndex = Equals - 1;
				const bool bNamed = Equals >= 2 && Tokens[NameIndex].IsIdentifier() && !IsBuiltinTypeWord(Tokens[NameIndex].Text) && HasIdentifierOtherThanQualifiers(Tokens, 0, NameIndex);
				if (!bNamed)
				{
					Fail(Line, Where + " needs a type and a name (reflected parameters are named; arrays and function pointers are not supported)");
				}
				// Runs only on the type. The parentheses in `TFunction<void(int32)>` are inside
				// the template arguments and do not count.
				if (HasTopLevelDeclaratorPunctuation(Tokens, NameIndex))
				{
					Fail(Line, Where + " has a type that reflection cannot carry");
				}
				FParameterDecl Parameter;
				Parameter.Type = JoinTokens(Tokens, 0, NameIndex);
				Parameter.Name = Tokens[NameIndex].Text;
				Parameter.Declaration = JoinTokens(Tokens, 0, Equals);
				if (Equals < Tokens.size())
				{
					Parameter.DefaultValue = JoinTokens(Tokens, Equals + 1, Tokens.size());
				}
				return Parameter;
			}

			// Accepts the trailing words in any order and ends only at a `;` or after a body;
			// everything else is an error. override, final and noexcept are read but not stored.
			void ParseTrailer(FFunctionDecl& Function)
			{
				while (true)
				{
					const FToken& Token = Peek();
					if (Token.Is("const"))
					{
						Function.bConst = true;
						Next();
					}
					else if (Token.Is("override") || Token.Is("final"))
					{
						Next();
					}
					else if (Token.Is("noexcept"))
					{
						Next();
						if (Peek().Is("("))
						{
							SkipBalanced();
						}
					}
					else if (Token.Is(";"))
					{
						Next();
						return;
					}
					else if (Token.Is("{"))
					{
						Function.bHasBody = true;
						SkipBalanced();
						return;
					}
					else if (Token.Is("="))
					{
						// Covers `= 0` as well as `= default` and `= delete`, with the token after
						// the '=' quoted in the message.
						const std::string What = Peek(1).Is("0") ? "pure virtual ('= 0')" : "'= " + Peek(1).Text + "'";
						Fail(Token.Line, "UFUNCTION '" + Function.Name + "' cannot be " + What + ": reflected functions need a body");
					}
					else
					{
						Fail(Token.Line, "unexpected '" + Token.Text + "' after the parameter list of '" + Function.Name + "'");
					}
				}
			}

			// Sets Kind and enforces what follows from it. A plain function needs no further check
			// unless it belongs to a native interface, where every reflected function must be an
			// event.
			static void ClassifyFunction(FFunctionDecl& Function, const FClassDecl& Class)
			{
				const bool bImplementable = HasSpecifier(Function.Specifiers, "BlueprintImplementableEvent");
				const bool bNative = HasSpecifier(Function.Specifiers, "BlueprintNativeEvent");
				if (bImplementable && bNative)
				{
					Fail(Function.Line, "'" + Function.Name + "' cannot be both BlueprintImplementableEvent and BlueprintNativeEvent");
				}
				Function.Kind = bImplementable ? EFunctionKind::ImplementableEvent : bNative ? EFunctionKind::NativeEvent : EFunctionKind::Plain;
				if (!Function.IsEvent())
				{
					if (Class.Kind == EClassKind::NativeInterface)
					{
						Fail(Function.Line, "interface function '" + Function.Name + "' must be a BlueprintNativeEvent or BlueprintImplementableEvent");
					}
					return;
				}
				const std::string Event = bImplementable ? "BlueprintImplementableEvent" : "BlueprintNativeEvent";
				if (Function.bStatic)
				{
					Fail(Function.Line, Event + " '" + Function.Name + "' cannot be static");
				}
				if (Function.bHasBody)
				{
					Fail(Function.Line, Event + " '" + Function.Name + "' cannot have a body here: it is generated" + (bNative ? "; write " + Function.Name + "_Implementation instead" : ""));
				}
				// The type is stored as text, so its last character is enough to recognise a
				// reference; `&&` ends the same way.
				if (!Function.ReturnType.empty() && Function.ReturnType.back() == '&')
				{
					Fail(Function.Line, Event + " '" + Function.Name + "' cannot return a reference: its result lives in the call's parameters");
				}
			}

			// ---- Enumerations ----------------------------------------------------------------------------

			void ParseEnum()
			{
				const FToken& Markup = Next();
				FEnumDecl Enum;
				Enum.Line = Markup.Line;
				Enum.Specifiers = ParseSpecifiers(Markup);
				if (!TryConsume("enum"))
				{
					Fail(Markup.Line, "UENUM must be followed by an enum definition");
				}
				// The second attempt runs only if the first found nothing, so at most one of the
				// two words is consumed.
				Enum.bScoped = TryConsume("class") || TryConsume("struct");
				if (!Peek().IsIdentifier())
				{
					Fail(Markup.Line, "UENUM must be followed by a named enum");
				}
				Enum.Name = Next().Text;
				if (TryConsume(":"))
				{
					Enum.UnderlyingType = ReadUnderlyingType(Markup);
				}
				if (!Peek().Is("{"))
				{
					Fail(Peek().Line, "UENUM '" + Enum.Name + "' must be followed by its definition");
				}
				Enum.Enumerators = ParseEnumerators(Enum);
				TryConsume(";");
				Info.Types.emplace_back(std::in_place_type<FEnumDecl>, std::move(Enum));
			}

			std::string ReadUnderlyingType(const FToken& Markup)
			{
				FTokens Tokens;
				// Takes several words as well as qualified names, such as `unsigned int` or
				// `std::uint8_t`, and stops at the `{`.
				while (Peek().IsIdentifier() || Peek().Is("::"))
				{
					Tokens.push_back(Next());
				}
				if (Tokens.empty())
				{
					Fail(Markup.Line, "UENUM: expected the underlying type after ':'");
				}
				return JoinTokens(Tokens);
			}

			std::vector<FEnumeratorDecl> ParseEnumerators(const FEnumDecl& Enum)
			{
				const FToken& Open = Next();
				FTokens Inner;
				int Depth = 1;
				while (true)
				{
					if (AtEnd())
					{
						Fail(Open.Line, "the body of UENUM '" + Enum.Name + "' is never closed");
					}
					const FToken& Token = Next();
					// UMETA is allowed only here; it stays in Inner and is removed before the list
					// is split.
					if (!Token.Is("UMETA"))
					{
						CheckNoMarkupInSkippedCode(Token);
					}
					Depth += BracketDelta(Token);
					if (Depth == 0)
					{
						break;
					}
					Inner.push_back(Token);
				}
				std::vector<FEnumeratorDecl> Enumerators;
				// `A UMETA(Hidden), B = 2,` becomes the pieces `A`, `B = 2` and an empty one that
				// AddEnumerator ignores.
				for (const FTokens& Piece : SplitAtTopLevelCommas(StripMarkupCalls(Inner, "UMETA")))
				{
					AddEnumerator(Enumerators, Piece, Enum);
				}
				return Enumerators;
			}

			static void AddEnumerator(std::vector<FEnumeratorDecl>& Enumerators, const FTokens& Piece, const FEnumDecl& Enum)
			{
				if (Piece.empty())
				{
					return; // the trailing comma after the last enumerator
				}
				// Accepts a lone name or a name with '=' and at least one token behind it, so `A
				// =` is refused. The value is not stored.
				const bool bValid = Piece[0].IsIdentifier() && (Piece.size() == 1 || (Piece[1].Is("=") && Piece.size() > 2));
				if (!bValid)
				{
					Fail(Piece[0].Line, "unexpected '" + Piece[0].Text + "' in UENUM '" + Enum.Name + "': expected 'Name' or 'Name = Value'");
				}
				Enumerators.push_back({ Piece[0].Text, Piece[0].Line });
			}

			// The header's file name without directory and extension; it gives the name of the
			// generated header that must be included.
			std::string Stem;
			FTokenizedHeader Tokenized;
			FToken EndToken;
			// Index of the next unread token. Lookahead goes through Peek and leaves it unchanged.
			size_t Position = 0;
			FHeaderInfo Info;
			// Interfaces whose native class has not been met yet; it must be empty at the end of
			// the header.
			std::vector<FPendingInterface> PendingInterfaces;
		};
	}

	// HeaderPath is used only for its stem and is not opened here; the text comes from Source. For
	// "SampleTypes.h" with reflected types the parser insists on "SampleTypes.generated.h". Errors
	// leave as FHeaderError, so the caller gets either a complete model or none.
	FHeaderInfo ParseHeader(const std::string& HeaderPath, const std::string& Source)
	{
		return FHeaderParser(HeaderPath, Source).Parse();
	}
}
