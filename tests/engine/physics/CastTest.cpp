/*
 * Checks sphere and ray casts against distances that can be worked out by hand. Colliders are
 * moved through their transforms and cast at straight away, so a cast has to see where things are
 * now and not where the last step left them. The answer is either the nearest hit or a list,
 * sorted by distance, that the caller's buffer has room for; layers and cast length limit what is
 * found.
 */
#include "PhysicsFixture.h"

namespace Kelvo {
namespace {

using namespace Testing;
using CastTest = PhysicsFixture;

constexpr std::string_view Enemy = R"({"layer": "Enemy", "components": {"CapsuleCollider": {}}})";
const Ray Ahead{{}, Axis::Forward};

TEST_F(CastTest, SweepFindsAThinFastTargetWhereItIsNow)
{
    Object& target = run.Spawn(R"({"children": [{"components": {"BoxCollider": {"size": [1, 1, 0.01]}}}]})");
    for (int frame = 1; frame < 10; ++frame)
    {
        const float distance = 7.0f * static_cast<float>(frame);
        target.GetTransform().SetPosition({5, 0, distance});
        EXPECT_FALSE(Physics::CastSphere(Ahead, 0.25f, 100));
        run.Step();

        target.GetTransform().SetPosition({0.1f, 0, distance});
        const std::optional<CastHit> hit = Physics::CastSphere(Ahead, 0.25f, 100);
        ASSERT_TRUE(hit);
        // The front face lies 0.005 before the target's centre and the sphere stops 0.25 before
        // that: at 7 the hit is at 6.745. The cast below ends 0.045 short of it.
        EXPECT_NEAR(hit->distance, distance - 0.255f, 0.01f);
        EXPECT_THAT(hit->point, IsWithin(0.01f, Vec3(0, 0, distance - 0.005f)));
        EXPECT_FALSE(Physics::CastSphere(Ahead, 0.25f, distance - 0.3f));
    }
    target.SetActive(false);
    EXPECT_FALSE(Physics::CastSphere(Ahead, 0.25f, 100));
}

TEST_F(CastTest, ShortCastsMeetWideGroundExactly)
{
    SpawnGround();
    for (int i = 0; i < 2000; ++i)
    {
        const Vec3 origin{(i % 41 - 20) * 1.37f, 0.3f + (i % 7) * 0.03f, (i % 53) * 1.91f};
        // Starts lie between 0.3 and 0.48 up, above the larger radius, and the flattest direction,
        // (1, -1, 3), needs at most 0.48 * 3.32 = 1.59 units to come down. So no cast starts in
        // the ground, and a length of 2 reaches it.
        const Ray ray{origin, Normalized(Vec3(i % 3 - 1, -1 - i % 5, 3))};
        const float radius = i % 2 ? 0.25f : 0;
        const std::optional<CastHit> hit = Physics::CastSphere(ray, radius, 2);
        ASSERT_TRUE(hit) << i;
        ASSERT_THAT(hit->normal, IsWithin(0.01f, Axis::Up)) << i;
        ASSERT_THAT(hit->point, IsAt(ray.At((radius - origin.y) / ray.direction.y) - Axis::Up * radius)) << i;
    }
}

TEST_F(CastTest, AllHitsComeNearestFirstWithWhatTheStartOverlaps)
{
    std::vector<Ref<Collider>> enemies;
    for (const float z : {6.0f, -0.6f, 3.0f, 9.0f, -3.0f})
    {
        enemies.push_back(run.Spawn(Enemy).Require<Collider>());
        enemies.back()->GetTransform().SetPosition({0, 0, z});
    }
    run.Spawn(R"({"layer": "Ignore Raycast", "position": [0, 0, 1], "components": {"SphereCollider": {}}})");
    const auto sweep = [](const Ray& ray, float length, LayerMask layers, std::size_t room) {
        std::vector<CastHit> buffer(room);
        std::vector<Ref<Collider>> found;
        for (const CastHit& hit : Physics::CastSphereAll(ray, 0.25f, length, layers, buffer))
            found.push_back(hit.collider);
        return found;
    };

    using testing::ElementsAre;
    EXPECT_THAT(sweep(Ahead, 7, Layers::DefaultMask(), 8), ElementsAre(enemies[1], enemies[2], enemies[0]));
    // Four enemies lie in the way but there is room for two, which have to be the nearest and not
    // the first spawned.
    EXPECT_THAT(sweep(Ahead, 20, Layers::Mask({"Enemy"}), 2), ElementsAre(enemies[1], enemies[2]));
    EXPECT_THAT(sweep(Ahead, 20, Layers::Mask({"Environment"}), 8), ElementsAre());
    EXPECT_THAT(sweep(Ahead, 0, Layers::DefaultMask(), 8), ElementsAre());
    EXPECT_THAT(sweep({}, 5, Layers::DefaultMask(), 8), ElementsAre());
    EXPECT_EQ(Physics::CastSphere(Ahead, 0.25f, 1)->distance, 0);
    EXPECT_EQ(Physics::CastSphere({{0, 0, 3}, Axis::Up}, 0.25f, 1)->collider, enemies[2]);
}

TEST_F(CastTest, CastsAndTrianglesAgreeOnScaledAndTurnedShapes)
{
    // Each is scaled by (2, 3, 4) and turned so that its own x points along -z.
    for (const auto& [shape, reach] : {std::pair{R"("BoxCollider": {"center": [1, 0, 0], "size": [3, 1, 1]})", 5.0f},
                                       {R"("SphereCollider": {"radius": 1})", 4.0f},
                                       {R"("CapsuleCollider": {"axis": "X", "height": 6})", 6.0f},
                                       {R"("CapsuleCollider": {"axis": "Z"})", 1.5f}})
    {
        Object& object = run.Spawn(fmt::format(
            R"({{"position": [0, 0, 10], "rotation": [0, 90, 0], "scale": [2, 3, 4], "components": {{{}}}}})", shape));
        // The box ends at (1 + 1.5) * 2 = 5 and the first capsule at 3 * 2 = 6. The sphere takes
        // the largest scale, 4, and the last capsule shows its side, widened by the larger of 2
        // and 3.
        EXPECT_NEAR(Physics::CastRay(Ahead, 20).value().distance, 10 - reach, 2e-3f) << shape;
        EXPECT_FALSE(Physics::CastRay({{4.1f, 0, 0}, Axis::Forward}, 20)) << shape;

        std::vector<Vec3> corners;
        object.Require<Collider>().AppendTriangles(corners);
        EXPECT_NEAR(std::ranges::min(corners, {}, [](const Vec3& corner) { return corner.z; }).z, 10 - reach, 1e-3f);
        // The cross product of two edges has to point away from the object's origin, which lies
        // inside each of these shapes; a triangle wound the other way gives a negative product.
        for (auto corner = corners.begin(); corner != corners.end(); corner += 3)
            EXPECT_GT(dot(cross(corner[1] - corner[0], corner[2] - corner[0]), corner[0] - Vec3(0, 0, 10)), 0);
        object.SetActive(false);
    }
}

} // namespace
} // namespace Kelvo
