#pragma once

#include "engine/content/Template.h"
#include "engine/render/Triangles.h"

#include <optional>

namespace Kelvo {

/// All but a prism fill the cube from -0.5 to 0.5, so `size` is their whole extent and `position` their middle.
/// Round ones stand on the y axis, with a flat side towards +z.
enum class Shape
{
    /// Nothing of its own: it only places what it holds.
    Group,
    Box,
    Cylinder,
    /// Has no underside if `open`, like a cylinder or a dome.
    Cone,
    Ball,
    /// The upper half of a ball, stretched to fill the cube.
    Dome,
    /// A cylinder with a `hole`.
    Ring,
    Torus,
    /// The `outline` in x and y, from z = -0.5 to 0.5.
    Prism
};
BOOST_DESCRIBE_ENUM(Shape, Group, Box, Cylinder, Cone, Ball, Dome, Ring, Torus, Prism)

enum class Mirror
{
    None,
    X,
    Y,
    Z
};
BOOST_DESCRIBE_ENUM(Mirror, None, X, Y, Z)

/// Copy n is turned n times by `turn` about the parent's origin, for a ring, and moved n times by `step`, for a row.
struct Repetition
{
    int count = 1;
    Vec3 step;
    Vec3 turn;
};
BOOST_DESCRIBE_STRUCT(Repetition, (), (count, step, turn))

/// A tree of simple coloured shapes:
///
///     {"color": "#8A5A33", "shapes": [
///       {"shape": "Box", "size": [2, 0.1, 1], "position": [0, 1, 0], "bevel": 0.03},
///       {"shape": "Cylinder", "size": [0.1, 1, 0.1], "position": [0.9, 0.5, 0], "sides": 6, "mirror": "X"},
///       {"mesh": "meshes/Cup", "position": [-0.5, 1.05, 0], "repeat": {"count": 3, "step": [0.5, 0, 0]}}]}
struct Mesh
{
    void OnContentLoaded();

    /// Turns the tree into flat-shaded triangles. Nothing does so in a run without a window.
    Triangles Bake() const;
    /// A much cheaper mesh with nearly the same outline, for a shadow: no bevels, few sides and no small shapes.
    Mesh Simplified() const;
    /// Much the same from afar: no bevels and few sides, but every shape.
    Mesh Coarsened() const;

    Shape shape = Shape::Group;
    Vec3 position;
    Quat rotation;
    /// Also scales `shapes` and `mesh`.
    Vec3 size{1};

    /// Left out, it is the parent's, and so is `topColor`. The root's is white.
    std::optional<Color> color;
    /// The colour blends into this one towards the shape's top.
    std::optional<Color> topColor;
    /// Each face is brighter or darker by up to this share.
    float mottle = 0;
    /// At 1 the shape shines in its own colour, whatever the light.
    float glow = 0;

    /// The top's width and depth as shares of the bottom's: [1, 0] makes a roof of a box.
    Vec2 taper{1};
    /// Shifts the top along x and z, in shares of the size.
    Vec2 lean;
    /// Moves each corner at random by up to this share of the size, for rocks and foliage.
    float rough = 0;
    /// Cuts a box's edges back by this length.
    float bevel = 0;
    int sides = 8;
    /// A ring's or torus's inner diameter as a share of its outer one.
    float hole = 0.7f;
    /// Leaves out the flat ends of a round shape, where nobody would see them.
    bool open = false;
    /// Either way round. Every point must be in sight of the first.
    std::vector<Vec2> outline;

    std::vector<Mesh> shapes;
    Asset<Mesh> mesh;

    Repetition repeat;
    /// Adds a mirror image of all the copies, across the parent's origin.
    Mirror mirror = Mirror::None;

    /// How many shapes the tree makes, counting every copy.
    int shapeCount = 1;
};
BOOST_DESCRIBE_STRUCT(Mesh, (),
                      (shape, position, rotation, size, color, topColor, mottle, glow, taper, lean, rough, bevel, sides,
                       hole, open, outline, shapes, mesh, repeat, mirror))

} // namespace Kelvo
