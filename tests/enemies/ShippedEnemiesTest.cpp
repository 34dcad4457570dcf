/*
 * Plays the shipped enemy templates in a running game to check that their content fits together.
 * The parameterised tests take each enemy kind through walking, its attack combo and its ragdoll.
 * A last test reads navigation settings straight from a template, without spawning it.
 */
#include "app/Packages.h"
#include "engine/render/Model.h"
#include "game/Character/Enemy/EnemyComps.h"
#include "game/Character/Ragdoll/RagdollComp.h"
#include "support/Matchers.h"
#include "support/TestRun.h"

namespace {

using namespace Kelvo;
using namespace Game::Scripts::Character::Enemy;
using namespace Game::Scripts::Character::Ragdoll;
using Testing::IsAt;

struct Ear : Behaviour, AnimationEventListener
{
    void OnAnimationEvent(const std::string& name) override { heard.push_back(name); }

    std::vector<std::string> heard;
};

class ShippedEnemy : public testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        run.Spawn(R"({"layer": "Environment", "components": {"GroundCollider": {"size": 200}}})");
        enemy.SetActive(true);
        animator.SetFloat(NameHash("Speed"), 1);
    }

    // The order of these members matters: the run must exist before a template can be loaded, and
    // the references below it point into the enemy.
    Testing::TestRun run{App::RegisterPackages};
    Object& enemy = Instantiate(Content::LoadTemplate("templates/enemies/" + GetParam()));
    const AnimationComp& animation = enemy.Require<AnimationSerialized>().component;
    Animator& animator = *animation.animator;
};
INSTANTIATE_TEST_SUITE_P(Enemies, ShippedEnemy, testing::Values("Soldier", "Heavy", "Runner"),
                         [](const auto& kind) { return kind.param; });

TEST_P(ShippedEnemy, StepsAreHeardAndEveryAttackIsOverBeforeTheNextIsDue)
{
    Ear& ear = animator.Owner().Add<Ear>();
    run.StepFor(1);
    EXPECT_THAT(ear.heard, testing::AllOf(testing::SizeIs(testing::Ge(2)), testing::Each("FootStep")));

    animator.SetFloat(NameHash("Speed"), 0);
    for (int attack = 1; attack <= animation.attackComboCount; ++attack)
    {
        ear.heard.clear();
        animator.CrossFade(fmt::format("{}Attack_{}", animation.animPrefix, attack), 0.2f);
        // Steps for exactly the time between two attacks. By then both events must have been heard
        // and the fade back to the idle and run blend must be over, or the next attack would cut
        // into this one.
        run.StepFor(enemy.Require<BasicEnemy::EnemySerialized>().component.attackTimer.duration);
        EXPECT_THAT(ear.heard, testing::ElementsAre("AttackStart", "Attack"));
        EXPECT_TRUE(animator.IsInState("Base Layer.IdleRunBlendTree") && !animator.IsInTransition());
    }
}

TEST_P(ShippedEnemy, ItsRagdollLooksLikeItAndFallsToTheGround)
{
    // Taken by value, because its lists are still read after the enemy has been destroyed.
    const RagdollComp ragdoll = enemy.Require<RagdollSerialized>().component;
    run.Step(10);
    ragdoll.Activate({0, -3, -4}, ForceMode::VelocityChange);
    for (std::size_t i = 0; i < ragdoll.ragdollBoneTransforms.size(); ++i)
    {
        const Transform& limp = *ragdoll.ragdollBoneTransforms[i];
        const Transform& live = *ragdoll.ragdollBoneTransformRefs[i];
        // A point away from the origin is moved by position, rotation and scale together, so one
        // comparison covers the three.
        EXPECT_THAT(limp.ToWorld(Vec3(1)), IsAt(live.ToWorld(Vec3(1)))) << live.Owner().Path();
        EXPECT_EQ(limp.Owner().Require<Model>().mesh, live.Owner().Require<Model>().mesh) << live.Owner().Path();
    }

    enemy.Destroy();
    run.StepFor(4);
    // Accepts heights from -0.1 to 1.3, which leaves room for limbs resting on one another but not
    // for a body that hangs in the air or sinks through the ground.
    for (const Ref<Body>& body : ragdoll.ragdollRigidbodies)
        EXPECT_NEAR(body->Position().y, 0.6f, 0.7f) << body->Owner().Path();
}

TEST(WaveWalker, NeitherBrakesNorObstructs)
{
    const Testing::TestRun run(App::RegisterPackages);
    const Template walker = Content::LoadTemplate("templates/enemies/WaveWalker");
    const NavAgent& agent = walker.Root().Require<NavAgent>();
    EXPECT_FALSE(agent.brakes || agent.solid);
}

} // namespace
