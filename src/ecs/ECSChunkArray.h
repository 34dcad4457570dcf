#pragma once

#include "base/Errors.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <vector>

namespace Zorva::Ecs {

/// A constant, because dividing by a run-time size would triple the cost of every access.
inline constexpr int ChunkSize = 64;

/// Grows a chunk at a time and never moves an element, so references stay valid for as long as it lives.
template <class T>
class ECSChunkArray
{
public:
    explicit ECSChunkArray(int nChunks)
    {
        for (int i = 0; i < nChunks; ++i)
            AddChunk();
    }

    /// The slot holds whatever was last left in it.
    T& Add()
    {
        if (numberOfItems >= capacity) [[unlikely]]
            AddChunk();
        return (*this)[numberOfItems++];
    }

    /// Checks against the capacity, not against the count.
    T& operator[](int i) const
    {
        const std::size_t index = CheckedIndex(i, capacity);
        return itemArrays[index / ChunkSize][index % ChunkSize];
    }

    int Capacity() const { return capacity; }

    /// The owner shrinks the array by lowering this.
    int numberOfItems = 0;

private:
    [[gnu::noinline]] void AddChunk()
    {
        // Chunks are cut from blocks that double, so that a long array lies in order and the processor reads ahead.
        const std::size_t count = itemArrays.size();
        if (count == 0 || std::has_single_bit(count))
            itemArrays.push_back(
                blocks.emplace_back(std::make_unique<T[]>(std::max<std::size_t>(count, 1) * ChunkSize)).get());
        else
            itemArrays.push_back(itemArrays.back() + ChunkSize);
        capacity += ChunkSize;
    }

    int capacity = 0;
    std::vector<T*> itemArrays;
    std::vector<std::unique_ptr<T[]>> blocks;
};

} // namespace Zorva::Ecs
