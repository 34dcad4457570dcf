/*
 * Checks when and in what order a scene calls its hooks, and how destruction, scene changes,
 * routines, parenting and long frames behave. Recorder components append their object's name and
 * the hook to one shared list, and the tests step the engine by hand and compare that list with
 * what they expect. The list is global and outlives a TestRun, so the fixture empties it before
 * each test.
 */
#include "engine/content/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Time.h"
#include "support/Matchers.h"
#include "support/TestRun.h"

namespace Kelvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::IsAt;

std::vector<std::string> calls;

class Recorder : public Behaviour
{
public:
    Ref<Object> partner;
    bool throwsEachFrame = false;

private:
    void Note(const char* hook) { calls.push_back(Owner().Name() + "." + hook); }

    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnAfterFrame() override { Note("after"); }
    void OnQuit() override { Note("quit"); }
    // A partner that still tests true here has not been freed yet.
    void OnDestroy() override { Note(partner ? "destroy, partner there" : "destroy"); }

    void OnFrame() override
    {
        Note("frame");
        if (throwsEachFrame)
            throw Zorva::KeyError("on purpose");
    }
};
BOOST_DESCRIBE_STRUCT(Recorder, (), (partner, throwsEachFrame))

class EarlyRecorder : public Recorder
{
    // Puts these hooks ahead of a plain Recorder's, even when that one sits on the parent.
    int ExecutionOrder() const override { return -5; }
};

class Scene : public testing::Test
{
protected:
    // The body runs after `run` has been constructed, so calls left by the previous test's
    // teardown or made during this start are dropped.
    Scene() { calls.clear(); }

    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    Testing::TestRun run{[](Registry& registry) { registry.Classes<Recorder, EarlyRecorder>(); }};
};

TEST_F(Scene, HooksRunByExecutionOrderThenTreeOrder)
{
    Object& a = run.Spawn(R"({"name": "A", "components": {"Recorder": {}}, "children": [
        {"name": "Off", "active": false, "components": {"Recorder": {}}},
        {"name": "B", "components": {"EarlyRecorder": {}}}]})");
    EXPECT_THAT(TakeCalls(), ElementsAre("B.create", "A.create"));

    run.Step();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("B.start", "A.start", "B.step", "A.step", "B.frame", "A.frame", "B.after", "A.after"));

    a.SetActive(false);
    // Off is switched on below an inactive parent, so it hears nothing until A returns. A and B
    // have had their create and must not get it again.
    a.Find("Off")->SetActive(true);
    run.Step();
    a.SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("Off.create"));
}

TEST_F(Scene, AFailingHookIsLoggedAndTheFrameGoesOn)
{
    // B runs before A because of its execution order, so "A.frame" is recorded only if the frame
    // survives B's exception.
    run.Spawn(R"({"name": "A", "components": {"Recorder": {}}, "children": [
        {"name": "B", "components": {"EarlyRecorder": {}}}]})")
        .Find("B")
        ->Require<Recorder>()
        .throwsEachFrame = true;
    run.Step();

    EXPECT_THAT(run.log.TakeErrors(), ElementsAre(HasSubstr("\"A/B\": on purpose")));
    EXPECT_THAT(calls, testing::Contains("A.frame"));
}

TEST_F(Scene, DestructionWaitsForTheEndOfTheFrameAndRefsTurnFalse)
{
    const Ref<Object> parent = Object::Create("Parent");
    const Ref<Recorder> child = Object::Create("Child", &parent->GetTransform()).Add<Recorder>();
    parent->Destroy();
    // Repeated on purpose: the child's hook must still run once.
    parent->Destroy();
    EXPECT_TRUE(child->IsBeingDestroyed());

    run.Step();
    // Should the newcomer reuse the freed memory, the old Refs must stay false and not point at
    // it.
    Object::Create("Takes a freed slot");
    EXPECT_EQ(std::ranges::count(calls, "Child.destroy"), 1);
    EXPECT_FALSE(parent || child);
    EXPECT_THROW(parent->Name(), Zorva::NullReferenceError);
}

TEST_F(Scene, ASceneChangeRunsEveryHookBeforeFreeingAndSparesWhatIsKept)
{
    run.Write("First", R"({"children": [
        {"name": "A", "components": {"Recorder": {"partner": "../B"}}},
        {"name": "B", "components": {"Recorder": {"partner": "/A"}}}]})");
    run.Write("Second", "{}");
    const Ref<Object> kept = Object::Create("Kept");
    kept->KeepAcrossScenes();
    Scenes::Load("First");
    run.Step();

    const auto load = Scenes::LoadInBackground("Second");
    EXPECT_FALSE(load->done);
    run.Step();

    EXPECT_TRUE(load->done && kept);
    EXPECT_EQ(Scenes::ActivePath(), "Second");
    // A and B name each other as partner. Were objects freed one by one, the second to go would
    // find its partner gone.
    EXPECT_THAT(calls, testing::IsSupersetOf({"A.destroy, partner there", "B.destroy, partner there"}));

    kept->Add<Recorder>();
    // Drops "Kept.create" and all earlier calls, which leaves only what Quit causes.
    TakeCalls();
    run.Quit();
    EXPECT_THAT(calls, ElementsAre("Kept.quit", "Kept.destroy"));
}

Zorva::Steps NoteFrames(std::vector<std::int64_t>* frames)
{
    for (;;)
    {
        frames->push_back(Time::Frame());
        Zorva::Steps wait = WaitSeconds(0.04f);
        co_yield std::move(wait);
    }
}

// The id comes through a pointer because it is known only once StartRoutine has returned; the
// first co_yield gives control back before it is read. StopRoutine does not cut the body short: it
// runs on to the next co_yield, which counts one step, and is not resumed after that.
Zorva::Steps StopItself(Ref<Behaviour> host, const RoutineId* self, int* steps)
{
    for (;; ++*steps)
    {
        co_yield Zorva::NextStep;
        host->StopRoutine(*self);
    }
}

TEST_F(Scene, RoutinesStartAtOnceAndEndWithTheirHostOrByThemselves)
{
    Recorder& host = Object::Create("Host").Add<Recorder>();
    std::vector<std::int64_t> frames;
    host.StartRoutine(NoteFrames(&frames));
    int steps = 0;
    RoutineId self = RoutineId::None;
    self = host.StartRoutine(StopItself(host, &self, &steps));

    run.Step(7);
    host.Destroy();
    run.Step(7);

    // The wait of 0.04 s takes three frames here. The next entry would be due at frame 9, but the
    // host is destroyed after seven steps.
    EXPECT_THAT(frames, ElementsAre(0, 3, 6));
    EXPECT_EQ(steps, 1);
}

TEST_F(Scene, ReparentingKeepsTheWorldPoseAndChildrenFollow)
{
    Transform& parent = run.Spawn(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2})").GetTransform();
    Transform& child = run.Spawn(R"({"position": [5, 0, 0]})").GetTransform();

    child.SetParent(&parent);
    // The child is 4 to the right of a parent that faces right, so 4 ahead of it, and the parent's
    // scale halves that to 2. Once the parent's rotation is reset, the same local 2 lies at (1, 0,
    // 0) + (0, 0, 4).
    EXPECT_THAT(child.LocalPosition(), IsAt({0, 0, 2}));
    EXPECT_THAT(child.Scale(), IsAt(Vec3(1)));

    parent.SetRotation({});
    EXPECT_THAT(child.Position(), IsAt({1, 0, 4}));
    EXPECT_THAT(child.Forward(), IsAt(-Axis::Right));
    // The child is already below the parent, so this would close a loop.
    EXPECT_THROW(parent.SetParent(&child), Zorva::ArgumentError);
}

TEST_F(Scene, AStallIsCapped)
{
    Object::Create("A").Add<Recorder>();
    // Step takes this as the length of the frame. Physics must not make up the whole 5 seconds:
    // six steps are the most that one frame may run.
    run.frameSeconds = 5;
    run.Step();
    EXPECT_LE(std::ranges::count(calls, "A.step"), 6);
}

} // namespace
} // namespace Kelvo
