/*
 * Walks agents over a small field with a wall, a gateway and a block, and checks where they end
 * up, how fast they go and what they keep clear of. The fixture starts a run and spawns the field;
 * a test adds agents, steps the run, and often takes arrivals away until none are left. Tests of
 * crowds run at three frame lengths, since steering that holds at short steps can fail at long
 * ones. The last tests cover the mesh itself, when it is shared or made afresh, and splines.
 */
#include "engine/navigation/Navigation.h"
#include "engine/device/Application.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavBarrier.h"
#include "engine/navigation/Spline.h"
#include "engine/navigation/WalkableArea.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Time.h"
#include "support/AllocationCounter.h"
#include "support/Matchers.h"
#include "support/TestRun.h"

namespace {

using namespace Kelvo;
using testing::HasSubstr;
using Testing::IsAt;
using Testing::IsWithin;

/// A wall along z = 40 from x = -20 to 20, with a gateway 4.5 wide at x = 0, and a turned block at (-15, 70).
constexpr std::string_view Field = R"({"layer": "Environment",
    "components": {"WalkableArea": {"min": [-30, -1, 5], "max": [30, 8, 90]}, "GroundCollider": {"size": 400}},
    "children": [
        {"name": "Left", "position": [-11.125, 2, 40], "components": {"BoxCollider": {"size": [17.75, 4, 2]}}},
        {"name": "Right", "position": [11.125, 2, 40], "components": {"BoxCollider": {"size": [17.75, 4, 2]}}},
        {"name": "Door", "position": [0, 2, 40], "components": {"BoxCollider": {"size": 5, "blocksWalking": false}}},
        {"name": "Block", "position": [-15, 3, 70], "rotation": [0, 45, 0], "components": {"BoxCollider": {"size": 6}}}
    ]})";

Vec3 PositionOf(const NavAgent& agent)
{
    return agent.GetTransform().Position();
}

class NavigationTest : public testing::Test
{
protected:
    // The agent also goes into `agents`, where RemoveArrivals may destroy it. The reference
    // returned is good only until then.
    NavAgent& Add(const Vec3& position, const Vec3& destination, float speed = 4)
    {
        NavAgent& agent = Object::Create("Agent").Add<NavAgent>();
        agent.GetTransform().SetPosition(position);
        agent.SetDestination(destination);
        agent.speed = speed;
        agents.emplace_back(agent);
        return agent;
    }

    // The place in a block of rows, 1.4 apart. The division is of whole numbers: index 23 in 10
    // columns is column 3 of row 2, so (3 - 5, 0, 2) * 1.4 = (-2.8, 0, 2.8).
    static Vec3 Slot(int index, int columns) { return Vec3(index % columns - columns / 2, 0, index / columns) * 1.4f; }

    void AddTroop(int count, int columns, const Vec3& from, const Vec3& destination)
    {
        for (int i = 0; i < count; ++i)
            Add(from + Slot(i, columns), destination);
    }

    /// Takes those that have come within 0.7 of their destination away, and tells whether they all have.
    bool RemoveArrivals()
    {
        for (const Ref<NavAgent>& agent : agents)
            if (glm::distance(PositionOf(*agent), agent->Destination()) < 0.7f)
                agent->Owner().Destroy();
        // The destroyed ones must leave the list at once, as the next call would read their
        // positions.
        std::erase_if(agents, [](const Ref<NavAgent>& agent) { return agent->IsBeingDestroyed(); });
        return agents.empty();
    }

    // Must stay above `field`, which is spawned into it: members are made in the order in which
    // they are declared.
    Testing::TestRun run{[](Registry&) {}};
    Object& field = run.Spawn(Field);
    std::vector<Ref<NavAgent>> agents;
};

class AtAnyFrameLength : public NavigationTest, public testing::WithParamInterface<float>
{
    // Runs once the field is spawned, but before the test takes its first step.
    void SetUp() override { run.frameSeconds = GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(Navigation, AtAnyFrameLength, testing::Values(1.0f / 144, 1.0f / 30, 0.1f));

TEST_P(AtAnyFrameLength, ABarrierHoldsARushingCrowdUntilItIsSwitchedOff)
{
    NavBarrier& barrier = field.Find("Door")->Add<NavBarrier>();
    // As wide as the gateway, so no gap is left beside it.
    barrier.width = 4.5f;
    AddTroop(30, 5, {0, 0, 48}, {0, 0, 30});
    for (const Ref<NavAgent>& agent : agents)
        agent->speed = 12;

    run.StepFor(8);
    const auto depth = [](const Ref<NavAgent>& agent) { return PositionOf(*agent).z; };
    // The smallest z is that of the foremost agent. If even one had slipped through, it would be
    // well below 40.
    EXPECT_NEAR(depth(std::ranges::min(agents, {}, depth)), 40.5f, 0.1f);

    barrier.SetEnabled(false);
    EXPECT_TRUE(run.StepUntil([&] { return RemoveArrivals(); }, 30));
}

TEST_P(AtAnyFrameLength, AHundredWithRestlessDestinationsAllGetRoundTheWall)
{
    // The destination given here does not matter: each check of the condition below sets a new
    // one.
    AddTroop(100, 10, {10, 0, 48}, {});
    const auto allAreThrough = [&] {
        const auto phase = static_cast<float>(Time::Now());
        for (int i = 0; const Ref<NavAgent>& agent : agents)
        {
            agent->SetDestination(Vec3(10 + 3 * std::sin(phase), 0, 15 + std::cos(phase)) + Slot(i++, 10));
            // The speed falls with the distance, up to 20, so agents slow down as they catch up
            // with their moving places.
            agent->speed = std::min(glm::distance(PositionOf(*agent), agent->Destination()), 20.0f);
            const Vec3 at = PositionOf(*agent);
            // Nobody may leave the ground or be inside the wall, which is 1 thick to either side
            // of z = 40 and reaches from the gateway's edge at 2.25 to 20.
            EXPECT_FALSE(at.y != 0 || (std::abs(at.z - 40) < 1 && std::abs(at.x) > 2.25f && std::abs(at.x) < 20));
        }
        return std::ranges::all_of(agents, [](const Ref<NavAgent>& agent) { return PositionOf(*agent).z < 35; });
    };
    EXPECT_TRUE(run.StepUntil(allAreThrough, 30));
}

TEST_P(AtAnyFrameLength, SixtyCrowdingThroughTheGatewayEachReachOnePoint)
{
    AddTroop(60, 10, {0, 0, 44}, {0.5f, 0, 36});
    // They fit on one point because each is taken away as it arrives, which makes room for the
    // next.
    EXPECT_TRUE(run.StepUntil([&] { return RemoveArrivals(); }, 25));
}

TEST_P(AtAnyFrameLength, ACrowdThatCannotAllArriveStandsStillAndApart)
{
    const Vec3 gate(0, 0, 20);
    AddTroop(60, 10, {0, 0, 25}, gate);
    // The condition never holds, so this always runs for the full time; it serves to update
    // `stopped` along the way. One that is pushed out of the circle starts walking again.
    run.StepUntil(
        [&] {
            for (const Ref<NavAgent>& agent : agents)
                agent->stopped = glm::distance(PositionOf(*agent), gate) < 3.5f;
            return false;
        },
        20);

    for (const Ref<NavAgent>& agent : agents)
    {
        EXPECT_LT(glm::length(agent->Velocity()), 0.5f);
        // A dot product above 0.3 means facing within about 72 degrees of the gate.
        EXPECT_GT(glm::dot(agent->GetTransform().Forward(), Normalized(gate - PositionOf(*agent))), 0.3f);
        for (const Ref<NavAgent>& other : agents)
            EXPECT_TRUE(other == agent || glm::distance(PositionOf(*agent), PositionOf(*other)) > 0.85f);
    }
}

TEST_P(AtAnyFrameLength, NobodyGetsStuckAmongScatteredRocks)
{
    // Multiplying and taking remainders scatters the rocks the same way on every run. Rock 1
    // stands at x = 37 - 28 = 9 and z = 8 + 53 = 61, turned by 41 degrees and 2 wide.
    for (int i = 0; i < 60; ++i)
        run.Spawn(fmt::format(R"({{"layer": "Environment", "position": [{}, 0, {}], "rotation": [0, {}, 0],
                                  "components": {{"BoxCollider": {{"size": [{}, 3, 1.5]}}}}}})",
                              i * 37 % 56 - 28, 8 + i * 53 % 79, i * 41, 1 + i % 7));
    // Scattered likewise, with speeds from 3 to 20, so that fast agents come up behind slow ones.
    for (int i = 0; i < 200; ++i)
        Add({i * 13 % 57 - 28, 0, 7 + i * 29 % 81}, {0, 0, 40}, static_cast<float>(3 + i % 18));
    EXPECT_TRUE(run.StepUntil([&] { return RemoveArrivals(); }, 60));
}

TEST_F(NavigationTest, AnAgentRoundsCornersAndStopsOnItsDestinationAtAnyPace)
{
    // At a speed of 20 and frames of 0.1 a single step covers 2, far more than the 0.01 allowed at
    // the end, so overshooting would show.
    for (const float frame : {0.001f, 1.0f / 60, 0.1f})
    {
        for (const float speed : {4.0f, 20.0f})
        {
            run.frameSeconds = frame;
            // The wall lies between the two points, so the way leads round its end at x = 20.
            NavAgent& agent = Add({18, 0, 42}, {17, 0, 38}, speed);
            EXPECT_EQ(agent.Destination(), Vec3(17, 0, 38));
            run.StepFor(5);
            EXPECT_THAT(PositionOf(agent), IsWithin(0.01f, agent.Destination())) << frame << " " << speed;
            EXPECT_EQ(agent.Velocity(), Vec3());
            agent.Owner().Destroy();
        }
    }
}

TEST_F(NavigationTest, PointsOffTheMeshStandForTheNearestOnIt)
{
    // The first destination is inside the turned block, the second is far past the area, and the
    // third agent starts inside the wall.
    NavAgent& intoTheBlock = Add({-15, 0, 55}, {-14, 0, 69});
    NavAgent& offTheEdge = Add({20, 3, 60}, {500, 0, 60});
    NavAgent& outOfTheWall = Add({10, 0, 40.5f}, {10, 0, 50});
    run.StepFor(6);
    // The middle of the block's nearest side is 3 from its centre. The point here is about 3.7
    // away, as the mesh keeps clear of obstacles.
    EXPECT_THAT(PositionOf(intoTheBlock), IsWithin(0.5f, Vec3(-12.4f, 0, 67.4f)));
    EXPECT_THAT(PositionOf(offTheEdge), IsWithin(0.5f, Vec3(29.3f, 0, 60)));
    EXPECT_THAT(PositionOf(outOfTheWall), IsAt(Vec3(10, 0, 50)));
    // The destination reads back as it was given, not as the point that stands for it.
    EXPECT_EQ(offTheEdge.Destination(), Vec3(500, 0, 60));
    EXPECT_THROW(offTheEdge.SetDestination(Vec3(NAN)), Zorva::ArgumentError);
}

TEST_F(NavigationTest, StoppingKeepsTheDestinationAndWritingTheTransformWarps)
{
    NavAgent& agent = Add({0, 0, 10}, {20, 0, 10});
    run.StepFor(1);
    EXPECT_THAT(agent.Velocity(), IsAt(Vec3(4, 0, 0)));
    EXPECT_THAT(agent.GetTransform().Forward(), IsWithin(0.02f, Axis::Right));

    agent.stopped = true;
    run.StepFor(1);
    // One second at a speed of 4 brought it to x = 4, and there it stays.
    EXPECT_NEAR(PositionOf(agent).x, 4, 0.1f);

    agent.stopped = false;
    // Without speed it cannot walk off, so the position below is that of the warp alone.
    agent.speed = 0;
    agent.GetTransform().SetPosition({25, 0, 50});
    run.StepFor(1);
    EXPECT_THAT(PositionOf(agent), IsAt(Vec3(25, 0, 50)));

    agent.speed = 10;
    agent.stoppingDistance = 2;
    run.StepFor(8);
    EXPECT_NEAR(glm::distance(PositionOf(agent), agent.Destination()), 2, 0.01f);
}

TEST_F(NavigationTest, TwoWhoMeetHeadOnOrShareASpotPassEachOther)
{
    Add({-5, 0, 20}, {5, 0, 20});
    Add({5, 0, 20}, {-5, 0, 20});
    // These two share start and destination, so their positions give no direction in which to part
    // them.
    Add({0, 0, 10}, {0, 0, 15});
    Add({0, 0, 10}, {0, 0, 15});
    Add({20, 0, 15}, {20, 0, 25});
    const NavAgent& bystander = Add({20, 0, 20}, {20, 0, 20});
    // The bystander is at its destination already. Left in the list, it would be destroyed as an
    // arrival, and the reference would dangle.
    agents.pop_back();
    EXPECT_TRUE(run.StepUntil([&] { return RemoveArrivals(); }, 5));
    EXPECT_THAT(PositionOf(bystander), IsWithin(0.05f, Vec3(20, 0, 20)));
}

TEST_F(NavigationTest, AGuideNeitherBrakesNorTouchesOthersAndTurnsAtItsOwnRate)
{
    const NavAgent& bystander = Add({5, 0, 20}, {5, 0, 20});
    NavAgent& guide = Add({0, 0, 20}, {10, 0, 20});
    guide.solid = guide.brakes = false;
    guide.turnSpeed = 30;
    // So close to the end a braking agent would have slowed down; this one must still have its
    // full speed.
    ASSERT_TRUE(run.StepUntil([&] { return PositionOf(guide).x > 9.8f; }));
    EXPECT_THAT(guide.Velocity(), IsAt(Vec3(4, 0, 0)));
    // It has to turn by 90 degrees, which takes 3 seconds at this rate. It gets here in about
    // 2.45, so it is still turning, at about 73 degrees.
    EXPECT_NEAR(ToEuler(guide.GetTransform().Rotation()).y, 30 * Time::Now(), 0.5);
    EXPECT_THAT(PositionOf(bystander), IsAt(Vec3(5, 0, 20)));
}

TEST_F(NavigationTest, AFormationFollowsItsGuideRoundABendWithoutFidgeting)
{
    AddTroop(20, 4, {0, 0, 10}, {});
    // Copied before the guide is added, because Add would put the guide among its own followers.
    const std::vector<Ref<NavAgent>> troop = agents;
    NavAgent& guide = Add({0, 0, 10}, {0, 0, 18}, 2.6f);
    guide.solid = guide.brakes = false;
    guide.turnSpeed = 40;

    for (int frame = 0; frame < 600; ++frame)
    {
        if (frame == 150)
            guide.SetDestination({25, 0, 20});
        std::vector<Quat> before;
        for (int i = 0; const Ref<NavAgent>& agent : troop)
        {
            agent->SetDestination(guide.GetTransform().ToWorld(Slot(i++, 4)));
            // With the speed equal to the distance, a follower of a steady guide settles where it
            // trails its place by about 2.6, the guide's speed. It neither catches up nor stops,
            // so its heading should stay calm.
            agent->speed = glm::distance(PositionOf(*agent), agent->Destination());
            before.push_back(agent->GetTransform().Rotation());
        }
        run.Step();
        // The first frames are left out, while the troop gets moving. After that nobody may turn
        // by 3 degrees in one frame or fall far below the wanted speed.
        for (std::size_t i = 0; frame > 60 && i < troop.size(); ++i)
        {
            ASSERT_LT(AngleBetween(before[i], troop[i]->GetTransform().Rotation()), 3);
            ASSERT_GT(glm::length(troop[i]->Velocity()), troop[i]->speed * 0.7f);
        }
    }
}

TEST_F(NavigationTest, FourHundredWalkWithoutAllocating)
{
    AddTroop(400, 20, {10, 0, 50}, {10, 0, 10});
    // The first frames may still allocate, so the count starts after them.
    run.Step(2);
    const Testing::AllocationCounter allocations;
    run.Step(200);
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(NavigationTest, AgentsOutliveTheMeshAndAnAreaWithoutGroundEndsTheRun)
{
    const NavAgent& agent = Add({10, 0, 45}, {10, 0, 35});
    run.Step();
    field.Destroy();
    // With the field gone nothing is in the way: the 10 straight through where the wall stood take
    // 2.5 seconds at a speed of 4.
    run.StepFor(4);
    EXPECT_THAT(PositionOf(agent), IsAt(Vec3(10, 0, 35)));

    run.Spawn(R"({"components": {"WalkableArea": {}}})");
    run.Step();
    EXPECT_THAT(run.log.TakeErrors(), testing::ElementsAre(HasSubstr("no ground")));
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(NavigationTest, AFieldMadeAgainOfTheSameObstaclesTakesTheSameMeshAndAnyOtherAFreshOne)
{
    // The area's owner is the root of the field, so its obstacles go with it. After the first call
    // `field` refers to a destroyed object and must not be used.
    const auto remake = [&](std::string json) {
        Stage::FindFirst<WalkableArea>()->Owner().Destroy();
        run.Step();
        run.Spawn(json);
        run.Step();
        return Navigation::Current().Mesh();
    };
    // Changes the first match in a copy. `from` must occur in the text, or replace throws.
    const auto replaced = [](std::string json, std::string_view from, std::string_view to) {
        return json.replace(json.find(from), from.size(), to);
    };
    run.Step();
    const WalkableMesh* first = Navigation::Current().Mesh();
    ASSERT_NE(first, nullptr);
    // Compares addresses: it has to be the same mesh, not an equal one.
    EXPECT_EQ(remake(std::string(Field)), first);

    const std::string movedBlock = replaced(std::string(Field), "[-15, 3, 70]", "[15, 3, 70]");
    const WalkableMesh* moved = remake(movedBlock);
    // The old place of the block can be walked on again, and the new one no longer can.
    EXPECT_THAT(moved->Nearest({-15, 0, 70}).position, IsWithin(0.2f, Vec3(-15, 0, 70)));
    EXPECT_GT(glm::distance(moved->Nearest({15, 0, 70}).position, Vec3(15, 0, 70)), 3);

    // Here the obstacles stay as they were and only the far end of the area moves, from 90 to 80.
    EXPECT_NE(remake(replaced(movedBlock, "[30, 8, 90]", "[30, 8, 80]")), moved);
}

TEST_F(NavigationTest, ASplinePassesThroughItsKnots)
{
    const Spline& spline =
        run.Spawn(R"({"components": {"Spline": {"knots": [[0, 0, 0], [4, 0, 0], [4, 0, 4]]}}})").Require<Spline>();
    EXPECT_THAT(spline.PointAt(1), IsAt(Vec3(4, 0, 0)));
    // The parameter counts knots from 0, so 9 is past the end and gives the last one.
    EXPECT_THAT(spline.PointAt(9), IsAt(Vec3(4, 0, 4)));
    // Both knots around 1.5 have x = 4. The curve swings out beyond them, where a straight line
    // would not.
    EXPECT_GT(spline.PointAt(1.5f).x, 4);
}

} // namespace
