/*
 * Builds the scenery of each shipped landscape into plain triangles and casts line segments at
 * them, without drawing. The fixture starts a run, spawns a castle and a landscape, and gathers
 * the scenery sources; Build then lets one kind of source fill a draft, and Blocks asks whether a
 * triangle lies between two points. One test wants no hit, the other wants a hit everywhere.
 */
#include "app/Packages.h"
#include "engine/landscape/Road.h"
#include "engine/landscape/Scatter.h"
#include "engine/landscape/Terrain.h"
#include "support/TestRun.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/intersect.hpp>

namespace Kelvo {
namespace {

const Vec3 Eye{0, 8, 0};

/// Each shipped setting, with a road that swings wide through where its woods would be.
struct Landscape : testing::TestWithParam<const char*>
{
    Landscape()
    {
        run.Start(App::RegisterPackages);
        level = run.Spawn(fmt::format(R"({{"children": [{{"template": "templates/castle/Castle"}},
            {{"name": "Land", "template": "templates/landscapes/{}", "overrides": {{"Path": {{"components": {{"Spline":
                {{"knots": [[5, 0, 85], [30, 0, 70], [12, 0, 52], [22, 0, 34], [2, 0, 23]]}}}}}}}}}}]}})",
                                      GetParam()));
        level->ForEachInChildren<Scenery>([&](const Scenery& source) { sources.push_back(&source); });
    }

    template <class T>
    Triangles Build() const
    {
        // The draft is given all sources, though only one of them builds into it.
        SceneryDraft draft{sources};
        level->GetInChildren<T>()->Build(draft);
        Triangles all;
        for (const auto& [kind, triangles] : draft.triangles)
            all.insert(all.end(), triangles.begin(), triangles.end());
        return all;
    }

    Testing::TestRun run;
    Ref<Object> level;
    std::vector<const Scenery*> sources;
};

// The direction is not normalized, so `share` is a fraction of the way: 0 at `from`, 1 at `to`.
// Hits behind the start or past the end do not count.
bool Blocks(const Triangles& triangles, const Vec3& from, const Vec3& to)
{
    return std::ranges::any_of(triangles, [&](const Triangle& face) {
        Vec2 within;
        float share = 0;
        return glm::intersectRayTriangle(from, to - from, face[0].position, face[1].position, face[2].position, within,
                                         share) &&
               share > 0 && share < 1;
    });
}

TEST_P(Landscape, NothingTallStandsOnTheRoadInTheCourtyardOrBetweenTheTowerAndTheRoad)
{
    Triangles tall = Build<Scatter>();
    // Drops what ends below 0.7, and what is centred more than 35 from x = 10 or beyond z = 95.
    std::erase_if(tall, [](const Triangle& face) {
        const Bounds bounds = BoundsOf({&face, 1});
        return bounds.center.y + bounds.halfSize.y < 0.7f || std::abs(bounds.center.x - 10) > 35 ||
               bounds.center.z > 95;
    });
    // With too few triangles left, the checks below would pass without proving anything.
    ASSERT_GT(tall.size(), 1000u);

    const std::vector<Vec3> course = level->GetInChildren<Road>()->CourseOfSpline();
    // Looks at every sixth point of the course, 2 to either side and 2 nearer, just above the
    // ground.
    for (std::size_t i = 0; i < course.size(); i += 6)
        for (const Vec3& offset : {Vec3(-2, 0.8f, 0), Vec3(2, 0.8f, 0), Vec3(0, 0.8f, -2)})
            EXPECT_FALSE(Blocks(tall, Eye, course[i] + offset)) << course[i].x << ", " << course[i].z;

    const Transform& castle = level->Find("Castle")->GetTransform();
    for (float z = -14; z < 0; z += 2)
        EXPECT_FALSE(Blocks(tall, castle.ToWorld({-9, 2, z}), castle.ToWorld({9, 2, z})));
}

TEST_P(Landscape, TheGroundIsLevelAndWholeWhereverShotsLand)
{
    Triangles plain = Build<Terrain>();
    // Keeps level triangles at height 0 that face up, so a slope counts as a hole below.
    std::erase_if(plain, [](const Triangle& face) {
        return BoundsOf({&face, 1}).halfSize.y > 0 || face[0].position.y != 0 || face[0].normal.y < 0;
    });
    for (float x = -45; x <= 45; x += 15)
        for (float z = -10; z <= 90; z += 10)
            EXPECT_TRUE(Blocks(plain, {x, 1, z}, {x, -1, z})) << x << ", " << z;
}

INSTANTIATE_TEST_SUITE_P(Shipped, Landscape, testing::Values("Meadow", "Autumn", "Snow"),
                         [](const auto& setting) { return setting.param; });

} // namespace
} // namespace Kelvo
