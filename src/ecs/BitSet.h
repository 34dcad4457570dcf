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
    /// Bits in a word, as `GetIdx` and `Hash` count them. Words are stored and combined in pairs, which halves the
    /// work.
    static constexpr int SetBitLenght = 32;
    /// An id from here on is an `IndexError`.
    static constexpr int Capacity = 4 * SetBitLenght;

    static void GetIdx(int id, int& intIdx, int& bitIdx);

    bool IsBitSet(int id) const { return (sets[PairOf(id)] & BitOf(id)) != 0; }
    void SetBit(int id) { sets[PairOf(id)] |= BitOf(id); }
    /// Sets the bit and returns whether it was set already.
    bool TestAndSetBit(int id)
    {
        Pair& pair = sets[PairOf(id)];
        const bool was = (pair & BitOf(id)) != 0;
        pair |= BitOf(id);
        return was;
    }
    void ClearBit(int id) { sets[PairOf(id)] &= ~BitOf(id); }
    void ClearAll() { sets = {}; }
    BitSet Clone() const { return *this; }

    bool IsEmpty() const { return Fold() == 0; }
    bool IsSubsetOf(const BitSet& other) const { return Without(other).IsEmpty(); }
    bool AnyMatchingBits(const BitSet& other) const { return !Combine(other, std::bit_and()).IsEmpty(); }

    /// Pair by pair on purpose: one wide load right after `SetBit` would stall the processor.
    bool IsSame(const BitSet& other) const
    {
        for (int pair = 0; pair < NumberOfPairs; ++pair)
            if (sets[pair] != other.sets[pair])
                return false;
        return true;
    }

    BitSet Without(const BitSet& other) const
    {
        return Combine(other, [](Pair mine, Pair theirs) { return mine & ~theirs; });
    }

    /// Calls `visit(id)` in ascending order.
    template <class Visit>
    void ForEach(Visit visit) const
    {
#pragma GCC unroll 2
        for (int pair = 0; pair < NumberOfPairs; ++pair)
            for (Pair rest = sets[pair]; rest != 0; rest &= rest - 1)
                visit(pair * PairBits + std::countr_zero(rest));
    }

    /// The ids in ascending order. This allocates: it is for set-up and messages.
    std::vector<int> Iterate() const;
    int NumberOfSetBits() const;

    /// The OR of all words. Mix it before using it as an index.
    static std::uint32_t Hash(const BitSet& bitSet)
    {
        return static_cast<std::uint32_t>(bitSet.Fold() | bitSet.Fold() >> SetBitLenght);
    }

private:
    using Pair = std::uint64_t;

    static constexpr int PairBits = 2 * SetBitLenght;
    static constexpr int NumberOfPairs = Capacity / PairBits;

    static std::size_t PairOf(int id) { return CheckedIndex(id, Capacity) / PairBits; }
    static Pair BitOf(int id) { return Pair{1} << (static_cast<unsigned>(id) % PairBits); }

    Pair Fold() const
    {
        Pair all = 0;
        for (const Pair pair : sets)
            all |= pair;
        return all;
    }

    template <class Operation>
    BitSet Combine(const BitSet& other, Operation operation) const
    {
        BitSet result;
        for (int pair = 0; pair < NumberOfPairs; ++pair)
            result.sets[pair] = operation(sets[pair], other.sets[pair]);
        return result;
    }

    std::array<Pair, NumberOfPairs> sets{};
};

} // namespace Zorva::Ecs
