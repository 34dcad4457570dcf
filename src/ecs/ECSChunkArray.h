#pragma once

#include "base/Errors.h"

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
        itemArrays.push_back(std::make_unique<T[]>(ChunkSize));
        capacity += ChunkSize;
    }

    int capacity = 0;
    std::vector<std::unique_ptr<T[]>> itemArrays;
};

} // namespace Zorva::Ecs
