#pragma once

#include "base/Errors.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Zorva::Ecs {

/// A set of component type ids. The words are inline, so a copy is independent and nothing is allocated.
class BitSet
{
public:
    static constexpr int SetBitLenght = 32;
    static constexpr int ComponentNumberOfSets = 4;
    /// An id from here on is an `IndexError`.
    static constexpr int Capacity = SetBitLenght * ComponentNumberOfSets;

    bool IsBitSet(int id) const { return (sets[WordOf(id)] & BitOf(id)) != 0; }
    void SetBit(int id) { sets[WordOf(id)] |= BitOf(id); }
    void ClearBit(int id) { sets[WordOf(id)] &= ~BitOf(id); }
    void ClearAll() { sets = {}; }

    bool IsSame(const BitSet& other) const
    {
        return !Any(other, [](Word mine, Word theirs) { return mine != theirs; });
    }

    bool IsSubsetOf(const BitSet& other) const;
    bool AnyMatchingBits(const BitSet& other) const;

    /// The ids in ascending order. This allocates: it is for set-up and messages.
    std::vector<int> Iterate() const;
    int NumberOfSetBits() const;

    /// The OR of the words. Mix it before using it as an index.
    static std::uint32_t Hash(const BitSet& bitSet)
    {
        static_assert(ComponentNumberOfSets == 4);
        return bitSet.sets[0] | bitSet.sets[1] | bitSet.sets[2] | bitSet.sets[3];
    }

private:
    using Word = std::uint32_t;

    static std::size_t WordOf(int id) { return CheckedIndex(id, Capacity) / SetBitLenght; }
    static Word BitOf(int id) { return Word{1} << (static_cast<unsigned>(id) % SetBitLenght); }

    template <class Test>
    bool Any(const BitSet& other, Test test) const
    {
#pragma GCC unroll 4
        for (std::size_t word = 0; word < ComponentNumberOfSets; ++word)
            if (test(sets[word], other.sets[word]))
                return true;
        return false;
    }

    std::array<Word, ComponentNumberOfSets> sets{};
};

} // namespace Zorva::Ecs
