// Headless-only: reusable arrays for calls that run on every move and would otherwise allocate on every call.
#pragma once

#include "CoreMinimal.h"
#include <memory>
#include <optional>
#include <vector>

namespace Headless
{
	// An empty array borrowed for the lifetime of this object and handed back, emptied but with its memory, when
	// it goes. Calls nest (an overlap handler moves something else, whose update borrows again), so each depth has
	// an array of its own. Single-threaded, as the world is.
	template <typename T>
	class TScratchArray
	{
	public:
		TScratchArray()
			: Array(Acquire())
		{
		}

		~TScratchArray()
		{
			Array.Reset();
			--GetDepth();
		}

		TScratchArray(const TScratchArray&) = delete;
		TScratchArray& operator=(const TScratchArray&) = delete;

		TArray<T>& Get() { return Array; }
		TArray<T>* operator->() { return &Array; }

	private:
		static std::vector<std::unique_ptr<TArray<T>>>& GetPool()
		{
			static std::vector<std::unique_ptr<TArray<T>>> Pool;
			return Pool;
		}

		static size_t& GetDepth()
		{
			static size_t Depth = 0;
			return Depth;
		}

		static TArray<T>& Acquire()
		{
			std::vector<std::unique_ptr<TArray<T>>>& Pool = GetPool();
			size_t& Depth = GetDepth();
			if (Depth == Pool.size())
			{
				Pool.push_back(std::make_unique<TArray<T>>());
			}
			return *Pool[Depth++];
		}

		TArray<T>& Array;
	};

	// A copy of a short list taken before walking it, for walks whose steps may change the list (a handler
	// attaching or detaching something). A few entries live on the stack; a longer list borrows a scratch array.
	template <typename T, int32 InlineCount = 8>
	class TListSnapshot
	{
	public:
		explicit TListSnapshot(const TArray<T>& Source)
			: Count(Source.Num())
		{
			if (Count <= InlineCount)
			{
				for (int32 Index = 0; Index < Count; ++Index)
				{
					Inline[Index] = Source[Index];
				}
				Data = Inline;
				return;
			}
			Overflow.emplace();
			Overflow->Get().Append(Source);
			Data = Overflow->Get().GetData();
		}

		TListSnapshot(const TListSnapshot&) = delete;
		TListSnapshot& operator=(const TListSnapshot&) = delete;

		const T* begin() const { return Data; }
		const T* end() const { return Data + Count; }

	private:
		int32 Count = 0;
		const T* Data = nullptr;
		T Inline[InlineCount];
		std::optional<TScratchArray<T>> Overflow;
	};
}
