// Cycle stats. The headless build has no profiler, so stat ids are empty handles and the scope counters cost
// nothing; the macros exist so that code written against the engine's profiling hooks compiles unchanged.
#pragma once

#include "CoreTypes.h"

// An empty stat handle: no stat is ever valid here.
struct TStatId
{
	constexpr TStatId() = default;

	constexpr bool IsValidStat() const { return false; }
	constexpr bool operator==(const TStatId&) const { return true; }
	constexpr bool operator!=(const TStatId&) const { return false; }
};

#define DECLARE_STATS_GROUP(GroupDesc, GroupId, GroupCat)
#define DECLARE_STATS_GROUP_VERBOSE(GroupDesc, GroupId, GroupCat)
#define DECLARE_CYCLE_STAT(CounterName, StatId, GroupId)
#define DECLARE_CYCLE_STAT_EXTERN(CounterName, StatId, GroupId, API)
#define DECLARE_DWORD_COUNTER_STAT(CounterName, StatId, GroupId)
#define DECLARE_FLOAT_COUNTER_STAT(CounterName, StatId, GroupId)
#define DEFINE_STAT(Stat)
#define GET_STATID(Stat) (TStatId())
#define SCOPE_CYCLE_COUNTER(Stat)
#define QUICK_SCOPE_CYCLE_COUNTER(Stat)
#define CONDITIONAL_SCOPE_CYCLE_COUNTER(Stat, bCondition)
#define RETURN_QUICK_DECLARE_CYCLE_STAT(StatId, GroupId) return TStatId();
#define INC_DWORD_STAT(Stat)
#define DEC_DWORD_STAT(Stat)
#define SET_DWORD_STAT(Stat, Amount)
