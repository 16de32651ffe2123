// The container semantics the game relies on: TMap/TSet slot order and hole reuse, TArray removal and uniqueness,
// fatal out-of-range access, and pointer arrays sorting by their pointees.
#include "CoreMinimal.h"
#include "CorePrinters.h"
#include "Headless/EventLog.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
	// Copies the keys in the map's own iteration order, skipping holes. The tests compare the
	// result with a TArray, whose equality depends on order, so a key in the wrong slot fails.
	template<typename KeyType, typename ValueType>
	TArray<KeyType> KeysInOrder(const TMap<KeyType, ValueType>& Map)
	{
		TArray<KeyType> Keys;
		for (const auto& Pair : Map)
		{
			Keys.Add(Pair.Key);
		}
		return Keys;
	}

	// Every key lands in one bucket, so lookups and removals walk a single chain.
	struct FCollidingKey
	{
		int32 Value = 0;

		bool operator==(const FCollidingKey& Other) const { return Value == Other.Value; }
		friend uint32 GetTypeHash(const FCollidingKey&) { return 7; }
	};

	// Has no operator<, so each sort of scores must pass its own predicate.
	struct FScore
	{
		FString Name;
		int32 Points = 0;
	};

	// The threadsafe style starts the test program again for each death test and runs that test
	// from its beginning, instead of continuing from a fork. GoogleTest restores flags after each
	// test, so every test that expects a death or an exit calls this itself, first.
	void SetDeathTestStyle()
	{
		GTEST_FLAG_SET(death_test_style, "threadsafe");
	}

	// Exits 0 when the loop went on after the report and the report reached the event log exactly once.
	[[noreturn]] void RemoveDuringRangeForAndExit()
	{
		TMap<int32, int32> Map{{1, 1}, {2, 2}, {3, 3}};
		int32 Visited = 0;
		for (const auto& Pair : Map)
		{
			++Visited;
			if (Pair.Key == 1)
			{
				// Key 2 is still ahead of the loop here. Its slot becomes a hole that iteration
				// skips, so only 1 and 3 are visited and Visited ends at 2.
				Map.Remove(2);
			}
		}
		// Reads the log of the child process this runs in; the parent sees just the exit code and
		// the text on stderr.
		const std::vector<std::string> Lines = Headless::FEventLog::Get().Lines({Headless::EEventKind::Log});
		std::exit(Visited == 2 && Lines.size() == 1 ? 0 : 1);
	}
}

// ---- TMap / TSet order ---------------------------------------------------------------------------------------------

TEST(CoreMap, IteratesInInsertionOrderWhileNothingIsRemoved)
{
	// The keys are neither in alphabetical nor in reverse order, so a sorted container could not
	// pass.
	TMap<FName, int32> Map;
	for (const TCHAR* Key : {TEXT("Wolf"), TEXT("Archer"), TEXT("Bear"), TEXT("Golem")})
	{
		Map.Add(FName(Key), 0);
	}

	EXPECT_EQ(KeysInOrder(Map), (TArray<FName>{TEXT("Wolf"), TEXT("Archer"), TEXT("Bear"), TEXT("Golem")}));
}

// Keys 1 to 5 fill slots 0 to 4. Removing 2 and then 4 frees slots 1 and 3, and free slots are
// reused last in, first out: 10 takes slot 3, 20 takes slot 1, and 30 finds no hole and is
// appended.
TEST(CoreMap, AddAfterRemovalsFillsTheMostRecentHoleFirst)
{
	TMap<int32, FString> Map;
	for (int32 Key = 1; Key <= 5; ++Key)
	{
		Map.Add(Key, FString::FromInt(Key));
	}

	EXPECT_EQ(Map.Remove(2), 1);
	EXPECT_EQ(Map.Remove(4), 1);
	// A second removal must change nothing. If it freed slot 3 again, 20 would land there below
	// instead of in slot 1.
	EXPECT_EQ(Map.Remove(4), 0);
	EXPECT_EQ(KeysInOrder(Map), (TArray<int32>{1, 3, 5}));

	Map.Add(10, TEXT("ten"));
	EXPECT_EQ(KeysInOrder(Map), (TArray<int32>{1, 3, 10, 5}));
	Map.Add(20, TEXT("twenty"));
	EXPECT_EQ(KeysInOrder(Map), (TArray<int32>{1, 20, 3, 10, 5}));
	Map.Add(30, TEXT("thirty"));
	EXPECT_EQ(KeysInOrder(Map), (TArray<int32>{1, 20, 3, 10, 5, 30}));
	EXPECT_EQ(Map.FindRef(20), TEXT("twenty"));
}

TEST(CoreMap, AddOfAnExistingKeyReplacesThePairInItsSlot)
{
	TMap<FString, int32> Map;
	Map.Add(TEXT("Iron"), 1);
	Map.Add(TEXT("Wood"), 2);
	Map.Add(TEXT("Stone"), 3);

	int32& Value = Map.Add(TEXT("WOOD"), 20);

	EXPECT_EQ(Value, 20);
	EXPECT_EQ(Map.Num(), 3);
	// FString keys ignore case; the new pair (key spelling included) takes the old one's slot.
	EXPECT_EQ(KeysInOrder(Map), (TArray<FString>{TEXT("Iron"), TEXT("WOOD"), TEXT("Stone")}));
	// Equals is case-sensitive by default, while the == behind the comparison above is not and
	// would also accept the old spelling "Wood".
	EXPECT_TRUE(KeysInOrder(Map)[1].Equals(TEXT("WOOD")));

	// FindOrAdd leaves an existing pair alone.
	Map.FindOrAdd(TEXT("iron")) += 5;
	EXPECT_TRUE(KeysInOrder(Map)[0].Equals(TEXT("Iron")));
	EXPECT_EQ(Map[TEXT("IRON")], 6);
}

// Removing 2 leaves slot 1 free. Replacing 3 must stay in slot 2 without using up that hole, so
// the new key 4 still gets slot 1 and comes out between 1 and 3.
TEST(CoreMap, ReplacingAKeyDoesNotDisturbTheHoles)
{
	TMap<int32, int32> Map;
	Map.Add(1, 1);
	Map.Add(2, 2);
	Map.Add(3, 3);
	Map.Remove(2);

	Map.Add(3, 33);
	Map.Add(4, 4);

	EXPECT_EQ(KeysInOrder(Map), (TArray<int32>{1, 4, 3}));
	EXPECT_EQ(Map.FindRef(3), 33);
}

TEST(CoreMap, SortingCompactsSoLaterAddsAppend)
{
	TMap<int32, int32> Map;
	for (const int32 Key : {5, 1, 4, 2, 3})
	{
		Map.Add(Key, Key * 10);
	}
	// Leaves a hole in slot 2. Were it still there after the sort, key 0 would fill it rather than
	// go last.
	Map.Remove(4);

	Map.KeySort(TLess<int32>());
	EXPECT_EQ(KeysInOrder(Map), (TArray<int32>{1, 2, 3, 5}));
	Map.Add(0, 0);
	EXPECT_EQ(KeysInOrder(Map), (TArray<int32>{1, 2, 3, 5, 0}));

	Map.ValueSort([](int32 A, int32 B) { return A > B; });
	EXPECT_EQ(KeysInOrder(Map), (TArray<int32>{5, 3, 2, 1, 0}));
	// Sorting moves pairs to other slots, so a lookup by key works only if the hash links follow
	// them.
	EXPECT_EQ(Map.FindRef(5), 50);
}

// RemoveCurrent leaves a hole and shifts nothing, so the iterator can step on as usual. Of the ten
// pairs, 0, 3, 6 and 9 go, in that order.
TEST(CoreMap, IteratorRemoveCurrentVisitsEveryPairOnce)
{
	TMap<int32, int32> Map;
	for (int32 Key = 0; Key < 10; ++Key)
	{
		Map.Add(Key, Key);
	}

	TArray<int32> Visited;
	for (auto It = Map.CreateIterator(); It; ++It)
	{
		Visited.Add(It.Key());
		if (It.Value() % 3 == 0)
		{
			It.RemoveCurrent();
		}
	}

	EXPECT_EQ(Visited, (TArray<int32>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
	EXPECT_EQ(KeysInOrder(Map), (TArray<int32>{1, 2, 4, 5, 7, 8}));
	// Holes refill in reverse order of removal: 9's slot, then 6's.
	Map.Add(100, 100);
	Map.Add(200, 200);
	EXPECT_EQ(KeysInOrder(Map), (TArray<int32>{1, 2, 4, 5, 200, 7, 8, 100}));
}

// All 40 keys share one hash, so each removal has to relink the chain around the removed pair
// without cutting off the odd keys. Twenty odd keys stay, and adding 2 again makes 21.
TEST(CoreMap, LookupSurvivesRemovalsInsideOneHashChain)
{
	TMap<FCollidingKey, int32> Map;
	for (int32 Value = 0; Value < 40; ++Value)
	{
		Map.Add(FCollidingKey{Value}, Value * 2);
	}
	for (int32 Value = 0; Value < 40; Value += 2)
	{
		ASSERT_EQ(Map.Remove(FCollidingKey{Value}), 1);
	}

	for (int32 Value = 0; Value < 40; ++Value)
	{
		const int32* Found = Map.Find(FCollidingKey{Value});
		if (Value % 2 == 0)
		{
			EXPECT_EQ(Found, nullptr) << Value;
		}
		else
		{
			ASSERT_NE(Found, nullptr) << Value;
			EXPECT_EQ(*Found, Value * 2);
		}
	}
	Map.Add(FCollidingKey{2}, -1);
	EXPECT_EQ(Map.FindRef(FCollidingKey{2}), -1);
	EXPECT_EQ(Map.Num(), 21);
}

// The statement in EXPECT_DEATH runs in a child process, so the assignment to a missing key cannot
// change this Map.
TEST(CoreMap, FindRefAndFindGiveDefaultsButFindCheckedAndIndexingAreFatal)
{
	SetDeathTestStyle();
	TMap<FName, int32> Map;
	Map.Add(TEXT("Gold"), 3);

	EXPECT_EQ(Map.FindRef(TEXT("Silver")), 0);
	EXPECT_EQ(Map.Find(TEXT("Silver")), nullptr);
	EXPECT_FALSE(Map.Contains(TEXT("Silver"))) << "lookups must not add";
	EXPECT_DEATH(Map.FindChecked(TEXT("Silver")), "Fatal error: Key not found in TMap");
	EXPECT_DEATH(Map[TEXT("Silver")] = 1, "Fatal error: Key not found in TMap");
}

TEST(CoreMap, RemoveAndCopyValueAndFindKey)
{
	TMap<FString, int32> Map{{TEXT("A"), 1}, {TEXT("B"), 2}};

	int32 Removed = 0;
	EXPECT_TRUE(Map.RemoveAndCopyValue(TEXT("a"), Removed));
	EXPECT_EQ(Removed, 1);
	EXPECT_FALSE(Map.RemoveAndCopyValue(TEXT("a"), Removed));
	// FindKey searches by value and gives a pointer to the key, or null when no pair holds the
	// value, so the pointer is asserted before it is read.
	ASSERT_NE(Map.FindKey(2), nullptr);
	EXPECT_EQ(*Map.FindKey(2), TEXT("B"));
	EXPECT_EQ(Map.FindKey(3), nullptr);
}

// FName ignores case, so "bow" removes Bow and frees slot 1 for Axe, and "SWORD" counts as the
// Sword already in slot 0 and adds no element.
TEST(CoreSet, SharesTheMapOrderAndHoleReuse)
{
	TSet<FName> Set{TEXT("Sword"), TEXT("Bow"), TEXT("Staff")};
	Set.Remove(TEXT("bow"));
	Set.Add(TEXT("Axe"));
	Set.Add(TEXT("SWORD"));

	EXPECT_EQ(Set.Array(), (TArray<FName>{TEXT("Sword"), TEXT("Axe"), TEXT("Staff")}));
	EXPECT_EQ(Set.Num(), 3);
	EXPECT_TRUE(Set.Contains(TEXT("axe")));
	EXPECT_EQ(Set.Intersect(TSet<FName>{TEXT("Axe"), TEXT("Spear")}).Array(), (TArray<FName>{TEXT("Axe")}));
}

TEST(CoreMap, ModifyingDuringRangeForIsReported)
{
	SetDeathTestStyle();
	// In a child process: an ensure reports once per call site and process.
	EXPECT_EXIT(RemoveDuringRangeForAndExit(), testing::ExitedWithCode(0), "Container has changed during ranged-for iteration!");
}

// ---- TArray --------------------------------------------------------------------------------------------------------

TEST(CoreArray, RemoveRemovesEveryEqualItemKeepingOrder)
{
	TArray<int32> Array{3, 1, 3, 2, 3, 4, 3};

	EXPECT_EQ(Array.Remove(3), 4);
	EXPECT_EQ(Array, (TArray<int32>{1, 2, 4}));
	EXPECT_EQ(Array.Remove(7), 0);
}

// The argument refers to element 0, which the removal itself destroys or overwrites. The two later
// matches are found only if the compared value outlasts that.
TEST(CoreArray, RemoveOfAnItemHeldByTheArrayItself)
{
	TArray<FString> Array{TEXT("b"), TEXT("a"), TEXT("b"), TEXT("c"), TEXT("B")};

	EXPECT_EQ(Array.Remove(Array[0]), 3) << "FString equality ignores case";
	EXPECT_EQ(Array, (TArray<FString>{TEXT("a"), TEXT("c")}));
}

TEST(CoreArray, RemoveSingleAndSwapVariants)
{
	TArray<int32> Single{5, 6, 5, 7};
	EXPECT_EQ(Single.RemoveSingle(5), 1);
	EXPECT_EQ(Single, (TArray<int32>{6, 5, 7}));

	// The hole is filled from the end.
	TArray<int32> Swapped{0, 1, 2, 3, 4, 5};
	Swapped.RemoveAtSwap(1);
	EXPECT_EQ(Swapped, (TArray<int32>{0, 5, 2, 3, 4}));
	// Removes 0 and 5, then fills the two places with the last two items in their own order: 3 and
	// 4 move to the front and 2 stays where it was.
	Swapped.RemoveAtSwap(0, 2);
	EXPECT_EQ(Swapped, (TArray<int32>{3, 4, 2}));
}

// Returns the index of the element, new or already present: "FIRE" equals "Fire" as an FName, so
// the third call gives 0 and adds nothing.
TEST(CoreArray, AddUniqueAppendsOnlyWhenAbsent)
{
	TArray<FName> Array;

	EXPECT_EQ(Array.AddUnique(TEXT("Fire")), 0);
	EXPECT_EQ(Array.AddUnique(TEXT("Ice")), 1);
	EXPECT_EQ(Array.AddUnique(TEXT("FIRE")), 0);
	EXPECT_EQ(Array.Num(), 2);
}

TEST(CoreArray, OutOfRangeAccessIsFatal)
{
	SetDeathTestStyle();
	TArray<int32> Array{1, 2, 3};
	TArray<int32> Empty;

	EXPECT_DEATH(Array[3], "Fatal error: Array index out of bounds: 3 from an array of size 3");
	EXPECT_DEATH(Array[-1], "Array index out of bounds: -1 from an array of size 3");
	// Last() reads index Num - 1, which is -1 for an empty array.
	EXPECT_DEATH(Empty.Last(), "Array index out of bounds: -1 from an array of size 0");
	EXPECT_DEATH(Empty.Pop(), "Array index out of bounds: 0 from an array of size 0");
	// The expected text is a regular expression, so the plus sign is escaped. Removing one item at
	// index 3 needs 3 + 1 <= 3, which fails.
	EXPECT_DEATH(Array.RemoveAt(3), "Assertion failed: .*Index \\+ Count <= ArrayNum");
}

// Sort dereferences pointer elements before comparing, so the predicate takes references. The
// plain Sort() also orders by the pointed-to values 1, 2, 3; ordering by address would leave the
// second array as it was.
TEST(CoreArray, PointerArraysSortByTheirPointees)
{
	FScore Ann{TEXT("Ann"), 30};
	FScore Bob{TEXT("Bob"), 10};
	FScore Cid{TEXT("Cid"), 20};
	TArray<FScore*> Scores{&Ann, &Bob, &Cid};

	Scores.Sort([](const FScore& A, const FScore& B) { return A.Points < B.Points; });
	EXPECT_EQ(Scores, (TArray<FScore*>{&Bob, &Cid, &Ann}));

	int32 Values[] = {3, 1, 2};
	TArray<int32*> Pointers{&Values[0], &Values[1], &Values[2]};
	Pointers.Sort();
	EXPECT_EQ(Pointers, (TArray<int32*>{&Values[1], &Values[2], &Values[0]}));
}

// B and D tie at 1 point, A and C at 2. Each pair must keep its original order, which a plain Sort
// does not promise.
TEST(CoreArray, StableSortKeepsEqualElementsInOrder)
{
	TArray<FScore> Scores{{TEXT("A"), 2}, {TEXT("B"), 1}, {TEXT("C"), 2}, {TEXT("D"), 1}};

	Scores.StableSort([](const FScore& A, const FScore& B) { return A.Points < B.Points; });

	TArray<FString> Names;
	for (const FScore& Score : Scores)
	{
		Names.Add(Score.Name);
	}
	EXPECT_EQ(Names, (TArray<FString>{TEXT("B"), TEXT("D"), TEXT("A"), TEXT("C")}));
}

TEST(CoreArray, ElementsOwningMemorySurviveGrowthInsertAndRemoval)
{
	// Long strings live on the heap, short ones inside the string: both must move correctly.
	const FString Long(TEXT("a string far too long for the small buffer of std::string"));
	TArray<FString> Array;
	for (int32 Index = 0; Index < 20; ++Index)
	{
		// Inserting at the front moves every earlier element each time and leaves the numbers
		// running from 19 down to 0, the odd ones long.
		Array.Insert(Index % 2 ? Long + FString::FromInt(Index) : FString::FromInt(Index), 0);
	}
	// Drops 16 to 12, so 11 moves up to index 3 and 15 elements are left. The next line adds a
	// copy of an element of the same array, which must hold even if the array has to grow for it.
	Array.RemoveAt(3, 5);
	Array.Add(Array[0]);

	ASSERT_EQ(Array.Num(), 16);
	EXPECT_EQ(Array[0], Long + TEXT("19"));
	EXPECT_EQ(Array[3], Long + TEXT("11"));
	EXPECT_EQ(Array.Last(), Long + TEXT("19"));
}

// The array goes from {1, 4} to {1, 2, 4}, then {0, 1, 2, 4}, then gains 5, 6 and 7 at the end,
// and finally 8 and 9 before the 2.
TEST(CoreArray, InsertAppendAndFind)
{
	TArray<int32> Array{1, 4};
	Array.Insert(2, 1);
	Array.Insert({0}, 0);
	Array.Append({5, 6});
	Array += TArray<int32>{7};
	Array.Insert(TArray<int32>{8, 9}, 2);

	EXPECT_EQ(Array, (TArray<int32>{0, 1, 8, 9, 2, 4, 5, 6, 7}));
	EXPECT_EQ(Array.Find(2), 4);
	EXPECT_EQ(Array.FindLast(9), 3);
	EXPECT_EQ(Array.Find(3), INDEX_NONE);
	EXPECT_EQ(*Array.FindByPredicate([](int32 Value) { return Value > 5; }), 8);
	EXPECT_EQ(Array.FilterByPredicate([](int32 Value) { return Value >= 6 && Value < 9; }), (TArray<int32>{8, 6, 7}));
	EXPECT_EQ(Array.RemoveAll([](int32 Value) { return Value < 2 || Value == 8; }), 3);
	EXPECT_EQ(Array, (TArray<int32>{9, 2, 4, 5, 6, 7}));
}

// Growing or shifting the array would move the very elements being read, so passing an array to
// itself is refused by an assertion.
TEST(CoreArray, AppendingOrInsertingAnArrayIntoItselfIsFatal)
{
	SetDeathTestStyle();
	TArray<int32> Array{1, 2};

	EXPECT_DEATH(Array.Append(Array), "Assertion failed: .*this != .*&Source");
	EXPECT_DEATH(Array.Insert(Array, 0), "Assertion failed: .*this != .*&Items");
}

TEST(CoreArray, SizingAndZeroing)
{
	TArray<bool> Flags;
	Flags.SetNumZeroed(3);
	Flags[1] = true;
	// Elements are real bools lying side by side, so a bool pointer can walk them, unlike
	// std::vector<bool>, which may pack bits.
	bool* Raw = Flags.GetData();
	EXPECT_FALSE(Raw[0]);
	EXPECT_TRUE(Raw[1]);

	TArray<FString> Names;
	Names.Init(TEXT("x"), 3);
	Names.SetNum(5);
	EXPECT_EQ(Names, (TArray<FString>{TEXT("x"), TEXT("x"), TEXT("x"), TEXT(""), TEXT("")}));
	Names.SetNum(1);
	EXPECT_EQ(Names.Num(), 1);
	Names.Reset();
	EXPECT_TRUE(Names.IsEmpty());
	EXPECT_GE(Names.Max(), 1) << "Reset keeps the allocation";
	Names.Empty();
	EXPECT_EQ(Names.Max(), 0);
}

// Unlike a map, an array closes the gap at once: when 2 is removed, 3 moves to index 1.
TEST(CoreArray, IteratorRemoveCurrent)
{
	TArray<int32> Array{1, 2, 3, 4, 5, 6};

	for (auto It = Array.CreateIterator(); It; ++It)
	{
		if (*It % 2 == 0)
		{
			It.RemoveCurrent();
		}
	}

	EXPECT_EQ(Array, (TArray<int32>{1, 3, 5}));
}

// Each reference is written before the next add, since growth may move the elements. The last
// pass, with Value 99, fills indices 297 to 299.
TEST(CoreArray, TheGetRefAddsReturnTheNewElementEvenWhenTheArrayGrows)
{
	TArray<int32> Values;
	for (int32 Value = 0; Value < 100; ++Value)
	{
		Values.AddDefaulted_GetRef() = Value;
		Values.AddZeroed_GetRef() = -Value;
		Values.Emplace_GetRef(0) = Value * 10;
	}
	ASSERT_EQ(Values.Num(), 300);
	EXPECT_EQ(Values[297], 99);
	EXPECT_EQ(Values[298], -99);
	EXPECT_EQ(Values[299], 990);
}
