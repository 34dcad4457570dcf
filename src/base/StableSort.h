#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>

namespace Zorva {

/// Sorts as std::ranges::stable_sort does, by insertion: quick on the short or nearly ordered lists we sort.
/// The standard one calls std::get_temporary_buffer, which clang reports as deprecated in our own files when it
/// compiles against g++ 12's library.
template <std::ranges::random_access_range Range, class Compare = std::ranges::less, class Projection = std::identity>
void StableSort(Range&& range, Compare compare = {}, Projection projection = {})
{
    const auto first = std::ranges::begin(range);
    const auto last = std::ranges::end(range);
    for (auto next = first; next != last; ++next)
    {
        // After every equal one, so that equal elements keep their order.
        const auto place = std::ranges::upper_bound(first, next, std::invoke(projection, *next), compare, projection);
        std::rotate(place, next, std::next(next));
    }
}

} // namespace Zorva
