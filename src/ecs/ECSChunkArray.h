#pragma once

#include "base/Errors.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <memory>
#include <vector>

namespace Zorva::Ecs {

/// A constant, because dividing by a run-time size would triple the cost of every access.
inline constexpr int ChunkSize = 64;

/// What every chunk array holds whatever its type, so that code that knows only the size of an element can reach it.
class ChunkStorage
{
public:
    int Capacity() const { return capacity; }

    /// The first element of chunk `i`. The caller has checked `i`.
    std::byte* Chunk(std::size_t i) const { return chunks[i]; }

    /// The owner shrinks the array by lowering this.
    int numberOfItems = 0;

protected:
    int capacity = 0;
    /// Each points at the first of `ChunkSize` elements.
    std::vector<std::byte*> chunks;
};

/// Grows a chunk at a time and never moves an element, so references stay valid for as long as it lives.
template <class T>
class ECSChunkArray : public ChunkStorage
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
        return reinterpret_cast<T*>(chunks[index / ChunkSize])[index % ChunkSize];
    }

    /// Appends `count` slots, which hold whatever was last left in them.
    void AddComponents(int count)
    {
        while (capacity - numberOfItems < count)
            AddChunk();
        numberOfItems += std::max(count, 0);
    }

    /// For loops that have checked their range against the capacity once.
    T& UncheckedItem(int i) const
    {
        const auto index = static_cast<std::size_t>(i);
        return reinterpret_cast<T*>(chunks[index / ChunkSize])[index % ChunkSize];
    }

    [[gnu::noinline]] void AddChunk()
    {
        // Chunks are cut from blocks that double, so that a long array lies in order and the processor reads ahead.
        const std::size_t count = chunks.size();
        if (count == 0 || std::has_single_bit(count))
        {
            T* block = blocks.emplace_back(std::make_unique<T[]>(std::max<std::size_t>(count, 1) * ChunkSize)).get();
            chunks.push_back(reinterpret_cast<std::byte*>(block));
        }
        else
            chunks.push_back(reinterpret_cast<std::byte*>(reinterpret_cast<T*>(chunks.back()) + ChunkSize));
        capacity += ChunkSize;
    }

private:
    std::vector<std::unique_ptr<T[]>> blocks;
};

} // namespace Zorva::Ecs
