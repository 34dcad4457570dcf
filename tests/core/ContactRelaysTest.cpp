/*
 * Drops bodies through triggers and onto floors, in 3D and in 2D, and checks which contact calls
 * the relay components pass on. Listen subscribes to a relay and logs what it raises, in calls for
 * the order and in counts for the number. The two falling tests build matching scenes and share
 * ExpectTheWholeFall, so the names and heights in the scenes must fit what it expects.
 */
#include "core/ContactRelays.h"

#include "core/Register.h"
#include "engine/physics/Body.h"
#include "engine/physics2d/Body2D.h"
#include "support/Matchers.h"
#include "support/TestRun.h"

namespace Zorva::Core {
namespace {

using namespace Kelvo;
using testing::ElementsAre;

class ContactRelaysTest : public testing::Test
{
protected:
    /// Notes each call as `what` and the other object's name. A call that repeats the last is counted instead.
    template <class Relay>
    void Listen(Object& object, std::string what)
    {
        object.Require<Relay>().listener.Subscribe([this, what](const auto& contact) {
            // The name is read during the call, since the other object may be gone by the time the
            // log is compared.
            const std::string call = what + " " + Other(contact).Owner().Name();
            if (calls.empty() || calls.back() != call)
                calls.push_back(call);
            ++counts[call];
        });
    }

    // Trigger relays hand over the other collider itself, collision relays a record that points to
    // it. The overloads let Listen work with both.
    static const Behaviour& Other(const Behaviour& collider) { return collider; }
    static const Behaviour& Other(const Collision& collision) { return *collision.other; }
    static const Behaviour& Other(const Collision2D& collision) { return *collision.other; }

    /// The ball falls through the hoop, lies on the floor until it could sleep, and is lifted off.
    void ExpectTheWholeFall(Object& ball)
    {
        run.StepFor(4);
        const int stays = counts["stay Floor"];
        // A stay must still arrive in each step while the ball lies at rest: 10 more steps, 10
        // more calls.
        run.Step(10);
        EXPECT_EQ(counts["stay Floor"], stays + 10);
        // Far above both floor and hoop, so that the contact with the floor ends and no other
        // begins. The two steps after it let the exit be reported.
        ball.GetTransform().SetPosition({0, 50, 0});
        run.Step(2);

        EXPECT_THAT(calls, ElementsAre("in Ball", "inside Ball", "out Ball", "hit Floor", "stay Floor", "leave Floor"));
        // How often the inside and stay calls come depends on the length of the contact, so only
        // these four have a fixed count.
        for (const char* call : {"in Ball", "out Ball", "hit Floor", "leave Floor"})
            EXPECT_EQ(counts[call], 1) << call;
    }

    Testing::TestRun run{Register};
    std::vector<std::string> calls;
    std::map<std::string, int> counts;
};

TEST_F(ContactRelaysTest, FallingBallRaisesAllSixRelays)
{
    run.Spawn(R"({"name": "Floor", "components": {"GroundCollider": {}}})");
    Object& hoop = run.Spawn(R"({"position": [0, 3, 0], "components": {"BoxCollider": {"trigger": true},
        "TriggerEnterMono": {}, "TriggerStayMono": {}, "TriggerExitMono": {}}})");
    Object& ball = run.Spawn(R"({"name": "Ball", "position": [0, 5, 0], "components": {"Body": {},
        "SphereCollider": {}, "CollisionEnter": {}, "CollisionStay": {}, "CollisionExit": {}}})");
    Listen<TriggerEnterMono>(hoop, "in");
    Listen<TriggerStayMono>(hoop, "inside");
    Listen<TriggerExitMono>(hoop, "out");
    Listen<CollisionEnter>(ball, "hit");
    Listen<CollisionStay>(ball, "stay");
    Listen<CollisionExit>(ball, "leave");
    ball.Require<CollisionEnter>().listener.Subscribe([](const Collision& collision) {
        // Seen from the ball, the normal points from the floor towards it.
        EXPECT_THAT(collision.normal, Testing::IsAt(Axis::Up));
        EXPECT_THAT(collision.point, Testing::IsWithin(0.2f, Vec3()));
    });
    ExpectTheWholeFall(ball);
}

TEST_F(ContactRelaysTest, FallingDiscRaisesAllSixRelays2D)
{
    // The centre lies half the height of 1 below zero, so the top is at -0.5 + 0.5 = 0, where the
    // contact point is expected.
    run.Spawn(R"({"name": "Floor", "position": [0, -0.5, 0], "components": {"BoxCollider2D": {"size": [9, 1]}}})");
    Object& hoop = run.Spawn(R"({"position": [0, 3, 0], "components": {"BoxCollider2D": {"trigger": true},
        "TriggerEnterMono2D": {}, "TriggerStayMono2D": {}, "TriggerExitMono2D": {}}})");
    Object& ball = run.Spawn(R"({"name": "Ball", "position": [0, 5, 0], "components": {"Body2D": {},
        "CircleCollider2D": {}, "CollisionEnter2D": {}, "CollisionStay2D": {}, "CollisionExit2D": {}}})");
    Listen<TriggerEnterMono2D>(hoop, "in");
    Listen<TriggerStayMono2D>(hoop, "inside");
    Listen<TriggerExitMono2D>(hoop, "out");
    Listen<CollisionEnter2D>(ball, "hit");
    Listen<CollisionStay2D>(ball, "stay");
    Listen<CollisionExit2D>(ball, "leave");
    ball.Require<CollisionEnter2D>().listener.Subscribe([](const Collision2D& collision) {
        EXPECT_THAT(collision.normal, Testing::IsAt(Vec2(0, 1)));
        EXPECT_THAT(collision.point, Testing::IsWithin(0.2f, Vec2()));
    });
    ExpectTheWholeFall(ball);
}

TEST_F(ContactRelaysTest, BodyHearsOfItsChildCollidersAndOfAnExitByDeactivation)
{
    // The wall is off by 0.9 on two axes, so about 1.27 away, the coin only 0.9. Their colliders
    // are alike, so a check of each axis by itself would report the wall along with the coin.
    run.Spawn(R"({"name": "Wall", "position": [0.9, 0.9, 0], "components": {"SphereCollider": {}}})");
    Object& coin = run.Spawn(R"({"name": "Coin", "position": [0.9, 0, 0], "components": {"SphereCollider": {}}})");
    // The relays sit beside the body, while the collider belongs to a child.
    Object& hand = run.Spawn(R"({"components": {"Body": {"kinematic": true}, "TriggerEnterMono": {},
        "TriggerExitMono": {}}, "children": [{"components": {"SphereCollider": {"trigger": true}}}]})");
    Listen<TriggerEnterMono>(hand, "in");
    Listen<TriggerExitMono>(hand, "out");
    run.Step(2);
    coin.SetActive(false);
    run.Step(2);
    EXPECT_THAT(calls, ElementsAre("in Coin", "out Coin"));
}

TEST_F(ContactRelaysTest, SubscriberMayTakeTheBodyAwayAndFail2D)
{
    Object& floor = run.Spawn(R"({"components": {"BoxCollider2D": {}, "CollisionEnter2D": {}}})");
    const Ref<Object> crate =
        run.Spawn(R"({"position": [0, 2, 0], "components": {"Body2D": {}, "BoxCollider2D": {}}})");
    floor.Require<CollisionEnter2D>().listener.Subscribe([](const Collision2D& collision) {
        // The body is disabled and its object destroyed in the middle of the contact call. The
        // exception after that must end up in the log and not stop the run.
        collision.other->Owner().Require<Body2D>().SetEnabled(false);
        collision.other->Owner().Destroy();
        throw ArgumentError("Crushed");
    });
    run.StepFor(2);
    EXPECT_FALSE(crate);
    EXPECT_THAT(run.log.TakeErrors(), ElementsAre(testing::HasSubstr("Crushed")));
}

TEST_F(ContactRelaysTest, SecondRelayOfAKindIsRefused)
{
    Object& object = run.Spawn(R"({"components": {"CollisionEnter": {}, "CollisionExit": {}}})");
    // Relays are told apart by type: the CollisionExit stays beside the first CollisionEnter, and
    // only the second CollisionEnter goes, with one logged error.
    const Ref<CollisionEnter> second = object.Add<CollisionEnter>();
    run.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(object.Behaviours().size(), 2);
    EXPECT_EQ(run.log.TakeErrors().size(), 1);
}

} // namespace
} // namespace Zorva::Core
