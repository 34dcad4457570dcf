/*
 * Counts how often the scenery is built while levels are loaded one after another and drawn. Land
 * writes the JSON of a level with one source of each kind, and Tally is a source that counts its
 * own builds and can be made to fail. Its counters are static, so they outlive the levels and the
 * runs, and each test must reset them itself.
 */
#include "engine/content/Scenes.h"
#include "engine/render/Scenery.h"
#include "support/TestRun.h"
#include "support/VirtualDisplay.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Kelvo {
namespace {

/// Counts the builds of the scenery: whenever any source changes, all of them are built. While `fails` is set, a
/// build throws.
struct Tally : Scenery
{
    void Build(SceneryDraft&) const override
    {
        // Counted before the throw, so a failed build counts too.
        ++builds;
        if (fails)
            throw Zorva::IoError("the tally");
    }

    static inline int builds = 0;
    static inline bool fails = false;
    float size = 1;
};
// Describes `size` by name, so that the JSON of a level can set it; the static members stay out.
BOOST_DESCRIBE_STRUCT(Tally, (), (size))

/// What a level's landscape is made from.
struct Land
{
    // Each of these is pasted into the JSON as it stands. `more` follows the last child directly,
    // so it must bring its own leading comma.
    std::string tally = "1";
    std::string roadPlace = "[0, 0, 0]";
    std::string roadEnd = "[0, 0, 10]";
    std::string box = "2";
    std::string more;

    std::string Json() const
    {
        return fmt::format(R"({{"children": [
            {{"components": {{"Tally": {{"size": {}}}}}}},
            {{"position": {}, "components": {{"Spline": {{"knots": [[0, 0, 0], {}]}}, "Road": {{}}}}}},
            {{"components": {{"StaticModel": {{"mesh": {{"shape": "Box", "size": {}}}}}}}}}{}]}})",
                           tally, roadPlace, roadEnd, box, more);
    }
};

TEST(Restart, TheLandscapeIsBuiltAgainOnlyIfAnythingThatItIsMadeFromDiffers)
{
    // Gives a default Land with one change, so that each case differs from "First" in a single
    // thing.
    const auto with = [](auto change) {
        Land land;
        change(land);
        return land;
    };
    const std::pair<const char*, Land> cases[] = {
        {"the same", {}},
        {"a field of a source", with([](Land& land) { land.tally = "2"; })},
        {"the place of a source", with([](Land& land) { land.roadPlace = "[1, 0, 0]"; })},
        {"the spline of a road", with([](Land& land) { land.roadEnd = "[0, 0, 11]"; })},
        {"a mesh written in place", with([](Land& land) { land.box = "3"; })},
        {"one source more", with([](Land& land) { land.more = R"(, {"components": {"Clearing": {}}})"; })},
    };
    // The run is not headless, since it has to draw; this driver spares it a real display. It must
    // be set before the run starts.
    const Testing::EnvironmentOverride driver{"SDL_VIDEODRIVER", "offscreen"};
    for (const auto& [change, next] : cases)
    {
        Testing::TestRun run;
        run.options.headless = false;
        run.options.windowSize = {64, 64};
        run.Start([](Registry& registry) { registry.Classes<Tally>(); });
        run.Write("First", Land{}.Json());
        run.Write("Next", next.Json());
        Tally::builds = 0;

        for (const char* scene : {"First", "Next"})
        {
            Scenes::Load(scene);
            // Only frames stepped so are drawn; the scenery is built in the first drawn frame.
            run.GetEngine().Step(run.frameSeconds);
            run.GetEngine().Step(run.frameSeconds);
        }
        // "First" always costs one build. "Next" adds a second, unless it is the same: then what
        // was built for "First" is kept.
        EXPECT_EQ(Tally::builds, std::string_view(change) == "the same" ? 1 : 2) << change;
    }
}

TEST(Restart, SceneryThatFailedToBuildIsBuiltInTheNextFrameAndWhenItsLevelStartsAgain)
{
    const Testing::EnvironmentOverride driver{"SDL_VIDEODRIVER", "offscreen"};
    for (const bool startAgain : {false, true})
    {
        Testing::TestRun run;
        run.options.headless = false;
        run.options.windowSize = {64, 64};
        run.Start([](Registry& registry) { registry.Classes<Tally>(); });
        run.Write("First", Land{}.Json());
        run.Write("Next", Land{.tally = "2"}.Json());
        const auto draw = [&] {
            run.GetEngine().Step(run.frameSeconds);
            run.GetEngine().Step(run.frameSeconds);
        };
        Scenes::Load("First");
        draw();
        // Leaves out the build of "First", which has been drawn by now.
        Tally::builds = 0;

        Tally::fails = true;
        // The tally's size differs from that in "First", so a build is due and throws.
        Scenes::Load("Next");
        EXPECT_THROW(draw(), Zorva::IoError);
        Tally::fails = false;
        if (startAgain)
            Scenes::Load("Next");
        draw();
        // The failed build and the one that made up for it. If a failure were taken for done, the
        // count would stay at 1, above all after loading the same level again.
        EXPECT_EQ(Tally::builds, 2) << startAgain;
    }
}

} // namespace
} // namespace Kelvo
