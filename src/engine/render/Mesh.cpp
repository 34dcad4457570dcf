/*
 * Bakes a tree of shapes into coloured triangles, checks its limits on loading and derives cheaper
 * trees from it. Baking recurses: `AddTree` settles inherited colours and mirroring, `AddCopies`
 * places each repetition and descends into the children, and `AddShape` makes the faces.
 */
#include "engine/render/Mesh.h"

#include "engine/math/Noise.h"
#include "engine/render/Shapes.h"

#include <fmt/format.h>

namespace Kelvo {
namespace {

constexpr int MostSides = 64;
constexpr int MostShapes = 10'000;

/// Simplifying drops the shapes that are small and takes sides from those that are not large.
constexpr float SmallShape = 0.25f;
constexpr float LargeShape = 1;
constexpr int SimplifiedSides = 6;
/// Coarsening keeps every shape.
constexpr int CoarseSides = 5;

struct Paint
{
    Color bottom;
    Color top;
};

/// Applies `rough`, `taper` and `lean` to a point of the unit shape.
Vec3 Deform(const Mesh& part, Vec3 point, const Vec3& seed)
{
    // Runs from 0 at the bottom to 1 at the top. With a taper of [1, 0] and no lean, the corner
    // (0.5, 0.5, 0.5) moves to (0.5, 0.5, 0).
    const float height = point.y + 0.5f;
    const Vec2 across = Vec2(point.x, point.z) * glm::mix(Vec2(1), part.taper, height) + part.lean * height;
    point = {across.x, point.y, across.y};
    // The offset depends on the position and the shape's seed, not on the face, so faces that
    // share a corner stay joined.
    return part.rough == 0 ? point : point + Jitter(point + seed) * part.rough;
}

void AddShape(Triangles& triangles, const Mesh& part, const Mat4& matrix, const Paint& paint)
{
    // Taken from the shape's place in the mesh, so that copies elsewhere get other irregularities.
    const Vec3 seed = Jitter(matrix[3]);
    const bool mirrored = IsMirroring(matrix);
    ForEachFace(part, [&](std::span<const Vec3> face) {
        const float brightness = Jitter(face[0] + face[1] * 2.0f + face[2] * 4.0f + seed).x * part.mottle;
        const auto corner = [&](std::size_t i) {
            return Vertex(matrix * Vec4(Deform(part, face[i], seed), 1),
                          Brightened(Lerp(paint.bottom, paint.top, face[i].y + 0.5f), brightness));
        };
        // A fan around the first corner: four corners give (0, 1, 2) and (0, 2, 3). A mirroring
        // matrix would turn the faces inside out, so the last two corners swap places to keep the
        // winding.
        for (std::size_t i = 1; i + 1 < face.size(); ++i)
            AddFace(triangles, {corner(0), corner(mirrored ? i + 1 : i), corner(mirrored ? i : i + 1)}, part.glow);
    });
}

void AddTree(Triangles& triangles, const Mesh& part, const Mat4& parent, const Paint& parentPaint);

void AddCopies(Triangles& triangles, const Mesh& part, const Mat4& parent, const Paint& paint)
{
    for (int copy = 0; copy < part.repeat.count; ++copy)
    {
        const auto times = static_cast<float>(copy);
        // The repetition is applied after the part's own placement, so it turns about the parent's
        // origin. Copy 0 stays where the part is.
        const Mat4 matrix = parent *
                            PoseMatrix(part.repeat.step * times, FromEuler(part.repeat.turn * times), Vec3(1)) *
                            PoseMatrix(part.position, part.rotation, part.size);
        AddShape(triangles, part, matrix, paint);
        for (const Mesh& child : part.shapes)
            AddTree(triangles, child, matrix, paint);
        if (part.mesh)
            AddTree(triangles, *part.mesh, matrix, paint);
    }
}

void AddTree(Triangles& triangles, const Mesh& part, const Mat4& parent, const Paint& parentPaint)
{
    // A part that sets only `color` gets it at the top too, which ends a gradient inherited from
    // its parent.
    const Paint paint{part.color.value_or(parentPaint.bottom),
                      part.topColor.value_or(part.color.value_or(parentPaint.top))};
    AddCopies(triangles, part, parent, paint);
    if (part.mirror == Mirror::None)
        return;

    // Negating one column of the parent's matrix flips that axis, so the image also reverses the
    // repetition's steps and turns.
    Mat4 mirrored = parent;
    mirrored[static_cast<int>(part.mirror) - static_cast<int>(Mirror::X)] *= -1;
    AddCopies(triangles, part, mirrored, paint);
}

/// `scale` is what the parents' sizes come to. Shapes smaller than `smallest` are dropped.
void Simplify(Mesh& part, float scale, int sides, float smallest)
{
    // Becomes the scale for the children: one of size 0.4 in a parent of size 0.5 comes to 0.2,
    // which is less than `SmallShape`. A dropped shape turns into a group, so its children keep
    // their places.
    const float extent = scale * std::max({std::abs(part.size.x), std::abs(part.size.y), std::abs(part.size.z)});
    part.bevel = 0;
    if (extent < LargeShape)
        part.sides = std::min(part.sides, sides);
    // A prism's size says nothing about its outline.
    if (extent < smallest && part.shape != Shape::Prism)
        part.shape = Shape::Group;

    // The referenced mesh is copied in as a child before the loop, so it is simplified without
    // touching the shared asset.
    if (part.mesh)
        part.shapes.push_back(*std::exchange(part.mesh, nullptr));
    for (Mesh& child : part.shapes)
        Simplify(child, extent, sides, smallest);
}

} // namespace

void Mesh::OnContentLoaded()
{
    if (sides < 3 || sides > MostSides)
        throw Zorva::ContentError(fmt::format("\"sides\" must lie between 3 and {}", MostSides));
    if (shape == Shape::Prism && (outline.size() < 3 || outline.size() > MostSides))
        throw Zorva::ContentError(fmt::format("\"outline\" must have between 3 and {} points", MostSides));
    if (repeat.count < 1)
        throw Zorva::ContentError("\"repeat\" needs a \"count\" of at least 1");

    // Relies on the children's counts being worked out already. Two plain children, repeated 4
    // times and mirrored, give (1 + 2) * 4 * 2 = 24. A double holds the product even where an int
    // would overflow before the check.
    double count = 1 + (mesh ? mesh->shapeCount : 0);
    for (const Mesh& child : shapes)
        count += child.shapeCount;
    count *= repeat.count * (mirror == Mirror::None ? 1.0 : 2.0);
    if (count > MostShapes)
        throw Zorva::ContentError(fmt::format("a mesh can have at most {} shapes", MostShapes));
    shapeCount = static_cast<int>(count);
}

Triangles Mesh::Bake() const
{
    Triangles triangles;
    AddTree(triangles, *this, Mat4(1), Paint{});
    return triangles;
}

Mesh Mesh::Simplified() const
{
    Mesh simple = *this;
    Simplify(simple, 1, SimplifiedSides, SmallShape);
    return simple;
}

Mesh Mesh::Coarsened() const
{
    Mesh coarse = *this;
    // No extent is less than 0, so no shape is dropped.
    Simplify(coarse, 1, CoarseSides, 0);
    return coarse;
}

} // namespace Kelvo
