/*
 * Pins down the conventions that other code leans on: the handedness and order of rotations, the
 * bounds of random draws, and the match between screen points, rays and the frustum of a camera.
 * Just the camera needs a running engine.
 */
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "support/Matchers.h"
#include "support/TestRun.h"

#include <set>

namespace Kelvo {
namespace {

using Testing::IsAt;

TEST(Rotations, AreLeftHandedAndApplyZThenXThenY)
{
    EXPECT_THAT(FromEuler({0, 90, 0}) * Axis::Forward, IsAt(Axis::Right));
    EXPECT_THAT(FromEuler({90, 0, 0}) * Axis::Forward, IsAt(-Axis::Up));
    // Z turns Right to Up, X turns that to Forward, and Y turns that back to Right. Another order
    // would end elsewhere.
    EXPECT_THAT(FromEuler({90, 90, 90}) * Axis::Right, IsAt(Axis::Right));

    // Compares the turns, not the angles: at a pitch of 90 or 270 many triples name the same turn.
    for (const Vec3& angles : {Vec3(13, 350, 0), Vec3(300, 20, 170), Vec3(90, 40, 10), Vec3(270, 40, 10)})
        EXPECT_LT(AngleBetween(FromEuler(ToEuler(FromEuler(angles))), FromEuler(angles)), 0.1f) << angles.x;
}

TEST(Rotations, SurviveDegenerateDirections)
{
    EXPECT_EQ(LookRotation({}), Quat());
    EXPECT_EQ(AngleAxis(40, {}), Quat());
    // The hint may be zero or parallel to the direction; the direction must still be met.
    for (const Vec3& hint : {Axis::Up, Vec3(), Axis::Right})
        for (const Vec3& forward : {Axis::Up, -Axis::Up, Axis::Right})
            EXPECT_THAT(LookRotation(forward, hint) * Axis::Forward, IsAt(forward));
}

TEST(RandomStream, CoversItsRangeAndNoMore)
{
    RandomStream random(7);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw)
    {
        seen.insert(random.Between(-1, 2));
        // The limits may come in reverse.
        EXPECT_LE(std::abs(random.Range(2, -2)), 2);
    }
    // The upper limit, 2, is never drawn.
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_THROW(random.Pick(std::vector<int>()), Zorva::IndexError);
}

TEST(Camera, ScreenRaysAndFrustumAgree)
{
    Testing::TestRun run;
    run.Start();
    run.Spawn(R"({"position": [1, 8, 0], "rotation": [13, 30, 0], "components": {"Camera": {}}})");
    const Camera& camera = Camera::Main();

    const Vec3 inside = camera.RayThrough({500, 100}).At(20);
    EXPECT_THAT(Vec2(camera.ToScreen(inside)), Testing::IsWithin(0.01f, Vec2(500, 100)));
    EXPECT_TRUE(Overlaps(camera.GetFrustum(), {inside, {}}));

    const Vec3 outside = camera.RayThrough({600, 100}).At(20);
    // This point lies past the edge of the view. A box of half size 0.1 around it stays outside,
    // while one of 2 reaches in.
    EXPECT_FALSE(Overlaps(camera.GetFrustum(), {outside, Vec3(0.1f)}));
    EXPECT_TRUE(Overlaps(camera.GetFrustum(), {outside, Vec3(2)}));
}

} // namespace
} // namespace Kelvo
