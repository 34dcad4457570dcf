#pragma once

#include "base/Errors.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace Zorva::Ecs {

/// One block that doubles when full. Any `Add` may leave earlier references and iterators dangling.
template <class T>
class ECSDynamicArray
{
public:
    explicit ECSDynamicArray(int initSize)
    {
        if (initSize < 1)
            throw ArgumentError("an array needs room for at least one item");
        Resize(initSize);
    }

    /// The slot holds whatever was last left in it.
    T& Add()
    {
        if (numberOfItems >= capacity) [[unlikely]]
            Resize(2 * capacity);
        return items[numberOfItems++];
    }

    /// Appends `count` slots, which hold whatever was last left in them, and returns the first.
    T* Extend(int count)
    {
        CheckedIndex(count, std::numeric_limits<int>::max() - numberOfItems);
        while (capacity - numberOfItems < count)
            Resize(2 * capacity);
        T* first = items.get() + numberOfItems;
        numberOfItems += count;
        return first;
    }

    /// Checks against the capacity, not against the count.
    T& operator[](int i) const { return items[CheckedIndex(i, capacity)]; }

    int Capacity() const { return capacity; }
    T* begin() const { return items.get(); }
    T* end() const { return items.get() + numberOfItems; }

    /// The owner shrinks the array by lowering this.
    int numberOfItems = 0;

private:
    [[gnu::noinline]] void Resize(int size)
    {
        auto larger = std::make_unique<T[]>(size);
        std::move(items.get(), items.get() + capacity, larger.get());
        items = std::move(larger);
        capacity = size;
    }

    int capacity = 0;
    std::unique_ptr<T[]> items;
};

} // namespace Zorva::Ecs
