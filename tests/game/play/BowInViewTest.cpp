#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "game/Weapon/Bow/BowComps.h"
#include "support/Player.h"

#include <gtest/gtest.h>

namespace Game::Scripts {
namespace {

using Testing::GameRun;
using Testing::Limits;
using Testing::Player;

/// The gilded caps reach some way past the points where the string is tied.
constexpr float TipMargin = 0.05f;

/// Where the tips of the bow are seen, as shares of the screen's width and height.
std::vector<Vec2> TipsOnScreen(const GameRun& run)
{
    const Weapon::Bow::BowComp& bow = run.The<Weapon::Bow::BowComp>();
    std::vector<Vec2> tips;
    for (const Ref<Transform>& limb : {bow.bowUpperBone, bow.bowLowerBone})
    {
        const Vec3 seen = Camera::Main().ToScreen(limb->Owner().Find("Tip")->GetTransform().Position());
        tips.push_back(Vec2(seen) / Vec2(Screen::Size()));
    }
    return tips;
}

class TheBow : public testing::TestWithParam<Int2>
{
protected:
    TheBow()
    {
        run.options.windowSize = GetParam();
        run.Boot();
    }

    void ExpectWholeBow(const char* when)
    {
        SCOPED_TRACE(when);
        for (const Vec2& tip : TipsOnScreen(run))
        {
            EXPECT_GE(std::min(tip.x, tip.y), TipMargin) << tip.x << ", " << tip.y;
            EXPECT_LE(std::max(tip.x, tip.y), 1 - TipMargin) << tip.x << ", " << tip.y;
        }
    }

    GameRun run;
};

TEST_P(TheBow, IsSeenWholeAtRestAndDrawn)
{
    ExpectWholeBow("at rest");
    Player player(run, Limits::None());
    player.DrawAt({2, 0, 40});
    ExpectWholeBow("drawn");
}

INSTANTIATE_TEST_SUITE_P(Game, TheBow, testing::Values(Int2{540, 960}, Int2{1280, 720}),
                         [](auto test) { return std::to_string(test.param.x) + "x" + std::to_string(test.param.y); });

} // namespace
} // namespace Game::Scripts
