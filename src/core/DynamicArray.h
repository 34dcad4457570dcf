#pragma once

#include "base/Errors.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <vector>

namespace Zorva::Core {

/// A list that is emptied by its count alone, so refilling it allocates nothing. Slots beyond the count keep what they
/// held, and indexing checks only the capacity. References to elements dangle once it has grown.
template <class T>
class DynamicArray
{
public:
    /// Reads the count afresh at each step, so a loop may add and remove elements.
    class DynamicArrayEnumerator
    {
    public:
        explicit DynamicArrayEnumerator(const DynamicArray& array) : dynamicArray(&array) {}

        T operator*() const { return (*dynamicArray)[currentIndex]; }
        void operator++() { ++currentIndex; }
        bool operator==(std::default_sentinel_t) const { return currentIndex >= dynamicArray->numberOfItems; }

    private:
        int currentIndex = 0;
        const DynamicArray* dynamicArray;
    };

    /// Owns no memory yet, as befits a default component.
    DynamicArray() = default;
    explicit DynamicArray(int initSize) : items(static_cast<std::size_t>(std::max(initSize, 0))) {}

    int Count() const { return numberOfItems; }
    bool IsReadOnly() const { return false; }

    T& operator[](int i) { return At(items, i); }
    const T& operator[](int i) const { return At(items, i); }

    /// The elements in use, until the next `Add`.
    std::span<const T> Span() const { return {items.data(), CheckedIndex(numberOfItems, items.size() + 1)}; }

    /// The slot may hold an old value: write all of it.
    T& Add()
    {
        if (numberOfItems >= std::ssize(items))
            items.resize(std::max<std::size_t>(2 * items.size(), 1));
        return (*this)[numberOfItems++];
    }

    void Add(T item) { Add() = std::move(item); }

    void Insert(int index, T item)
    {
        CheckedIndex(index, numberOfItems + 1);
        Add();
        std::shift_right(items.begin() + index, items.begin() + numberOfItems, 1);
        (*this)[index] = std::move(item);
    }

    void RemoveAt(int idx) { RemoveRange(idx, 1); }

    /// Keeps the order of the rest. An `IndexError` unless the whole range is in use.
    void RemoveRange(int startIdx, int count)
    {
        CheckedIndex(startIdx, Span().size() + 1);
        CheckedIndex(count, numberOfItems - startIdx + 1);
        std::shift_left(items.begin() + startIdx, items.begin() + numberOfItems, count);
        numberOfItems -= count;
    }

    bool Remove(const T& item)
    {
        const int index = IndexOf(item);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }

    void Clear() { numberOfItems = 0; }

    /// -1 if there is none.
    int IndexOf(const T& item) const
    {
        const std::span<const T> used = Span();
        const auto found = std::find(used.begin(), used.end(), item);
        return found == used.end() ? -1 : static_cast<int>(found - used.begin());
    }

    bool Contains(const T& item) const { return IndexOf(item) != -1; }

    void CopyTo(std::span<T> array, int arrayIndex) const
    {
        for (int i = 0; i < numberOfItems; ++i)
            At(array, arrayIndex + i) = (*this)[i];
    }

    /// A loop gets copies; edit elements by index.
    DynamicArrayEnumerator begin() const { return DynamicArrayEnumerator(*this); }
    std::default_sentinel_t end() const { return {}; }
    int size() const { return numberOfItems; }

    std::string ToString() const { return fmt::format("DynamicArray[{0}]", numberOfItems); }

    /// Its length is the capacity.
    std::vector<T> items;
    int numberOfItems = 0;
};

} // namespace Zorva::Core
