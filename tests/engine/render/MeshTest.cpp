/*
 * Checks the triangles that JSON mesh descriptions bake into. Bake spawns an object with a Model
 * from the mesh text and returns its triangles, so loading and baking are tested together.
 * Volumes, bounds, colours and shared corners are compared with values worked out by hand, and
 * meshes that cannot be baked have to throw.
 */
#include "engine/render/Model.h"
#include "engine/render/TriangleBuffer.h"
#include "support/Matchers.h"
#include "support/TestRun.h"

#include <fmt/format.h>

#include <numbers>

namespace Kelvo {
namespace {

using Testing::IsWithin;

struct Meshes : testing::Test
{
    Meshes() { run.Start(); }

    Triangles Bake(std::string_view mesh)
    {
        return run.Spawn(fmt::format(R"({{"components": {{"Model": {{"mesh": {}}}}}}})", mesh))
            .Require<Model>()
            .mesh->Bake();
    }

    Testing::TestRun run;
};

/// Right only for a closed surface whose faces all look outwards.
float Volume(const Triangles& triangles)
{
    // The sum adds signed tetrahedra from this point to the triangles. For a closed surface the
    // choice of point makes no difference. It lies off the origin so that a missing face whose
    // plane runs through the origin still changes the result.
    const Vec3 elsewhere{1, 2, 3};
    float volume = 0;
    for (const auto& [a, b, c] : triangles)
        volume += glm::dot(a.position - elsewhere, glm::cross(b.position - a.position, c.position - a.position)) / 6;
    return volume;
}

TEST_F(Meshes, EveryShapeIsClosedAndFacesOutwards)
{
    constexpr float pi = std::numbers::pi_v<float>;
    // With bevel 0.2, 12 edges lose a prism of area 0.2 * 0.2 / 2 = 0.02 and length 2 - 0.4 = 1.6,
    // and 8 corners lose five sixths of a 0.2 cube. The torus sweeps a stretched hexagon of area
    // 2.598 / 16 round a radius of 0.375. The two prism outlines wind in opposite directions, and
    // both have to end up facing outwards.
    const std::pair<const char*, float> cases[] = {
        {R"("shape": "Box", "size": [1, 2, 3])", 6},
        {R"("shape": "Box", "size": [-1, 2, 3])", 6},
        {R"("shape": "Box", "size": 2, "bevel": 0.2)", 8 - 12 * 0.02f * 1.6f - 8 * 0.008f * 5 / 6},
        {R"("shape": "Box", "taper": [1, 0], "lean": [2, 0])", 0.5f},
        {R"("shape": "Cylinder")", pi / 4},
        {R"("shape": "Cone")", pi / 12},
        {R"("shape": "Ball")", pi / 6},
        {R"("shape": "Ball", "rough": 0.001)", pi / 6},
        {R"("shape": "Dome")", pi / 6},
        {R"("shape": "Ring", "hole": 0.5)", pi * 3 / 16},
        {R"("shape": "Torus", "hole": 0.5)", 2 * pi * 0.375f * 2.598f / 16},
        {R"("shape": "Prism", "outline": [[0, 0], [0, 1], [2, 0]])", 1},
        {R"("shape": "Prism", "outline": [[0, 0], [2, 0], [0, 1]], "mirror": "Y")", 2},
    };
    // A circle of 64 sides has about 0.16% too little area, well within the 1% allowed.
    for (const auto& [fields, volume] : cases)
        EXPECT_NEAR(Volume(Bake(fmt::format(R"({{"sides": 64, {}}})", fields))), volume, volume / 100) << fields;
}

TEST_F(Meshes, CopiesArePlacedInTheParentsSpaceAndInheritItsColour)
{
    run.Write("Cube", R"({"shape": "Box"})");
    const Triangles triangles = Bake(R"({"color": "#FF0000", "position": [0, 10, 0], "size": 2, "shapes": [
        {"mesh": "Cube", "position": [0, 0, 3], "repeat": {"count": 2, "turn": [0, 90, 0], "step": [0, 1, 0]},
         "mirror": "X"}]})");

    EXPECT_EQ(triangles.size(), 4u * 12);
    // In the parent's space one copy sits at z 3, the next is turned to x 3 and raised by 1, and
    // both are mirrored: x -3.5 to 3.5, y -0.5 to 1.5, z -0.5 to 3.5. Doubling that and lifting it
    // by 10 gives these bounds.
    EXPECT_THAT(BoundsOf(triangles).center, IsWithin(1e-4f, Vec3(0, 11, 3)));
    EXPECT_THAT(BoundsOf(triangles).halfSize, IsWithin(1e-4f, Vec3(7, 2, 4)));
    EXPECT_EQ(Vec4(triangles.back()[0].color), Vec4(255, 0, 0, 255));
}

TEST_F(Meshes, TheTrianglesOfAFaceShareCornersThatTheyHaveInCommonAndNoOthers)
{
    // Zero: any number.
    const std::pair<const char*, std::size_t> cases[] = {
        // Faces that meet at a corner keep their own normals there, and the halves of a bent quad theirs.
        {R"({"shape": "Box"})", 6 * 4},
        {R"({"shape": "Cylinder", "sides": 8})", 8 * 4 + 2 * 8},
        {R"({"shape": "Prism", "outline": [[0, 0], [0, 1], [2, 0]], "mirror": "Y"})", 2 * (3 * 4 + 2 * 3)},
        {R"({"shape": "Ball", "rough": 0.1, "shapes": [{"shape": "Torus", "position": [0, 3, 0]}]})", 0},
    };
    // Both are reused from case to case, so ShareCorners has to replace what they held.
    std::vector<Vertex> corners;
    std::vector<GLuint> cornerOfIndex;
    for (const auto& [mesh, distinct] : cases)
    {
        const Triangles triangles = Bake(mesh);
        ShareCorners(triangles, corners, cornerOfIndex);
        ASSERT_EQ(cornerOfIndex.size(), 3 * triangles.size()) << mesh;
        for (std::size_t i = 0; i < cornerOfIndex.size(); ++i)
            ASSERT_EQ(corners.at(cornerOfIndex[i]), triangles[i / 3][i % 3]) << mesh << " at " << i;
        if (distinct > 0)
        {
            EXPECT_EQ(corners.size(), distinct) << mesh;
        }
    }
}

TEST_F(Meshes, OneThatCouldNotBeBakedIsAContentError)
{
    // Nested counts multiply: 2000000000 times 1000 copies is more than 32 bits can hold.
    run.Write("Many", R"({"shape": "Box", "repeat": {"count": 1000}})");
    for (const char* mesh : {"null", R"({"sides": 2})", R"({"sides": 100000})", R"({"shape": "Prism"})",
                             R"({"repeat": {"count": -1}})", R"({"mesh": "Many", "repeat": {"count": 2000000000}})"})
        EXPECT_THROW(Bake(mesh), Zorva::ContentError) << mesh;
}

} // namespace
} // namespace Kelvo
