// The engine's fundamental types and build switches. TCHAR is a narrow char: every string in the headless build is
// UTF-8, so TEXT("...") is the literal itself and printf-style formatting works unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- Build configuration ---------------------------------------------------------------------------------------

#ifndef UE_BUILD_DEBUG
#define UE_BUILD_DEBUG 0
#endif
#ifndef UE_BUILD_SHIPPING
#define UE_BUILD_SHIPPING 0
#endif
#ifndef UE_BUILD_TEST
#define UE_BUILD_TEST 0
#endif
#ifndef UE_BUILD_DEVELOPMENT
#define UE_BUILD_DEVELOPMENT (!UE_BUILD_SHIPPING && !UE_BUILD_DEBUG && !UE_BUILD_TEST)
#endif

// The module is built as a game target: no editor code paths.
#ifndef WITH_EDITOR
#define WITH_EDITOR 0
#endif
#ifndef WITH_EDITORONLY_DATA
#define WITH_EDITORONLY_DATA 0
#endif
#ifndef WITH_ENGINE
#define WITH_ENGINE 1
#endif
#ifndef UE_GAME
#define UE_GAME 1
#endif
#ifndef UE_EDITOR
#define UE_EDITOR 0
#endif
#ifndef UE_SERVER
#define UE_SERVER 0
#endif
#ifndef IS_MONOLITHIC
#define IS_MONOLITHIC 1
#endif

// Checks, ensures and logging stay on in every configuration, so that the tests of the shipping build still see
// fatal errors, ensure reports and logged warnings. The engine compiles ensures and logging out of shipping
// builds; define DO_ENSURE=0 and NO_LOGGING=1 to get that.
#ifndef DO_CHECK
#define DO_CHECK 1
#endif
#ifndef DO_GUARD_SLOW
#define DO_GUARD_SLOW 0
#endif
#ifndef DO_ENSURE
#define DO_ENSURE 1
#endif
#ifndef NO_LOGGING
#define NO_LOGGING 0
#endif

#ifndef PLATFORM_WINDOWS
#define PLATFORM_WINDOWS 0
#endif
#ifndef PLATFORM_LINUX
#define PLATFORM_LINUX 1
#endif
#ifndef PLATFORM_MAC
#define PLATFORM_MAC 0
#endif
#ifndef PLATFORM_DESKTOP
#define PLATFORM_DESKTOP 1
#endif
#ifndef PLATFORM_64BITS
#define PLATFORM_64BITS 1
#endif
#ifndef PLATFORM_LITTLE_ENDIAN
#define PLATFORM_LITTLE_ENDIAN 1
#endif

// ---- Fundamental types -----------------------------------------------------------------------------------------

typedef unsigned char uint8;
typedef unsigned short int uint16;
typedef unsigned int uint32;
typedef unsigned long long uint64;

typedef signed char int8;
typedef signed short int int16;
typedef signed int int32;
typedef signed long long int64;

typedef char ANSICHAR;
typedef wchar_t WIDECHAR;
typedef char TCHAR;
typedef char8_t UTF8CHAR;
typedef char16_t UTF16CHAR;
typedef char32_t UTF32CHAR;
typedef char16_t UCS2CHAR;

typedef std::size_t SIZE_T;
typedef std::ptrdiff_t SSIZE_T;
typedef std::intptr_t PTRINT;
typedef std::uintptr_t UPTRINT;

static_assert(sizeof(int64) == 8 && sizeof(uint64) == 8, "64-bit integers must be 8 bytes");
static_assert(sizeof(PTRINT) == sizeof(void*), "PTRINT must hold a pointer");

#define TEXT(x) x
#define UTF8TEXT(x) u8##x

// ---- Limits ----------------------------------------------------------------------------------------------------

#define MIN_uint8 ((uint8)0x00)
#define MIN_uint16 ((uint16)0x0000)
#define MIN_uint32 ((uint32)0x00000000)
#define MIN_uint64 ((uint64)0x0000000000000000)
#define MIN_int8 ((int8)-128)
#define MIN_int16 ((int16)-32768)
#define MIN_int32 ((int32)0x80000000)
#define MIN_int64 ((int64)0x8000000000000000)

#define MAX_uint8 ((uint8)0xff)
#define MAX_uint16 ((uint16)0xffff)
#define MAX_uint32 ((uint32)0xffffffff)
#define MAX_uint64 ((uint64)0xffffffffffffffff)
#define MAX_int8 ((int8)0x7f)
#define MAX_int16 ((int16)0x7fff)
#define MAX_int32 ((int32)0x7fffffff)
#define MAX_int64 ((int64)0x7fffffffffffffff)

#define MIN_flt (1.175494351e-38F)
#define MAX_flt (3.402823466e+38F)
#define MIN_dbl (2.2250738585072014e-308)
#define MAX_dbl (1.7976931348623158e+308)

// An int32 rather than the engine's anonymous enum, so that it deduces cleanly in FMath::Max and friends.
inline constexpr int32 INDEX_NONE = -1;

// ---- Compiler helpers ------------------------------------------------------------------------------------------

#define FORCEINLINE inline __attribute__((always_inline))
#define FORCENOINLINE __attribute__((noinline))
#define FORCEINLINE_DEBUGGABLE inline
#define RESTRICT __restrict
#define CONSTEXPR constexpr
#define LIKELY(x) __builtin_expect(!!(x), 1)
#define UNLIKELY(x) __builtin_expect(!!(x), 0)
#define UE_NODISCARD [[nodiscard]]
#define UE_DEPRECATED(Version, Message) [[deprecated(Message)]]

#define PRAGMA_DISABLE_DEPRECATION_WARNINGS
#define PRAGMA_ENABLE_DEPRECATION_WARNINGS
#define PRAGMA_DISABLE_OPTIMIZATION
#define PRAGMA_ENABLE_OPTIMIZATION

#define PREPROCESSOR_TO_STRING_INNER(x) #x
#define PREPROCESSOR_TO_STRING(x) PREPROCESSOR_TO_STRING_INNER(x)
#define PREPROCESSOR_JOIN_INNER(x, y) x##y
#define PREPROCESSOR_JOIN(x, y) PREPROCESSOR_JOIN_INNER(x, y)

// Counts the elements of a C array; refuses pointers at compile time.
template<typename T, SIZE_T N>
char (&UEArrayCountHelper(const T (&)[N]))[N];
#define UE_ARRAY_COUNT(Array) (sizeof(UEArrayCountHelper(Array)) + 0)
#define ARRAY_COUNT(Array) UE_ARRAY_COUNT(Array)

// Static libraries: the export macros of every module are empty.
#ifndef QUILLMOOR_API
#define QUILLMOOR_API
#endif
#ifndef CORE_API
#define CORE_API
#endif
#ifndef COREUOBJECT_API
#define COREUOBJECT_API
#endif
#ifndef ENGINE_API
#define ENGINE_API
#endif
#ifndef UMG_API
#define UMG_API
#endif
#ifndef SLATE_API
#define SLATE_API
#endif
#ifndef SLATECORE_API
#define SLATECORE_API
#endif
#ifndef AIMODULE_API
#define AIMODULE_API
#endif
#ifndef NAVIGATIONSYSTEM_API
#define NAVIGATIONSYSTEM_API
#endif
#ifndef GAMEPLAYTASKS_API
#define GAMEPLAYTASKS_API
#endif
#ifndef INPUTCORE_API
#define INPUTCORE_API
#endif
#ifndef PHYSICSCORE_API
#define PHYSICSCORE_API
#endif
#ifndef CHAOS_API
#define CHAOS_API
#endif
#ifndef NIAGARA_API
#define NIAGARA_API
#endif
#ifndef MOVIESCENE_API
#define MOVIESCENE_API
#endif
#ifndef LEVELSEQUENCE_API
#define LEVELSEQUENCE_API
#endif
#ifndef GAMEPLAYTAGS_API
#define GAMEPLAYTAGS_API
#endif

#include "Misc/CoreMiscDefines.h"
