/*
 * Checks three small building blocks: events whose listeners change during a raise, coroutines
 * that hand out nested steps, and a stable sort. Each test uses a case where a simpler
 * implementation would give another result.
 */
#include "base/Errors.h"
#include "base/Event.h"
#include "base/StableSort.h"
#include "base/Steps.h"

#include <gmock/gmock.h>

#include <random>
#include <tuple>

namespace Zorva {
namespace {

TEST(Event, ChangesDuringARaiseCountFromTheNextOne)
{
    Event<int> event;
    std::vector<int> heard;
    // Declared before the listener, which captures it by reference in order to remove itself.
    Subscription first = Subscription::None;
    first = event.Subscribe([&](int value) {
        heard.push_back(value);
        event.Unsubscribe(first);
        event.Subscribe([&](int later) { heard.push_back(-later); });
    });

    event.Raise(1);
    event.Raise(2);

    // A listener added in time for the first raise would have put in -1, and one removed too late
    // would have put in 2.
    EXPECT_THAT(heard, testing::ElementsAre(1, -2));
}

Steps Failing()
{
    co_yield NextStep;
    throw ArgumentError("on purpose");
}

Steps Outer()
{
    Steps inner = Failing();
    co_yield std::move(inner);
    co_yield NextStep;
}

TEST(Steps, HandsOutNestedStepsAndEndsOnAFailure)
{
    Steps outer = Outer();
    // Nothing of `Outer` has run yet, so there are no nested steps to hand out.
    EXPECT_EQ(outer.Nested(), nullptr);
    ASSERT_TRUE(outer.Advance());

    Steps& inner = Require(outer.Nested(), "the nested steps");
    EXPECT_TRUE(inner.Advance());
    EXPECT_THROW(inner.Advance(), ArgumentError);
    // After the throw the steps are over: a further call gives false and does not throw again.
    EXPECT_FALSE(inner.Advance());

    // The caller drives the nested steps, so their failure reaches the caller and `Outer` can
    // still go on.
    EXPECT_TRUE(outer.Advance());
    EXPECT_EQ(outer.Nested(), nullptr);
    EXPECT_FALSE(outer.Advance());
}

struct Tagged
{
    int key;
    int place;
    bool operator==(const Tagged&) const = default;
};

TEST(StableSort, OrdersByTheKeyAndKeepsEqualKeysInTheirOrder)
{
    std::mt19937 random(7);
    for (int size : {0, 1, 2, 5, 40, 300})
        for (bool descending : {false, true})
        {
            // With six possible keys, 40 or 300 items are sure to share some.
            std::vector<Tagged> items;
            for (int place = 0; place < size; ++place)
                items.push_back({static_cast<int>(random() % 6), place});

            std::vector<Tagged> sorted = items;
            if (descending)
                StableSort(sorted, std::greater(), &Tagged::key);
            else
                StableSort(sorted, {}, &Tagged::key);
            // Equal keys stay in their first order when the first place breaks ties.
            std::ranges::sort(items, [&](const Tagged& a, const Tagged& b) {
                // Only the keys change sides for descending order. Places still ascend, so {5, 0}
                // comes before {5, 3} either way.
                return descending ? std::tie(b.key, a.place) < std::tie(a.key, b.place)
                                  : std::tie(a.key, a.place) < std::tie(b.key, b.place);
            });
            EXPECT_EQ(sorted, items) << size << " items" << (descending ? ", descending" : "");
        }
}

} // namespace
} // namespace Zorva
