// check, verify and ensure. Unlike the engine, all of them stay on in shipping builds (see DO_ENSURE in
// CoreTypes.h): the tests of the shipping configuration must still see fatal errors. An ensure reports once per
// call site, returns the condition and carries on, as in the engine.
#pragma once

#include "CoreTypes.h"
#include "Headless/Fatal.h"

namespace Headless
{
	[[noreturn]] void ReportCheckFailed(const char* Expression, const char* File, int32 Line);
	[[noreturn]] void ReportCheckFailedf(const char* Expression, const char* File, int32 Line, const char* Format, ...)
		__attribute__((format(printf, 4, 5)));

	void ReportEnsureFailed(const char* Expression, const char* File, int32 Line);
	void ReportEnsureFailedf(const char* Expression, const char* File, int32 Line, const char* Format, ...)
		__attribute__((format(printf, 4, 5)));
}

#define check(expr) \
	do \
	{ \
		if (UNLIKELY(!(expr))) \
		{ \
			::Headless::ReportCheckFailed(#expr, __FILE__, __LINE__); \
		} \
	} while (0)

#define checkf(expr, format, ...) \
	do \
	{ \
		if (UNLIKELY(!(expr))) \
		{ \
			::Headless::ReportCheckFailedf(#expr, __FILE__, __LINE__, format __VA_OPT__(,) __VA_ARGS__); \
		} \
	} while (0)

#define verify(expr) check(expr)
#define verifyf(expr, format, ...) checkf(expr, format __VA_OPT__(,) __VA_ARGS__)

#define checkNoEntry() ::Headless::ReportCheckFailedf("false", __FILE__, __LINE__, "%s", "Enclosing block should never be called")

#define checkNoReentry() \
	do \
	{ \
		static bool bBeenHere = false; \
		checkf(!bBeenHere, TEXT("Enclosing block was called more than once")); \
		bBeenHere = true; \
	} while (0)

#define unimplemented() ::Headless::ReportCheckFailedf("false", __FILE__, __LINE__, "%s", "Unimplemented function called")

#define checkCode(Code) \
	do \
	{ \
		Code; \
	} while (0)

// Slow checks belong to debug builds only; sizeof keeps the operands "used" without evaluating them.
#define checkSlow(expr) \
	do \
	{ \
		(void)sizeof(!(expr)); \
	} while (0)
#define checkfSlow(expr, format, ...) checkSlow(expr)
#define verifySlow(expr) ((void)(expr))

#if DO_ENSURE

#define UE_HEADLESS_ENSURE_IMPL(bAlways, InExpression) \
	(LIKELY(!!(InExpression)) || ([]() -> bool \
	{ \
		static bool bExecuted = false; \
		if (!bExecuted || (bAlways)) \
		{ \
			bExecuted = true; \
			::Headless::ReportEnsureFailed(#InExpression, __FILE__, __LINE__); \
		} \
		return false; \
	}()))

#define UE_HEADLESS_ENSURE_MSG_IMPL(bAlways, InExpression, InFormat, ...) \
	(LIKELY(!!(InExpression)) || ([&]() -> bool \
	{ \
		static bool bExecuted = false; \
		if (!bExecuted || (bAlways)) \
		{ \
			bExecuted = true; \
			::Headless::ReportEnsureFailedf(#InExpression, __FILE__, __LINE__, InFormat __VA_OPT__(,) __VA_ARGS__); \
		} \
		return false; \
	}()))

#define ensure(InExpression) UE_HEADLESS_ENSURE_IMPL(false, InExpression)
#define ensureMsgf(InExpression, InFormat, ...) UE_HEADLESS_ENSURE_MSG_IMPL(false, InExpression, InFormat __VA_OPT__(,) __VA_ARGS__)
#define ensureAlways(InExpression) UE_HEADLESS_ENSURE_IMPL(true, InExpression)
#define ensureAlwaysMsgf(InExpression, InFormat, ...) UE_HEADLESS_ENSURE_MSG_IMPL(true, InExpression, InFormat __VA_OPT__(,) __VA_ARGS__)

#else

#define ensure(InExpression) (!!(InExpression))
#define ensureMsgf(InExpression, InFormat, ...) (!!(InExpression))
#define ensureAlways(InExpression) (!!(InExpression))
#define ensureAlwaysMsgf(InExpression, InFormat, ...) (!!(InExpression))

#endif
