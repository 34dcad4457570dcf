/*
 * Drops jointed dummies on the ground and checks that they hold together, come to rest, stop at
 * walls, move as kinematic bodies and survive being taken apart in the middle of a contact. Kill
 * poses a dummy before activating it, pushes its bodies and records them; tests then step the run
 * and read the recorded references. Destruction empties such a reference, so it has to be tested
 * first wherever bodies may be gone.
 */
#include "PhysicsFixture.h"
#include "engine/physics/Joint.h"
#include "support/AllocationCounter.h"

#include <random>

namespace Kelvo {
namespace {

using namespace Testing;

class RagdollTest : public PhysicsFixture
{
protected:
    RagdollTest() { SpawnGround(); }

    /// Catches a dummy in mid-stride, with some joints beyond their limits, and pushes it.
    Object& Kill(const Vec3& position, const Vec3& push, float stride)
    {
        Object& dummy = Instantiate(Content::LoadTemplate("templates/Dummy"), position, AngleAxis(stride, Axis::Up));
        const auto bend = [&](const char* bone, float degrees) {
            dummy.Find(bone)->GetTransform().SetLocalRotation(AngleAxis(degrees, Axis::Right));
        };
        bend("Hips/LeftLeg", stride);
        bend("Hips/RightLeg", -stride);
        bend("Hips/LeftLeg/Lower", stride);
        bend("Hips/Chest/RightArm", 2 * stride);
        // The bends come before activation, so that the joints begin in a pose other than the
        // authored one, from which their limits count.
        dummy.SetActive(true);
        dummy.ForEachInChildren<Body>([&](Body& body) {
            body.AddForce(push, ForceMode::VelocityChange);
            bodies.push_back(body);
        });
        dummies.push_back(dummy);
        return dummy;
    }

    void KillThirty(float speed)
    {
        for (int i = 0; i < 30; ++i)
        {
            const Vec3 direction = FromEuler({i % 6 * 22 - 20, i * 47, 0}) * Axis::Forward;
            Kill({i * 3 - 45, 0, i % 4}, direction * speed, static_cast<float>(i * 4 - 60));
        }
    }

    /// How far the worst joint on or below `bone` has come apart.
    static float Gap(const Object& bone, const Object& authored)
    {
        // A joint lets its bone turn but not shift, so the local position should stay as authored,
        // and its distance from there is the gap. A bone without a joint has nothing to come apart
        // from and counts as 0.
        float widest = bone.Get<Joint>()
                           ? glm::distance(bone.GetTransform().LocalPosition(), authored.GetTransform().LocalPosition())
                           : 0;
        // Children are matched by name, so bones must keep the template's names and siblings need
        // names that differ.
        for (const Transform* child : bone.GetTransform().Children())
            widest = std::max(widest, Gap(child->Owner(), *authored.Find(child->Owner().Name())));
        return widest;
    }

    float WidestGap() const
    {
        float widest = 0;
        for (const Ref<Object>& dummy : dummies)
            widest = std::max(widest, Gap(*dummy, Content::LoadTemplate("templates/Dummy").Root()));
        return widest;
    }

    std::vector<Ref<Object>> dummies;
    std::vector<Ref<Body>> bodies;
};

TEST_F(RagdollTest, PushedRagdollsStayAboveTheGroundHoldTogetherAndFallAsleep)
{
    KillThirty(20);
    float lowest = 1;
    float highest = 0;
    float widestGap = 0;
    // The condition also gathers the extremes each time it is asked, so they cover the whole fall
    // and not just its end. A body counts as asleep at a velocity of exactly zero.
    const bool asleep = run.StepUntil(
        [&] {
            for (const Ref<Body>& body : bodies)
            {
                const Collider& collider = body->Owner().Require<Collider>();
                const Transform& transform = body->GetTransform();
                const float height = (transform.Position() + transform.Rotation() * collider.GetSolid().center).y;
                lowest = std::min(lowest, height);
                highest = std::max(highest, height);
            }
            widestGap = std::max(widestGap, WidestGap());
            return std::ranges::all_of(bodies, [](const Ref<Body>& body) { return body->Velocity() == Vec3(); });
        },
        15);

    EXPECT_TRUE(asleep);
    EXPECT_GT(lowest, 0);
    EXPECT_LT(highest, 5);
    EXPECT_LT(widestGap, 0.35f);
    EXPECT_LT(WidestGap(), 0.03f);
    run.Step(2);
    for (const Ref<Body>& body : bodies)
        EXPECT_THAT(body->GetTransform().Position(), IsAt(body->Position()));
}

TEST_F(RagdollTest, ThinWallStopsARagdoll)
{
    run.Spawn(R"({"layer": "Environment", "position": [0, 0, 3],
                  "components": {"BoxCollider": {"size": [100, 30, 0.3]}}})");
    // At 20 units a second a limb covers 0.33 in a step of a sixtieth, more than the wall's 0.3,
    // so looking only where a step ends could miss the wall. The starts, 0.04 apart, spread over
    // 0.36, a whole step's way, and so try different phases of the step.
    for (int i = 0; i < 10; ++i)
        Kill({i * 3, 0, i * 0.04f}, {0, 0, 20}, static_cast<float>(i * 5));
    run.StepFor(2);
    for (const Ref<Body>& body : bodies)
        EXPECT_LT(body->Position().z, 3);
}

TEST_F(RagdollTest, LimitsCountFromTheAuthoredPose)
{
    // A level arm, which gravity turns the positive way about x, is raised by 20 degrees before it is activated.
    for (const auto& [joint, droop] :
         {std::pair{R"("HingeJoint": {"connected": "..", "minAngle": -60, "maxAngle": 30})", 30},
          {R"("SwingJoint": {"connected": "..", "axis": [0, 0, 1], "swing": 50})", 50}})
    {
        Object& post = run.Spawn(fmt::format(R"({{"active": false, "position": [0, 9, 0], "rotation": [0, 70, 0],
            "scale": 2, "components": {{"Body": {{"kinematic": true}}}},
            "children": [{{"name": "Arm", "position": [0, 1, 0], "rotation": [0, 40, 0], "components": {{
                "Body": {{}}, "BoxCollider": {{"center": [0, 0, 0.5], "size": [0.2, 0.2, 1]}}, {}}}}}]}})",
                                             joint));
        Transform& arm = post.Find("Arm")->GetTransform();
        arm.SetLocalRotation(FromEuler({-20, 40, 0}));
        post.SetActive(true);
        run.StepFor(5);
        // Counted from the raised pose, the same limits would stop the arm at 30 - 20 = 10 or 50 -
        // 20 = 30 degrees. The pivot stays at 9 + 1 * 2 = 11, as the post's scale doubles the
        // arm's offset.
        EXPECT_NEAR(AngleBetween(arm.LocalRotation(), FromEuler({droop, 40, 0})), 0, 2) << joint;
        EXPECT_THAT(arm.Position(), IsWithin(0.02f, Vec3(0, 11, 0)));
        post.SetActive(false);
    }
}

TEST_F(RagdollTest, KinematicCorpseSinksInOnePiece)
{
    Transform& corpse = Kill({}, {5, 0, 0}, 30).GetTransform();
    run.StepFor(1);
    std::vector<Vec3> before;
    for (const Ref<Body>& body : bodies)
        before.push_back(body->GetTransform().Position());

    for (int frame = 0; frame < 50; ++frame)
    {
        // Set again in each frame, which must not disturb the pose: 50 moves of 0.1 have to add up
        // to the 5 units expected below.
        for (const Ref<Body>& body : bodies)
            body->SetKinematic(true);
        corpse.SetPosition(corpse.Position() - Axis::Up * 0.1f);
        run.Step();
    }
    for (std::size_t i = 0; i < bodies.size(); ++i)
        EXPECT_THAT(bodies[i]->Position(), IsAt(before[i] - Axis::Up * 5.0f));
}

/// Takes a ragdoll apart at random, from inside its contacts.
class Vandal : public Behaviour, public ContactListener
{
public:
    explicit Vandal(unsigned seed) : random(seed) {}

    void OnCollisionStay(const Collision& collision) override
    {
        Object& object = collision.other->Owner();
        Behaviour& victim = *object.Behaviours()[random() % object.Behaviours().size()];
        // Eight of the sixteen values have no case, so about half of the contacts do nothing and
        // the ragdolls come apart over many frames instead of at once.
        switch (random() % 16)
        {
        case 0:
            return object.Destroy();
        case 1:
            return victim.Destroy();
        case 2:
            return victim.SetEnabled(!victim.IsEnabled());
        case 3:
            return object.SetActive(false);
        case 4:
            return object.GetTransform().SetParent(nullptr);
        case 5:
            return object.GetTransform().SetLocalScale(Vec3(random() % 3));
        case 6:
            return object.ForEach<Body>([](Body& body) { body.SetKinematic(!body.IsKinematic()); });
        case 7:
            return Physics::SyncTransforms();
        }
    }

private:
    // The standard fixes this generator's sequence, so one seed gives the same choices in both
    // runs.
    std::minstd_rand random;
};

TEST_F(RagdollTest, AnyOrderOfDestructionIsSafeAndTheSameRunRepeatsExactly)
{
    const auto play = [&] {
        run.Start();
        bodies.clear();
        Object& ground = SpawnGround();
        KillThirty(5);
        run.Step(30);
        ground.Add<Vandal>(1);
        run.Step(90);

        std::vector<Vec3> positions;
        // An empty reference marks a body that was destroyed. Survivors keep their order, so the
        // two lists can be compared one by one, and exactly.
        for (const Ref<Body>& body : bodies)
            if (body)
                positions.push_back(body->Position());
        return positions;
    };
    const std::vector<Vec3> first = play();
    EXPECT_LT(first.size(), bodies.size());
    EXPECT_EQ(play(), first);
}

TEST_F(RagdollTest, SteadyFrameAllocatesNothing)
{
    std::vector<Ref<Transform>> crowd;
    const Object& enemy = run.Spawn(R"({"layer": "Enemy", "components": {"CapsuleCollider": {}}})");
    for (int i = 0; i < 400; ++i)
        crowd.push_back(Instantiate(enemy, {i % 20, 1, i / 20}, Quat()).GetTransform());
    Kill({}, {}, 30);
    const auto march = [&] {
        for (int frame = 0; frame < 40; ++frame)
        {
            for (const Ref<Transform>& each : crowd)
                each->SetPosition(each->Position() + Axis::Forward * 0.05f);
            // The first row starts 5 ahead of the cast and four marches take it 8 further, 13 in
            // all, so a length of 20 still meets it at the end.
            EXPECT_TRUE(Physics::CastSphere({{0, 1, -5}, Axis::Forward}, 0.25f, 20));
            run.Step();
        }
    };
    // Repeated before counting, so that buffers which grow on demand have reached their size.
    march();
    march();
    march();

    const AllocationCounter allocations;
    march();
    EXPECT_EQ(allocations.Count(), 0);
}

} // namespace
} // namespace Kelvo
