#pragma once

#include "base/Errors.h"

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

namespace Zorva::Ecs {

/// A set of component type ids. The words are inline, so a copy is independent and nothing is allocated.
class BitSet
{
public:
    static constexpr int SetBitLenght = 64;
    static constexpr int ComponentNumberOfSets = 2;
    /// An id from here on is an `IndexError`.
    static constexpr int Capacity = SetBitLenght * ComponentNumberOfSets;

    bool IsBitSet(int id) const { return (sets[WordOf(id)] & BitOf(id)) != 0; }
    void SetBit(int id) { sets[WordOf(id)] |= BitOf(id); }
    void ClearBit(int id) { sets[WordOf(id)] &= ~BitOf(id); }
    void ClearAll() { sets = {}; }

    bool IsEmpty() const { return Fold() == 0; }
    bool IsSubsetOf(const BitSet& other) const { return Without(other).IsEmpty(); }
    bool AnyMatchingBits(const BitSet& other) const { return !Combine(other, std::bit_and()).IsEmpty(); }

    /// Word by word on purpose: one wide load right after `SetBit` would stall the processor.
    bool IsSame(const BitSet& other) const
    {
        for (int word = 0; word < ComponentNumberOfSets; ++word)
            if (sets[word] != other.sets[word])
                return false;
        return true;
    }

    BitSet Without(const BitSet& other) const
    {
        return Combine(other, [](Word mine, Word theirs) { return mine & ~theirs; });
    }

    /// Calls `visit(id)` in ascending order.
    template <class Visit>
    void ForEach(Visit visit) const
    {
#pragma GCC unroll 2
        for (int word = 0; word < ComponentNumberOfSets; ++word)
            for (Word rest = sets[word]; rest != 0; rest &= rest - 1)
                visit(word * SetBitLenght + std::countr_zero(rest));
    }

    /// The ids in ascending order. This allocates: it is for set-up and messages.
    std::vector<int> Iterate() const;
    int NumberOfSetBits() const;

    /// The OR of every 32 bits. Mix it before using it as an index.
    static std::uint32_t Hash(const BitSet& bitSet)
    {
        return static_cast<std::uint32_t>(bitSet.Fold() | bitSet.Fold() >> 32);
    }

private:
    using Word = std::uint64_t;

    static std::size_t WordOf(int id)
    {
        return CheckedIndex(id, Capacity) / SetBitLenght;
    }
    static Word BitOf(int id)
    {
        return Word{1} << (static_cast<unsigned>(id) % SetBitLenght);
    }

    Word Fold() const
    {
        Word all = 0;
        for (const Word word : sets)
            all |= word;
        return all;
    }

    template <class Operation>
    BitSet Combine(const BitSet& other, Operation operation) const
    {
        BitSet result;
        for (int word = 0; word < ComponentNumberOfSets; ++word)
            result.sets[word] = operation(sets[word], other.sets[word]);
        return result;
    }

    std::array<Word, ComponentNumberOfSets> sets{};
};

} // namespace Zorva::Ecs
