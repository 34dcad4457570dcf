/*
 * Renders small scenes offscreen and checks colours in a screenshot, or counts triangles, draw
 * calls and allocations. The Drawing fixture starts a yard seen from straight above; tests put
 * objects into it, call Shoot, which draws a frame and reads the picture back, and then ask for
 * the colour at a point of the world or at a pixel. The sun's slant of 45 degrees makes shadows
 * easy to place by hand. Tests of cost let a frame or more go by before they count, since the
 * first after a change may also do work that is not repeated.
 */
#include "engine/content/Reading.h"
#include "engine/content/Scenes.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Model.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sky.h"
#include "engine/render/Trail.h"
#include "engine/scene/Stage.h"
#include "support/AllocationCounter.h"
#include "support/Matchers.h"
#include "support/TestRun.h"
#include "support/VirtualDisplay.h"

#include <SDL_image.h>
#include <fmt/format.h>

namespace Kelvo {
namespace {

// The ground's #C8C8C8 is 200 in each channel when fully lit; with the sun cut off, the sky's half
// leaves 100.
const Vec3 Sunlit{200};
const Vec3 Shaded{100};
const Vec3 Red{255, 0, 0};
const Vec3 Blue{0, 0, 255};

auto Is(const Vec3& color)
{
    return Testing::IsWithin(5.0f, color);
}

// Lets a test look at the state at the moment of quitting. The function must be set before then,
// because calling an empty std::function throws.
struct QuitWatcher : Behaviour
{
    void OnQuit() override { onQuit(); }

    std::function<void()> onQuit;
};
BOOST_DESCRIBE_STRUCT(QuitWatcher, (), ())

/// Looks straight down on grey ground. The sun stands 45 degrees up and shines towards +x, and gives the ground half
/// of its light.
struct Drawing : testing::Test
{
    Drawing()
    {
        run.Write("settings/Quality", R"({"levels": [{"multisampling": 4, "shadowMapSize": 256}]})");
        run.Write("Cube", R"({"shape": "Box", "size": 2})");
        // The sun's 0.707 meets level ground at 45 degrees and gives 0.707 * 0.707 = 0.5; with the
        // sky's 0.5 that makes exactly the ground's own colour.
        run.Write("Yard", R"({"children": [
            {"position": [0, 20, 0], "rotation": [90, 0, 0], "components": {"Camera": {}}},
            {"components": {
                "Sky": {"sunRotation": [45, 90, 0], "sunLight": [0.707, 0.707, 0.707], "skyLight": [0.5, 0.5, 0.5],
                        "shadowCenter": 0, "shadowSize": 20, "fogColor": "#0000FF", "highColor": "#FF0000"},
                "StaticModel": {"mesh": {"shape": "Box", "size": [30, 1, 30], "position": [0, -0.5, 0],
                                         "color": "#C8C8C8"}}}}]})");
        run.options.headless = false;
        run.options.windowSize = {200, 200};
        run.options.firstScene = "Yard";
        run.Start();
    }

    Object& Put(std::string_view components, const Vec3& position = {})
    {
        Object& object = run.Spawn(fmt::format(R"({{"components": {{{}}}}})", components));
        object.GetTransform().SetPosition(position);
        return object;
    }

    void Shoot()
    {
        // The picture is written during the step that follows the request, so each shot also moves
        // the game on by a frame.
        const std::filesystem::path file = run.data.Path() / "shot.png";
        run.GetEngine().RequestScreenshot(file);
        run.Step();
        shot.reset(IMG_Load(file.c_str()));
    }

    Vec3 Pixel(Int2 place) const
    {
        // Places count from the bottom, while the picture's rows run from the top: in 200 rows, y
        // = 199 is row 0. Rows are pitch bytes apart, which may be more than their pixels need.
        const SDL_Surface& picture = Zorva::Require(shot, "The screenshot");
        const auto* bytes = static_cast<const std::uint8_t*>(picture.pixels) +
                            Zorva::CheckedIndex(picture.h - 1 - place.y, picture.h) * picture.pitch +
                            Zorva::CheckedIndex(place.x, picture.w) * picture.format->BytesPerPixel;
        return {bytes[0], bytes[1], bytes[2]};
    }

    // Projects with the camera as it is now, so ask before the camera moves on from the shot.
    Vec3 At(const Vec3& point) const { return Pixel(Camera::Main().ToScreen(point)); }

    int CountPixelsBesides(const Vec3& one, const Vec3& other) const
    {
        int count = 0;
        for (int y = 0; y < shot->h; ++y)
            for (int x = 0; x < shot->w; ++x)
                count += glm::distance(Pixel({x, y}), one) > 5 && glm::distance(Pixel({x, y}), other) > 5;
        return count;
    }

    // Declared before the run, so that the driver is chosen before the run exists and the override
    // outlasts it, since members are destroyed in reverse order.
    Testing::EnvironmentOverride driver{"SDL_VIDEODRIVER", "offscreen"};
    Testing::TestRun run;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot{nullptr, SDL_FreeSurface};
};

TEST_F(Drawing, ShadowsAreEquallyDarkHoweverManyOverlap)
{
    // A shadow lands as far towards +x as its caster is high: 0 + 6 and -3 + 9 both fall on x = 6.
    // The three rows try fixed scenery with a model, two models, and a model that casts no shadow.
    Put(R"("StaticModel": {"mesh": "Cube"})", {0, 6, 5});
    Put(R"("Model": {"mesh": "Cube"})", {-3, 9, 5});
    Put(R"("Model": {"mesh": "Cube"})", {0, 6, 0});
    Put(R"("Model": {"mesh": "Cube"})", {-3, 9, 0}).GetTransform().SetLocalScale({-1, 1, 1});
    Put(R"("Model": {"mesh": "Cube", "castsShadow": false})", {0, 6, -5});
    Shoot();
    EXPECT_THAT(At({6, 0, 5}), Is(Shaded));
    EXPECT_THAT(At({6, 0, 0}), Is(Shaded));
    EXPECT_THAT(At({6, 0, -5}), Is(Sunlit));
    EXPECT_THAT(At({-3, 10, 0}), Is(Vec3(255))) << "A mirrored model must not be inside out";
}

TEST_F(Drawing, ARaisedFloorCatchesShadowsEvenOfWhatIsOutOfSight)
{
    Put(R"("ShadowFloor": {"size": 30}, "StaticModel": {"mesh": {"shape": "Box", "size": [30, 0.01, 30],
        "color": "#C8C8C8"}})",
        {0, 4, 0});
    Put(R"("Model": {"mesh": "Cube"})", {-10, 14, 0});
    Shoot();
    EXPECT_THAT(At({0, 4, 0}), Is(Shaded));
    EXPECT_THAT(At({4, 4, 0}), Is(Sunlit));
}

TEST_F(Drawing, SceneryAndItsShadowsLeaveWithTheirSceneAndGroundDoesNotShadeItself)
{
    // The model is made the only owner of this mesh, so the weak pointer tells whether anything
    // still holds on to it once the scene is gone.
    const std::weak_ptr mesh = Put(R"("Model": {"mesh": "Cube"})").Require<Model>().mesh =
        std::make_shared<Mesh>(Mesh{.shape = Shape::Box});
    Put(R"("StaticModel": {"mesh": "Cube"})", {0, 6, 0});
    Shoot();
    Scenes::Load("Yard");
    run.Step();
    Shoot();
    EXPECT_EQ(CountPixelsBesides(Sunlit, Sunlit), 0);
    EXPECT_TRUE(mesh.expired());
}

TEST_F(Drawing, ALevelThatStartsAgainKeepsItsSceneryAndShadowsUntilTheyChange)
{
    run.Write("Tower", R"({"children": [{"template": "Yard"},
        {"position": [0, 6, 0], "components": {"StaticModel": {"mesh": "Cube"}}}]})");
    // Loading Tower twice tries the case where the scenery may stay as it is, and Yard the one
    // where it must go. The cube 6 up shades x = 6, while x = -6 has to stay lit throughout.
    for (const std::string_view scene : {"Tower", "Tower", "Yard"})
    {
        Scenes::Load(std::string(scene));
        run.Step();
        Shoot();
        EXPECT_THAT(At({6, 0, 0}), Is(scene == "Tower" ? Shaded : Sunlit)) << scene;
        EXPECT_THAT(At({-6, 0, 0}), Is(Sunlit)) << scene;
    }
}

TEST_F(Drawing, SceneryTakesANewLightOfTheSkyInTheNextFrame)
{
    Shoot();
    // A reference to the live sky, so that the light changes while the scenery does not. Without
    // the sky's light the sun's half remains, 200 - 100.
    Atmosphere& air = Zorva::Require(Stage::FindFirst<Sky>(), "The sky").atmosphere;
    air.skyLight = {0, 0, 0};
    Shoot();
    EXPECT_THAT(At({0, 0, 0}), Is(Sunlit - Shaded));

    air.sunLight = {0, 0, 0};
    Shoot();
    EXPECT_THAT(At({0, 0, 0}), Is(Vec3(0)));
}

TEST_F(Drawing, MaterialsTintBlendAndShowThroughWhatIsInFront)
{
    run.Write("Paint", R"({"color": "#FF0000", "unlit": true})");
    Put(R"("Model": {"mesh": "Cube", "material": "Paint"})", {-5, 1, 0});
    Model& own = Put(R"("Model": {"mesh": "Cube", "material": "Paint"})", {0, 1, 0}).Require<Model>();
    // Changes a material of this model's own; the first cube uses the same asset and has to stay
    // red.
    own.OwnMaterial().SetColor(NameHash("_Color"), {0, 0, 1, 0.5f});
    Put(R"("Model": {"mesh": "Cube", "material": {"color": "#0000FF", "unlit": true, "onTop": true}})", {5, -3, 0});
    Put(R"("Model": {"mesh": "Cube", "material": "Paint"})", {5, -3, 5});
    Shoot();
    EXPECT_THAT(At({-5, 2, 0}), Is(Red));
    // Half of blue over half of the ground gives about (100, 100, 227). The ground counts as
    // sunlit here, so the cube must not shade what is seen through it.
    EXPECT_THAT(At({0, 2, 0}), Is((Sunlit + Blue) / 2.0f));
    EXPECT_THAT(At({5, -2, 0}), Is(Blue));
    EXPECT_THAT(At({5, -2, 5}), Is(Sunlit));
}

TEST_F(Drawing, FarThingsFadeIntoTheSkyAtTheHorizon)
{
    Put(R"("Sky": {"fogColor": "#0000FF", "highColor": "#FF0000", "fogDistance": 10, "fogHeight": 1000},
        "Model": {"mesh": {"shape": "Box", "size": 40}})",
        {0, 20, 200});
    // Looks level along +z, where the box stands 200 away, twenty times the fog's distance. The
    // box and the sky beside it must match at the horizon, while the upper edge, y = 199, still
    // shows the high colour.
    Camera::Main().GetTransform().SetRotation({});
    Shoot();
    EXPECT_THAT(Pixel({100, 100}), Is(Blue));
    EXPECT_THAT(Pixel({10, 100}), Is(Blue));
    EXPECT_THAT(Pixel({100, 199}), Is(Red));
}

TEST_F(Drawing, ALineWidensAlongItsLengthAndTakesTheMaterialsColour)
{
    Put(R"("Line": {"points": [[-8, 1, 0], [-8, 1, 0], [-7, 1, 0], [8, 1, 0]], "startWidth": 0, "endWidth": 4,
        "startColor": "#FF00FF", "endColor": "#FF00FF", "material": {"color": "#FFFF00"}})");
    Shoot();
    // Width grows with the way covered, not with the number of points: at x = 6 it is 14 / 16 * 4
    // = 3.5, so 1.4 to the side is inside, and at x = -4 it is 1, so 1 to the side is outside. The
    // doubled first point has no direction to offer. Magenta times yellow leaves red.
    EXPECT_THAT(At({6, 1, 1.4f}), Is(Red));
    EXPECT_THAT(At({-4, 1, 0}), Is(Red));
    EXPECT_THAT(At({-4, 1, 1}), Is(Sunlit));
}

TEST_F(Drawing, ATrailCoversTheWayOfItsLifeTimeThoughNoFrameWasDrawn)
{
    Object& comet = Put(R"("Trail": {"lifeTime": 1, "startWidth": 1, "endWidth": 1, "startColor": "#FF0000",
        "endColor": "#FF0000"})");
    // The comet moves 8 units a second, so a life of one second leaves a trail from about x = 8
    // back to about x = 0; the points 0.7 to either side of that end allow for the length of a
    // frame.
    for (float x = -8; x < 8; x += 8 * run.frameSeconds)
    {
        comet.GetTransform().SetPosition({x, 1, 0});
        run.Step();
    }
    Shoot();
    EXPECT_THAT(At({7, 1, 0}), Is(Red));
    EXPECT_THAT(At({0.7f, 1, 0}), Is(Red));
    EXPECT_THAT(At({-0.7f, 1, 0}), Is(Sunlit));

    comet.Require<Trail>().Clear();
    Shoot();
    EXPECT_THAT(At({6, 1, 0}), Is(Sunlit));
}

TEST_F(Drawing, AParticleFliesByGameTimeFromItsCreationAndThenIsGone)
{
    // Lets game time run on first, so that an age counted from the start of the run instead of
    // from creation would show.
    run.StepFor(5);
    Put(R"("Particles": {"material": {"unlit": true}, "bursts": [{"mesh": "Cube", "count": 1, "size": 0.5,
        "lifeTime": 2, "direction": [1, 0, 0], "cone": 0, "speed": 8, "drag": 1, "gravity": 10,
        "sizeOverLife": [1], "colorOverLife": ["#FF0000", "#0000FF"]}]})",
        {0, 8, 0});
    run.Step(59);
    Shoot();
    // The 59 frames and the shot make one second. With a drag of 1 the particle has flown 8 * (1 -
    // 1 / e) = 5.06 and fallen 10 * (1 / e) = 3.68, and half its life is over, so its colour is
    // halfway.
    EXPECT_THAT(At({5.06f, 8 - 3.68f, 0}), Is((Red + Blue) / 2.0f));

    run.StepFor(1);
    Shoot();
    EXPECT_EQ(CountPixelsBesides(Sunlit, Sunlit), 0);
}

TEST_F(Drawing, EdgesAreSmoothUnlessTheQualitySaysOtherwiseAndAtAnySize)
{
    Put(R"("Model": {"mesh": {"shape": "Cone", "size": 9}, "material": {"color": "#FF0000", "unlit": true}})",
        {0, 5, 0});
    Shoot();
    // Pixels of neither colour lie on the cone's edge, where samples are blended; with a single
    // sample there must be none, until smoothEdges brings them back.
    EXPECT_GT(CountPixelsBesides(Sunlit, Red), 50);

    Quality::SetCurrent({.multisampling = 1, .shadowMapSize = 128});
    Screen::Current().Resize({120, 180});
    Shoot();
    EXPECT_EQ(CountPixelsBesides(Sunlit, Red), 0);
    EXPECT_THAT(Pixel({60, 90}), Is(Red));
    EXPECT_THAT(Pixel({60, 150}), Is(Sunlit));
    EXPECT_NE(Quality::DeviceName(), "");

    Quality::SetCurrent({.multisampling = 1, .shadowMapSize = 128, .smoothEdges = true});
    Shoot();
    EXPECT_GT(CountPixelsBesides(Sunlit, Red), 30);
    EXPECT_THAT(Pixel({60, 90}), Is(Red));
    EXPECT_THAT(Pixel({60, 150}), Is(Sunlit));
}

TEST_F(Drawing, AFrameIsPresentedAtOnceOrWithTheNextButTheFirstAScreenshotAndTheLastWaitForNothing)
{
    for (const bool late : {false, true})
    {
        run.Start([](Registry& registry) { registry.Classes<QuitWatcher>(); });
        RenderSettings settings = Quality::Current();
        settings.presentLate = late;
        Quality::SetCurrent(settings);
        Engine& engine = run.GetEngine();
        Put(R"("Model": {"mesh": "Cube", "material": {"color": "#FF0000", "unlit": true}})", {0, 5, 0});

        std::vector<int> presented;
        const auto draw = [&] {
            engine.Step(run.frameSeconds);
            presented.push_back(engine.FramesPresented());
        };
        draw();
        draw();
        draw();
        run.Step();
        presented.push_back(engine.FramesPresented());
        draw();
        Shoot();
        presented.push_back(engine.FramesPresented());
        EXPECT_THAT(At({0, 6, 0}), Is(Red)) << "A screenshot shows its own frame";
        draw();
        // When late, the first frame is still presented at once, the second is held until the
        // third is drawn, and the step without drawing lets the third go. The fourth is held until
        // the screenshot, which presents itself as well, from 3 to 5. The last is held at 5 and
        // leaves on quitting, hence the 6 below.
        const std::vector<int> expected = late ? std::vector{1, 1, 2, 3, 3, 5, 5} : std::vector{1, 2, 3, 3, 4, 5, 6};
        EXPECT_EQ(presented, expected) << late;

        int presentedAtQuit = 0;
        // The count is taken inside OnQuit, so a held frame has to be out before behaviours hear
        // of quitting.
        Put(R"("QuitWatcher": {})").Require<QuitWatcher>().onQuit = [&] { presentedAtQuit = engine.FramesPresented(); };
        run.Quit();
        EXPECT_EQ(presentedAtQuit, 6) << late;
    }
}

TEST_F(Drawing, EqualMeshesShareADrawCallAndThoseOutOfSightCostNothing)
{
    const auto cost = [&] {
        run.GetEngine().Step(run.frameSeconds);
        return Int2(Renderer::LastFrame().drawCalls, Renderer::LastFrame().triangles);
    };
    cost();
    const Int2 empty = cost();
    // Odd cubes stand 100 to the side, out of sight, which leaves ten of 12 triangles in view.
    for (int i = 0; i < 20; ++i)
        Put(R"("Model": {"mesh": "Cube"})", {i % 2 * 100, 1, i / 4});

    // Once for the cubes and once for their shadows.
    EXPECT_EQ(cost() - empty, Int2(2, 2 * 10 * 12));
}

TEST_F(Drawing, WhatLooksSmallIsDrawnCoarseWhereTheQualitySaysSo)
{
    // Some 14 pixels across, from 20 above. Shapes of a unit and more keep their sides.
    Put(R"("Model": {"mesh": {"shape": "Cylinder", "size": 0.9, "sides": 8}})");
    const auto costWhereCoarseBelow = [&](float pixels) {
        RenderSettings settings = Quality::Current();
        settings.coarseBelowPixels = pixels;
        Quality::SetCurrent(settings);
        run.GetEngine().Step(run.frameSeconds);
        return Renderer::LastFrame().triangles;
    };
    costWhereCoarseBelow(0);
    const int full = costWhereCoarseBelow(0);

    // A closed cylinder of n sides has 2n triangles around it and n - 2 for each end, 4n - 4 in
    // all: 28 for eight sides, 20 for six and 16 for five. Its 14 pixels are not below 10, but
    // they are below 20.
    EXPECT_EQ(costWhereCoarseBelow(10), full);
    // Five sides instead of eight, for the model and its shadow.
    EXPECT_EQ(costWhereCoarseBelow(20), full - (28 - 16) - (20 - 16));
    EXPECT_EQ(costWhereCoarseBelow(0), full);
}

TEST_F(Drawing, EveryShadowIsCastCoarseWhereTheQualitySaysSo)
{
    // Near enough that the model itself keeps all its sides.
    Put(R"("Model": {"mesh": {"shape": "Cylinder", "size": 0.9, "sides": 8}})");
    const auto costWithCoarseShadows = [&](bool coarse) {
        RenderSettings settings = Quality::Current();
        // Below the model's 14 pixels, so the model's own count stays and the difference is the
        // shadow's alone.
        settings.coarseBelowPixels = 10;
        settings.coarseShadows = coarse;
        Quality::SetCurrent(settings);
        run.GetEngine().Step(run.frameSeconds);
        return Renderer::LastFrame().triangles;
    };
    costWithCoarseShadows(false);
    const int full = costWithCoarseShadows(false);

    // The shadow has five sides instead of six; the model keeps its eight.
    EXPECT_EQ(costWithCoarseShadows(true), full - (20 - 16));
    EXPECT_EQ(costWithCoarseShadows(false), full);
}

TEST_F(Drawing, AShadowWorksOutEachCornerOfItsCasterOnlyOnce)
{
    const Model& cube = Put(R"("Model": {"mesh": "Cube"})").Require<Model>();
    const Camera& camera = Camera::Main();
    const Mat4 viewProjection = camera.Projection() * camera.View();
    DrawList list;
    // The list is filled without a renderer: Begin sets the view and the sun's direction, AddMesh
    // adds the cube, and the batches are read after Finish, the opaque one before the shadow's.
    list.Begin({camera.GetTransform().Position(), viewProjection, FrustumOf(viewProjection)},
               Normalized(Vec3(1, -1, 0)));
    list.AddMesh(cube.mesh, Mat4(1), Material{}, Color{}, true);
    list.Finish();

    // Each face of the cube needs corners of its own, for its normal, but its shadow needs only the eight.
    ASSERT_EQ(list.Batches().size(), 2);
    EXPECT_EQ(list.Batches()[0].pass, Pass::Opaque);
    EXPECT_EQ(list.Batches()[0].triangles->VertexCount(), 24);
    EXPECT_EQ(list.Batches()[1].pass, Pass::Shadow);
    EXPECT_EQ(list.Batches()[1].triangles->VertexCount(), 8);
}

TEST_F(Drawing, FacesThatFindTheirNormalsForEachPixelShareTheirCornersAndLookTheSame)
{
    run.Write("Mottled", R"({"shape": "Box", "size": 2, "mottle": 0.4, "color": "#3060C0"})");
    const auto cornersOf = [&](std::string_view mesh, bool perPixel) {
        const Camera& camera = Camera::Main();
        const Mat4 viewProjection = camera.Projection() * camera.View();
        DrawList list;
        list.Begin({camera.GetTransform().Position(), viewProjection, FrustumOf(viewProjection)},
                   Normalized(Vec3(1, -1, 0)), {.faceNormalsPerPixel = perPixel});
        list.AddMesh(LoadAsset<Mesh>(mesh), Mat4(1), Material{}, Color{}, true);
        list.Finish();
        EXPECT_EQ(list.Batches().at(0).triangles->Size(), 12);
        EXPECT_EQ(list.Batches().at(1).triangles->VertexCount(), 8);
        return list.Batches().at(0).triangles->VertexCount();
    };
    // A face's corners serve every face of the same colour that meets there; each face of another colour keeps its
    // own.
    EXPECT_EQ(cornersOf("Cube", false), 24);
    EXPECT_EQ(cornersOf("Cube", true), 8);
    EXPECT_EQ(cornersOf("Mottled", true), 24);

    // Turned so that three faces show, one of them mirrored and tinted, in the sun and in the shadow of a wall.
    const Quat turn = glm::quat(glm::radians(Vec3(35, 40, 0)));
    Put(R"("Model": {"mesh": "Mottled"})", {-4, 1.5f, 0}).GetTransform().SetRotation(turn);
    Object& mirrored = Put(R"("Model": {"mesh": "Cube", "material": {"color": "#E0A040"}})", {3, 1.5f, 3});
    mirrored.GetTransform().SetRotation(turn);
    mirrored.GetTransform().SetLocalScale({-1, 1, 1.5f});
    // The wall is 12 high and the sun comes at 45 degrees, so at the cube behind it the shade
    // still reaches above 9 and covers the cube whole.
    Put(R"("StaticModel": {"mesh": {"shape": "Box", "size": [0.5, 12, 4]}})", {0.25f, 6, -3});
    Put(R"("Model": {"mesh": "Cube"})", {3, 2, -3}).GetTransform().SetRotation(turn);
    const auto shoot = [&](bool perPixel) {
        RenderSettings settings = Quality::Current();
        settings.faceNormalsPerPixel = perPixel;
        Quality::SetCurrent(settings);
        Shoot();
        Shoot();
        std::vector<Vec3> pixels;
        for (int y = 0; y < shot->h; ++y)
            for (int x = 0; x < shot->w; ++x)
                pixels.push_back(Pixel({x, y}));
        return pixels;
    };
    const std::vector<Vec3> perCorner = shoot(false);
    const std::vector<Vec3> perPixel = shoot(true);
    int differing = 0;
    for (std::size_t i = 0; i < perCorner.size(); ++i)
        differing += glm::distance(perCorner[i], perPixel[i]) > 6;
    EXPECT_EQ(differing, 0);
}

TEST_F(Drawing, SceneryCutFineCostsOnlyTheFacesThatTurnTowardsTheEye)
{
    const auto cost = [&] {
        // The first frame after a merge also draws blanks.
        Shoot();
        Shoot();
        return Renderer::LastFrame().triangles;
    };
    // The ground in one chunk, and the sky.
    EXPECT_EQ(cost(), 12 + 1);

    RenderSettings settings = Quality::Current();
    settings.cutSceneryFine = true;
    Quality::SetCurrent(settings);
    // Scenery of nothing, which merges all again.
    Put(R"("StaticModel": {"mesh": {}})");
    // The top of the ground and the sky: the ground's sides and bottom turn their backs on the camera above.
    EXPECT_EQ(cost(), 2 + 1);
    // The middle and a corner of the picture show that leaving out faces has torn no hole into the
    // ground there.
    EXPECT_THAT(Pixel({100, 100}), Is(Sunlit));
    EXPECT_THAT(Pixel({1, 1}), Is(Sunlit));
}

TEST_F(Drawing, SceneryCutFineKeepsAChunkThatTurnsAnyOfItsFacesTowardsTheEye)
{
    RenderSettings settings = Quality::Current();
    settings.cutSceneryFine = true;
    Quality::SetCurrent(settings);
    // A roof above the eye, whose shadow falls beside the ground. The ground's top faces the eye and the roof's top
    // turns its back to it, and the two share a chunk; so do their bottoms, where it is the other way round.
    Put(R"("StaticModel": {"mesh": {"shape": "Box", "size": [2, 1, 2]}})", {0, 25, 0});
    // The eye stands within the outline of both boxes, so their sides face away and are left out.
    // Choosing face by face would draw just two triangles for the ground's top and two for the
    // roof's bottom.
    Shoot();
    Shoot();
    // The tops, the bottoms and the sky.
    EXPECT_EQ(Renderer::LastFrame().triangles, 4 + 4 + 1);
    EXPECT_THAT(Pixel({100, 100}), Is(Sunlit));
    EXPECT_THAT(Pixel({1, 1}), Is(Sunlit));
}

TEST_F(Drawing, AStillViewStartsFromAKeptBackdropThatShowsAllThatDrawingItWouldWhateverChanges)
{
    // Looking over a wall towards the horizon, at a cube that it partly hides and whose shadow falls on the ground.
    Camera::Main().GetTransform().SetPose({0, 10, -20}, FromEuler({20, 0, 0}));
    Put(R"("StaticModel": {"mesh": {"shape": "Box", "size": [6, 4, 0.5]}})", {0, 2, 0});
    Put(R"("Model": {"mesh": "Cube"})", {3.5f, 1, 2});
    Atmosphere& air = Zorva::Require(Stage::FindFirst<Sky>(), "The sky").atmosphere;

    struct Picture
    {
        std::vector<Vec3> pixels;
        int triangles = 0;
    };
    const auto picture = [&](bool keep) {
        // Replaces the settings as a whole, so the two pictures differ in nothing but the kept
        // backdrop.
        Quality::SetCurrent({.multisampling = 1, .shadowMapSize = 256, .keepStillBackdrop = keep});
        // The first four frames of a still view draw all, the fourth also keeps what stands still, and the fifth
        // starts from it.
        for (int frame = 0; frame < 5; ++frame)
            Shoot();
        Picture shown{.triangles = Renderer::LastFrame().triangles};
        for (int y = 0; y < shot->h; ++y)
            for (int x = 0; x < shot->w; ++x)
                shown.pixels.push_back(Pixel({x, y}));
        return shown;
    };
    // The changes add up: each is made once, before both of its pictures, and stays in place for
    // those that follow.
    const std::initializer_list<std::pair<std::string_view, std::function<void()>>> changes{
        {"nothing", [] {}},
        {"the camera turns", [] { Camera::Main().GetTransform().SetRotation(FromEuler({22, 3, 0})); }},
        {"the sky's light", [&] { air.skyLight = {0.3f, 0.4f, 0.5f}; }},
        {"the fog", [&] { air.fogStart = 5; }},
        {"the sun", [&] { air.sunRotation = FromEuler({40, 60, 0}); }},
        {"the scenery", [&] { Put(R"("StaticModel": {"mesh": "Cube"})", {-2, 5, 0}); }},
        {"the window's size but not its shape", [] { Screen::Current().Resize({120, 120}); }},
    };
    for (const auto& [change, make] : changes)
    {
        make();
        const Picture kept = picture(true);
        const Picture drawn = picture(false);
        ASSERT_EQ(kept.pixels.size(), drawn.pixels.size()) << change;
        int differing = 0;
        for (std::size_t i = 0; i < kept.pixels.size(); ++i)
            differing += kept.pixels[i] != drawn.pixels[i];
        // Compared exactly, without the usual tolerance. As for the cost, the ground and the sky
        // alone take 13 triangles against the one that replaces them, so the margin of 10 holds
        // even without the wall.
        EXPECT_EQ(differing, 0) << change;
        // Neither the scenery nor the sky was drawn again, but one triangle over the frame.
        EXPECT_LT(kept.triangles, drawn.triangles - 10) << change;
    }
}

TEST_F(Drawing, AViewThatStandsStillForLessThanFourFramesAtATimeKeepsNoBackdrop)
{
    Quality::SetCurrent({.multisampling = 1, .shadowMapSize = 256, .keepStillBackdrop = true});
    const auto triangles = [&](float pitch) {
        Camera::Main().GetTransform().SetRotation(FromEuler({pitch, 0, 0}));
        run.GetEngine().Step(run.frameSeconds);
        return Renderer::LastFrame().triangles;
    };
    // The ground and the sky, from a view just turned to; the first frame after a merge also draws blanks.
    triangles(80);
    const int all = triangles(80);
    // The pitch changes after three frames, 88 three times and then 89 three times. The loop ends
    // with three frames at 89, so the next call is the fourth still one, which draws all and also
    // keeps the backdrop.
    for (int frame = 0; frame < 12; ++frame)
        EXPECT_EQ(triangles(frame / 3 % 2 == 0 ? 88.0f : 89.0f), all) << frame;
    // Once it has stood still for three frames, the view keeps its ground and sky, and draws them in one triangle from
    // then on.
    EXPECT_GT(triangles(89), all);
    EXPECT_EQ(triangles(89), all - 12);
}

TEST_F(Drawing, ASteadyFrameAllocatesNothing)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The counter would also see the graphics driver's own allocations";
#endif
    Object& all = Put(R"("Model": {"mesh": "Cube"}, "Trail": {}, "Line": {"points": [0, 5]},
        "Particles": {"bursts": [{"mesh": "Cube", "lifeTime": 9}]})");
    // Some 13 pixels across, so that below 20 it is drawn with a coarse mesh of its own, which the cube lacks.
    Put(R"("Model": {"mesh": {"shape": "Cylinder", "size": 0.9, "sides": 8}})", {-5, 0, -5});
    // A mesh is baked coarse when it first looks small enough. The particles' cubes would only after a while, which
    // one as small as this lets them find done.
    Put(R"("Model": {"mesh": "Cube"})", {5, 0, -5}).GetTransform().SetLocalScale(Vec3(0.3f));
    // Steps the engine directly, without the file and picture of a screenshot. The camera stands
    // still while the models move, so a backdrop can be kept throughout.
    const auto draw = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame)
        {
            all.GetTransform().SetPosition({frame * 0.1f, 3, 0});
            run.GetEngine().Step(run.frameSeconds);
        }
    };
    for (const bool backdropKept : {false, true})
        for (const float coarseBelowPixels : {0.0f, 20.0f})
            for (const bool facesLitPerPixel : {false, true})
            {
                RenderSettings settings = Quality::Current();
                settings.coarseBelowPixels = coarseBelowPixels;
                settings.faceNormalsPerPixel = facesLitPerPixel;
                settings.multisampling = backdropKept ? 1 : 4;
                settings.keepStillBackdrop = backdropKept;
                Quality::SetCurrent(settings);
                // What is made once for these settings has to be made within these five frames; a
                // still view first starts from its backdrop in the fifth.
                draw(5);
                const Testing::AllocationCounter allocations;
                draw(30);
                EXPECT_EQ(allocations.Count(), 0u) << "coarse below " << coarseBelowPixels << ", faces lit per pixel "
                                                   << facesLitPerPixel << ", backdrop kept " << backdropKept;
            }
}

} // namespace
} // namespace Kelvo
