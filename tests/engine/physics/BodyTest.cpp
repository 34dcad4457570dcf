/*
 * Checks that simulated bodies move, rest, sleep, collide and refuse absurd content. Tests spawn
 * bodies from JSON through the shared fixture, write to a Body or its Transform, step the run and
 * compare the outcome with numbers worked out by hand. Body and Transform are two views of one
 * pose: a write to the transform has to reach the body, and simulated motion has to reach the
 * transform. Time passes only in calls to the run, so their order and count are part of what is
 * tested.
 */
#include "PhysicsFixture.h"

namespace Kelvo {
namespace {

using namespace Testing;
using BodyTest = PhysicsFixture;

constexpr std::string_view Arrow = R"({"components": {"Body": {"mass": 0.3, "kinematic": true}}})";
constexpr std::string_view Crate = R"({"position": [0, 2, 0], "components": {"Body": {}, "BoxCollider": {}}})";

TEST_F(BodyTest, ThrownBodyLandsWhereIntegrationSaysAlthoughItIsTurnedEveryFrame)
{
    Body& arrow = SpawnBody(Arrow);
    Vec3 position;
    Vec3 velocity{3, 20, 38};
    arrow.SetKinematic(false);
    arrow.SetVelocity(velocity);

    run.frameSeconds = Time::PhysicsStep / 2;
    for (int step = 0; step < 300; ++step)
    {
        // Velocity is advanced before position, and the order matters: the other way round, each
        // step would move by the old velocity, and 300 steps would end 300 * gravity * step * step
        // away from here.
        velocity += Physics::Gravity() * Time::PhysicsStep;
        position += velocity * Time::PhysicsStep;
        for (int half = 0; half < 2; ++half)
        {
            run.Step();
            arrow.GetTransform().SetRotation(LookRotation(arrow.Velocity()));
        }
    }
    EXPECT_THAT(arrow.Position(), IsAt(position));
    EXPECT_THAT(arrow.Velocity(), IsAt(velocity));
    run.Step();
    EXPECT_THAT(arrow.GetTransform().Forward(), IsAt(Normalized(velocity)));
}

TEST_F(BodyTest, TransformMovesEvenlyAtAnyFrameRateAndAWriteKeepsTheVelocity)
{
    Body& body = SpawnBody(R"({"components": {"Body": {"gravity": false}}})");
    body.SetVelocity({0.01f, 0, 10});
    run.Step(2);
    for (const float rate : {144.0f, 50.0f, 23.0f})
        for (int frame = 0; frame < 20; ++frame)
        {
            run.frameSeconds = 1 / rate;
            const float before = body.GetTransform().Position().z;
            run.Step();
            // At 50 frames a second a frame must cover 10 / 50 = 0.2 units. Each frame is measured
            // alone, so a transform that paused and then caught up would fail although its average
            // were right.
            ASSERT_NEAR(body.GetTransform().Position().z - before, 10 / rate, 1e-3f);
        }

    body.GetTransform().SetPosition({5, 5, 5});
    EXPECT_THAT(body.Position(), IsAt({5, 5, 5}));
    EXPECT_THAT(body.Velocity(), IsAt({0.01f, 0, 10}));
}

TEST_F(BodyTest, ReusedArrowInheritsNothingFromItsLastFlightOrFromTheBow)
{
    Body& arrow = SpawnBody(Arrow);
    Transform& bone = run.Spawn(R"({"scale": 0.2, "rotation": [10, 20, 30]})").GetTransform();
    arrow.SetKinematic(false);
    arrow.AddForceAt({0, 50, 0}, {1, 0, 0}, ForceMode::VelocityChange);
    run.Step(5);
    arrow.SetKinematic(true);
    // A kinematic body takes neither a set velocity nor an impulse, so nothing is stored up to be
    // released when it is thrown again.
    arrow.SetVelocity({1, 1, 1});
    arrow.AddForce({1, 1, 1}, ForceMode::Impulse);
    EXPECT_EQ(arrow.Velocity(), Vec3());

    arrow.Owner().SetActive(false);
    run.Step();
    arrow.Owner().SetActive(true);
    arrow.GetTransform().SetPose({1, 8, 0}, Quat());
    arrow.GetTransform().SetParent(&bone);
    for (int frame = 1; frame <= 5; ++frame)
    {
        run.Step();
        // The bone moves after the step, so no step has seen its last move when the arrow is let
        // go. Reparenting keeps the world pose: the arrow hung at x = 1 with the bone at 0, and
        // the bone's way to 5 carries it to 6.
        bone.SetPosition({frame, 0, 0});
    }

    arrow.GetTransform().SetParent(nullptr);
    arrow.SetKinematic(false);
    arrow.SetVelocity({0, 0, 30});
    EXPECT_THAT(arrow.Position(), IsAt({6, 8, 0}));
    run.Step();
    const Vec3 velocity = Vec3(0, 0, 30) + Physics::Gravity() * Time::PhysicsStep;
    EXPECT_THAT(arrow.Position(), IsAt(Vec3(6, 8, 0) + velocity * Time::PhysicsStep));
    run.Step(10);
    EXPECT_THAT(arrow.GetTransform().Forward(), IsAt(Axis::Forward));
}

TEST_F(BodyTest, ForceModesDifferInMassAndTimeAndDragSlows)
{
    for (const auto& [mode, speed] : {std::pair{ForceMode::Force, 0.25f},
                                      {ForceMode::Acceleration, 1.0f},
                                      {ForceMode::Impulse, 15.0f},
                                      {ForceMode::VelocityChange, 60.0f}})
    {
        Body& body = SpawnBody(R"({"components": {"Body": {"mass": 4, "gravity": false, "drag": 1}}})");
        // 60 on a mass of 4 gives 15 as an impulse, and 15 / 60 = 0.25 as a force that lasts one
        // step of a sixtieth; the other two modes ignore mass and give 1 and 60. After 60 frames,
        // one second, a drag of 1 leaves 1 / e of that.
        body.AddForce({60, 0, 0}, mode);
        run.Step(60);
        EXPECT_NEAR(body.Velocity().x, speed / std::exp(1.0f), speed / 100);
    }
}

TEST_F(BodyTest, BodyRestsOnItsChildCollidersAndFollowsChangesToThem)
{
    SpawnGround();
    Body& table = SpawnBody(R"({"position": [0, 3, 0], "components": {"Body": {}, "BoxCollider": {}}, "children": [
        {"name": "Foot", "position": [0, -1, 0], "components": {"BoxCollider": {"size": [2, 1, 2]}}}]})");
    // Each call lets four more seconds pass, so the calls build on one another. The foot's centre
    // hangs 1 below the table's, which puts its underside at 1 + 0.5 = 1.5, or at 1 + 0.1 = 1.1
    // once flattened; without it the table's own half height of 0.5 counts.
    const auto restingHeight = [&] {
        run.StepFor(4);
        return table.GetTransform().Position().y;
    };
    EXPECT_NEAR(restingHeight(), 1.5f, 0.03f);
    table.Owner().Find("Foot")->GetTransform().SetLocalScale({1, 0.2f, 1});
    EXPECT_NEAR(restingHeight(), 1.1f, 0.03f);
    table.Owner().Find("Foot")->Destroy();
    EXPECT_NEAR(restingHeight(), 0.5f, 0.03f);
}

TEST_F(BodyTest, SleepingBodyFallsWhenItsSupportMovesOrGoes)
{
    Object& ground = SpawnGround();
    Body& crate = SpawnBody(Crate);
    run.StepFor(4);
    // Exactly zero velocity shows that the crate sleeps; one that was still settling would fall
    // anyway and prove nothing.
    ASSERT_EQ(crate.Velocity(), Vec3());
    ground.GetTransform().SetPosition({0, -2, 0});
    run.StepFor(4);
    EXPECT_NEAR(crate.Position().y, -1.5f, 0.03f);
    ground.Destroy();
    run.StepFor(2);
    EXPECT_LT(crate.Position().y, -15);
}

TEST_F(BodyTest, OnlyTheListedLayersCollide)
{
    for (const auto& [falling, floor, stops] : {std::tuple{"Ragdoll", "Environment", true},
                                                {"Ragdoll", "Default", false},
                                                {"Default", "Ragdoll", false},
                                                {"Default", "Enemy", false},
                                                {"Default", "Water", true}})
    {
        run.Start();
        run.Spawn(fmt::format(R"({{"layer": "{}", "components": {{"GroundCollider": {{}}}}}})", floor));
        Body& ball = SpawnBody(fmt::format(
            R"({{"layer": "{}", "position": [0, 1, 0], "components": {{"Body": {{}}, "SphereCollider": {{}}}}}})",
            falling));
        run.StepFor(1);
        EXPECT_EQ(ball.Position().y > 0, stops) << falling << " on " << floor;
    }
}

TEST_F(BodyTest, BouncyBallBouncesOnPlainGround)
{
    SpawnGround();
    Body& ball = SpawnBody(R"({"position": [0, 3, 0], "components": {"Body": {}, "SphereCollider": {"bounce": 0.8}}})");
    // A ball of radius 0.5 falls 2.5 units and lands at about 7, of which a bounce of 0.8 returns
    // 5.6. The ground names no bounce, so the ball's own has to count.
    EXPECT_TRUE(run.StepUntil([&] { return ball.Velocity().y > 5; }, 1));
}

TEST_F(BodyTest, BodyThatOverwhelmsTheSolverKeepsARealPose)
{
    SpawnGround();
    const Transform& root = SpawnBody(R"({
        "components": {"Body": {"mass": 1e5}, "BoxCollider": {"center": 0.001}},
        "children": [{"position": [0, 1e9, 0],
            "components": {"Body": {"mass": 1e5}, "BoxCollider": {"size": 1e4, "center": 0.001},
                           "HingeJoint": {"connected": ".."}},
            "children": [{"position": [0, 1e9, 0],
                "components": {"Body": {"mass": 1e5}, "BoxCollider": {"center": 1}, "SwingJoint": {"connected": ".."}}
    }]}]})")
                                .GetTransform();
    run.Step(30);
    // One sum checks six numbers: a NaN or an infinity in the position or in the up vector carries
    // through to the length.
    EXPECT_TRUE(std::isfinite(glm::length(root.Position() + root.Up())));
}

TEST_F(BodyTest, AbsurdContentIsAContentError)
{
    const char* other = R"({"name": "Other", "components": {"Body": {}}})";
    for (const char* components :
         {R"("Body": {"mass": 0})", R"("Body": {"mass": 1e8})", R"("Body": {"drag": -1})",
          R"("BoxCollider": {"size": [1, 0, 1]})", R"("SphereCollider": {"radius": 1e7})",
          R"("CapsuleCollider": {"height": -2})", R"("GroundCollider": {"size": 0})", R"("BoxCollider": {"bounce": 2})",
          R"("Body": {}, "HingeJoint": {})", R"("Body": {}, "SwingJoint": {"connected": "."})",
          R"("SwingJoint": {"connected": "Other"})", R"("Body": {}, "SwingJoint": {"connected": "Other", "axis": 0})",
          R"("Body": {}, "HingeJoint": {"connected": "Other", "minAngle": 100})"})
        EXPECT_THROW(run.Spawn(fmt::format(R"({{"components": {{{}}}, "children": [{}]}})", components, other)),
                     Zorva::ContentError)
            << components;

    run.content.Write("settings/Physics.json", R"({"collidesOnlyWith": {"Ragdoll": ["Floor"]}})");
    EXPECT_THROW(run.Start(), Zorva::ContentError);
}

} // namespace
} // namespace Kelvo
