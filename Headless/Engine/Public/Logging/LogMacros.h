// Log categories and UE_LOG. A line prints to stderr as "<Category>: <Verbosity>: <text>" ("<Category>: <text>"
// for plain Log lines, as the engine's output device writes them). Warnings and errors also go into the headless
// event log as "<Category> Warning: <text>", so tests can assert on them in order. Fatal lines print and die.
// Logging stays on in shipping builds unless NO_LOGGING is defined to 1 (the engine's shipping default), which
// leaves only fatal lines.
#pragma once

#include "CoreTypes.h"
#include "Logging/LogVerbosity.h"
#include "Misc/AssertionMacros.h"
#include <type_traits>

class FName;

// Keeps a category's name, its current runtime level, the level to reset to and the compiled-in
// ceiling. The constructor is constexpr, so a category defined as a global is ready before other
// static initialisers run.
struct FLogCategoryBase
{
	// The default level loses its flag bits here, while the compile-time level is stored as given.
	constexpr FLogCategoryBase(const TCHAR* InCategoryName, ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity)
		: CategoryName(InCategoryName)
		, Verbosity(ELogVerbosity::Type(InDefaultVerbosity & ELogVerbosity::VerbosityMask))
		, DefaultVerbosity(ELogVerbosity::Type(InDefaultVerbosity & ELogVerbosity::VerbosityMask))
		, CompileTimeVerbosity(InCompileTimeVerbosity)
	{
	}

	bool IsSuppressed(ELogVerbosity::Type VerbosityLevel) const
	{
		// Larger numbers are less severe: in a category at Log (5), Verbose (6) is suppressed and
		// Warning (3) is not. The mask keeps SetColor or BreakOnLog bits from making a severe line
		// look verbose.
		return (VerbosityLevel & ELogVerbosity::VerbosityMask) > Verbosity;
	}

	FName GetCategoryName() const;
	const TCHAR* GetCategoryNameString() const { return CategoryName; }
	ELogVerbosity::Type GetVerbosity() const { return Verbosity; }
	ELogVerbosity::Type GetCompileTimeVerbosity() const { return CompileTimeVerbosity; }

	// Runtime verbosity cannot exceed what was compiled in.
	void SetVerbosity(ELogVerbosity::Type NewVerbosity)
	{
		// Flags go before the ceiling test, since SetColor | Warning (0x43) would otherwise
		// compare above any ceiling and be clamped to it.
		const ELogVerbosity::Type Masked = ELogVerbosity::Type(NewVerbosity & ELogVerbosity::VerbosityMask);
		Verbosity = Masked > CompileTimeVerbosity ? CompileTimeVerbosity : Masked;
	}
	void ResetToDefault() { Verbosity = DefaultVerbosity; }

private:
	const TCHAR* CategoryName;
	ELogVerbosity::Type Verbosity;
	ELogVerbosity::Type DefaultVerbosity;
	ELogVerbosity::Type CompileTimeVerbosity;
};

// Both levels are template arguments so that the compile-time one is a constant of the type, which
// UE_LOG needs to drop a line during compilation.
template<ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity>
struct FLogCategory : public FLogCategoryBase
{
	// The default may carry flag bits, because they are masked off first. The compile-time level
	// is compared unmasked, so a flag there fails the build.
	static_assert((InDefaultVerbosity & ELogVerbosity::VerbosityMask) < ELogVerbosity::NumVerbosity, "Bogus default verbosity.");
	static_assert(InCompileTimeVerbosity < ELogVerbosity::NumVerbosity, "Bogus compile time verbosity.");

	// Hides the base's field of the same name, so naming it through the type yields a constant.
	static constexpr ELogVerbosity::Type CompileTimeVerbosity = InCompileTimeVerbosity;

	constexpr FLogCategory(const TCHAR* InCategoryName)
		: FLogCategoryBase(InCategoryName, InDefaultVerbosity, InCompileTimeVerbosity)
	{
	}
};

namespace Headless
{
	// The attribute makes the compiler check the arguments against Format, counting parameters
	// from 1: the format is third and its arguments start at the fourth.
	void LogLine(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const TCHAR* Format, ...)
		__attribute__((format(printf, 3, 4)));
	[[noreturn]] void LogFatal(const FLogCategoryBase& Category, const char* File, int32 Line, const TCHAR* Format, ...)
		__attribute__((format(printf, 4, 5)));

	// constexpr because UE_LOG evaluates it inside if constexpr.
	constexpr bool IsLogCompiledIn(ELogVerbosity::Type Verbosity, ELogVerbosity::Type CompileTimeVerbosity)
	{
		return (Verbosity & ELogVerbosity::VerbosityMask) <= CompileTimeVerbosity;
	}
}

// Gives each category its own type, named by pasting, and declares the object in the same
// statement. The printed name is the macro argument turned into a string.
#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	extern struct FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity> \
	{ \
		constexpr FLogCategory##CategoryName() \
			: FLogCategory(TEXT(#CategoryName)) \
		{ \
		} \
	} CategoryName;

// Needs the matching DECLARE_LOG_CATEGORY_EXTERN in view, since that supplies the type and both
// levels.
#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategory##CategoryName CategoryName;

// At namespace scope, static gives each source file its own category object, so changing the
// verbosity in one leaves the others alone.
#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	static struct FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity> \
	{ \
		constexpr FLogCategory##CategoryName() \
			: FLogCategory(TEXT(#CategoryName)) \
		{ \
		} \
	} CategoryName;

// Inside a class body this declares a static member, defined with DEFINE_LOG_CATEGORY_CLASS in the source file.
#define DECLARE_LOG_CATEGORY_CLASS(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity)
#define DEFINE_LOG_CATEGORY_CLASS(Class, CategoryName) Class::FLogCategory##CategoryName Class::CategoryName;

// decltype may yield a const or reference type; both are stripped so that ::CompileTimeVerbosity
// can be named on the result.
#define UE_HEADLESS_LOG_CATEGORY_TYPE(CategoryName) std::remove_cv_t<std::remove_reference_t<decltype(CategoryName)>>

#if NO_LOGGING

// The arguments of a non-fatal line are never evaluated here, so they must not carry side effects
// the program relies on.
#define UE_LOG(CategoryName, Verbosity, Format, ...) \
	do \
	{ \
		if constexpr (::ELogVerbosity::Verbosity == ::ELogVerbosity::Fatal) \
		{ \
			::Headless::LogFatal(CategoryName, __FILE__, __LINE__, Format __VA_OPT__(,) __VA_ARGS__); \
		} \
	} while (0)

#define UE_LOG_ACTIVE(CategoryName, Verbosity) (::ELogVerbosity::Verbosity == ::ELogVerbosity::Fatal)

#else

// Fatal is tested first, so no category setting can silence it. Other lines must pass the
// compile-time ceiling and then the runtime level, and their arguments are evaluated only when
// both pass.
#define UE_LOG(CategoryName, Verbosity, Format, ...) \
	do \
	{ \
		if constexpr (::ELogVerbosity::Verbosity == ::ELogVerbosity::Fatal) \
		{ \
			::Headless::LogFatal(CategoryName, __FILE__, __LINE__, Format __VA_OPT__(,) __VA_ARGS__); \
		} \
		else if constexpr (::Headless::IsLogCompiledIn(::ELogVerbosity::Verbosity, UE_HEADLESS_LOG_CATEGORY_TYPE(CategoryName)::CompileTimeVerbosity)) \
		{ \
			if (!CategoryName.IsSuppressed(::ELogVerbosity::Verbosity)) \
			{ \
				::Headless::LogLine(CategoryName, ::ELogVerbosity::Verbosity, Format __VA_OPT__(,) __VA_ARGS__); \
			} \
		} \
	} while (0)

// Repeats UE_LOG's two tests, for guarding work that only prepares a log line.
#define UE_LOG_ACTIVE(CategoryName, Verbosity) \
	(::Headless::IsLogCompiledIn(::ELogVerbosity::Verbosity, UE_HEADLESS_LOG_CATEGORY_TYPE(CategoryName)::CompileTimeVerbosity) && !CategoryName.IsSuppressed(::ELogVerbosity::Verbosity))

#endif

// Condition is evaluated even when the line itself is suppressed or compiled out.
#define UE_CLOG(Condition, CategoryName, Verbosity, Format, ...) \
	do \
	{ \
		if (Condition) \
		{ \
			UE_LOG(CategoryName, Verbosity, Format __VA_OPT__(,) __VA_ARGS__); \
		} \
	} while (0)

#define UE_GET_LOG_VERBOSITY(CategoryName) CategoryName.GetVerbosity()
// Verbosity is pasted after ELogVerbosity::, so it must be a bare enumerator name and not a
// variable.
#define UE_SET_LOG_VERBOSITY(CategoryName, Verbosity) CategoryName.SetVerbosity(ELogVerbosity::Verbosity)

CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogTemp, Log, All);
