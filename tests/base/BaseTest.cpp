#include "base/Errors.h"
#include "base/Event.h"
#include "base/Steps.h"

#include <gmock/gmock.h>

namespace Zorva {
namespace {

TEST(Event, ChangesDuringARaiseCountFromTheNextOne)
{
    Event<int> event;
    std::vector<int> heard;
    Subscription first = Subscription::None;
    first = event.Subscribe([&](int value) {
        heard.push_back(value);
        event.Unsubscribe(first);
        event.Subscribe([&](int later) { heard.push_back(-later); });
    });

    event.Raise(1);
    event.Raise(2);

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
    EXPECT_EQ(outer.Nested(), nullptr);
    ASSERT_TRUE(outer.Advance());

    Steps& inner = Require(outer.Nested(), "the nested steps");
    EXPECT_TRUE(inner.Advance());
    EXPECT_THROW(inner.Advance(), ArgumentError);
    EXPECT_FALSE(inner.Advance());

    EXPECT_TRUE(outer.Advance());
    EXPECT_EQ(outer.Nested(), nullptr);
    EXPECT_FALSE(outer.Advance());
}

} // namespace
} // namespace Zorva
