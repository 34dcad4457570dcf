/*
 * Cuts each shape into flat faces at unit size and hands them to a visitor one at a time. Round
 * shapes become a stack of hoops that `Lathe` joins band by band, while boxes and prisms are put
 * together corner by corner. All keep one winding: the cross product of a face's first two edges
 * points out of the shape. Where a hoop has shrunk to a point, the visitor also gets faces without
 * area.
 */
#include "engine/render/Shapes.h"

#include <numbers>

namespace Kelvo {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr int TorusTubeSides = 6;

using Face = std::vector<Vec3>;

/// One circle of a round shape.
struct Hoop
{
    float radius;
    float height;
    /// In sides. Where neighbours differ the band between them is a zigzag of triangles.
    float twist = 0;
};

// The first corner stays first, because a fan from it has to cover the face, and a dented outline
// may not be covered from another corner. Corners 0 1 2 3 become 0 3 2 1.
void VisitReversed(Face face, const FaceVisitor& visit)
{
    std::reverse(face.begin() + 1, face.end());
    visit(face);
}

/// For a face of a convex shape around the origin, whose corners may run either way.
void VisitOutward(const Face& face, const FaceVisitor& visit)
{
    if (glm::dot(glm::cross(face[1] - face[0], face[2] - face[0]), face[0]) > 0)
        visit(face);
    else
        VisitReversed(face, visit);
}

void Box(const Mesh& part, const FaceVisitor& visit)
{
    // Dividing by the size makes the bevel equally wide once the box is stretched: 0.1 on a size
    // of (2, 1, 1) gives insets of 0.05, 0.1 and 0.1. The cap of 0.49 leaves a sliver of each
    // face.
    const Vec3 inset = glm::clamp(part.bevel / glm::max(glm::abs(part.size), Negligible), 0.0f, 0.49f);
    // Where the face across `axis` ends at the corner that `signs` point to.
    const auto corner = [&](const Vec3& signs, int axis) {
        Vec3 point = signs * (0.5f - inset);
        point[axis] = signs[axis] / 2;
        return point;
    };

    for (int x = 0; x < 3; ++x)
    {
        const int y = (x + 1) % 3;
        const int z = (x + 2) % 3;
        const auto at = [&](float a, float b, float c, int axis) {
            Vec3 signs;
            signs[x] = a;
            signs[y] = b;
            signs[z] = c;
            return corner(signs, axis);
        };
        for (const float a : {-1.0f, 1.0f})
        {
            VisitOutward({at(a, -1, -1, x), at(a, 1, -1, x), at(a, 1, 1, x), at(a, -1, 1, x)}, visit);
            if (part.bevel <= 0)
                continue;
            // Each axis is paired only with the next one round, so the three rounds of `x` meet
            // each of the 12 edges once. The 8 corners are cut in the first round alone, or they
            // would come three times.
            for (const float b : {-1.0f, 1.0f})
            {
                VisitOutward({at(a, b, -1, x), at(a, b, 1, x), at(a, b, 1, y), at(a, b, -1, y)}, visit);
                if (x == 0)
                    for (const float c : {-1.0f, 1.0f})
                        VisitOutward({at(a, b, c, x), at(a, b, c, y), at(a, b, c, z)}, visit);
            }
        }
    }
}

Vec3 PointOn(const Hoop& hoop, int side, int sides)
{
    // Without a twist, the half step puts the middle of a flat side on +z, so four sides stand
    // square to the axes. `side % sides` makes the last corner exactly the first, which leaves no
    // gap from rounding.
    const float angle = 2 * Pi * (static_cast<float>(side % sides) + 0.5f + hoop.twist) / static_cast<float>(sides);
    return {std::sin(angle) * hoop.radius, hoop.height, std::cos(angle) * hoop.radius};
}

/// Joins the hoops, which run upwards on the outside.
void Lathe(const std::vector<Hoop>& hoops, int sides, const FaceVisitor& visit)
{
    for (std::size_t band = 0; band + 1 < hoops.size(); ++band)
        for (int side = 0; side < sides; ++side)
        {
            const Vec3 a = PointOn(hoops[band], side, sides);
            const Vec3 b = PointOn(hoops[band], side + 1, sides);
            const Vec3 c = PointOn(hoops[band + 1], side + 1, sides);
            const Vec3 d = PointOn(hoops[band + 1], side, sides);
            if (hoops[band].twist == hoops[band + 1].twist)
            {
                visit(Face{a, b, c, d});
                continue;
            }
            // With half a side of twist, `d` stands over the middle of the edge from `a` to `b`,
            // and the four corners no longer share a plane.
            visit(Face{a, b, d});
            visit(Face{b, c, d});
        }
}

void ClosedLathe(const std::vector<Hoop>& hoops, const Mesh& part, const FaceVisitor& visit)
{
    Lathe(hoops, part.sides, visit);
    if (part.open)
        return;

    const auto disc = [&](const Hoop& hoop) {
        Face face;
        for (int side = 0; side < part.sides; ++side)
            face.push_back(PointOn(hoop, side, part.sides));
        return face;
    };
    VisitReversed(disc(hoops.front()), visit);
    visit(disc(hoops.back()));
}

/// `steps` bands along an arc; `hoopAt` gets the share of the way.
std::vector<Hoop> Arc(int steps, const std::function<Hoop(float)>& hoopAt)
{
    std::vector<Hoop> hoops;
    for (int step = 0; step <= steps; ++step)
        hoops.push_back(hoopAt(static_cast<float>(step) / static_cast<float>(steps)));
    return hoops;
}

std::vector<Hoop> BallHoops(int sides)
{
    // Eight sides give 4 bands, with hoops at heights of about -0.5, -0.35, 0, 0.35 and 0.5, each
    // turned half a side further than the one below.
    const int bands = (sides + 1) / 2;
    std::vector<Hoop> hoops = Arc(bands, [&](float t) {
        return Hoop{std::sin(t * Pi) / 2, -std::cos(t * Pi) / 2, t * static_cast<float>(bands) / 2};
    });
    // The sine of a rounded pi is not quite 0, and the tip must be one point.
    hoops.back().radius = 0;
    return hoops;
}

std::vector<Hoop> DomeHoops(int sides)
{
    std::vector<Hoop> hoops = Arc(std::max(2, sides / 4 + 1),
                                  [](float t) { return Hoop{std::cos(t * Pi / 2) / 2, std::sin(t * Pi / 2) - 0.5f}; });
    hoops.back().radius = 0;
    return hoops;
}

std::vector<Hoop> TorusHoops(float hole)
{
    // A hole of 0.5 gives a tube radius of 0.125 around a circle of 0.375, so the shape reaches
    // from 0.25 to 0.5.
    const float tube = (1 - hole) / 4;
    return Arc(TorusTubeSides,
               [&](float t) { return Hoop{0.5f - tube + std::sin(t * 2 * Pi) * tube, -std::cos(t * 2 * Pi) / 2}; });
}

void Prism(std::vector<Vec2> outline, const FaceVisitor& visit)
{
    const auto next = [&](std::size_t i) { return outline[(i + 1) % outline.size()]; };
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += outline[i].x * next(i).y - outline[i].y * next(i).x;
    // `area` is twice the signed area. The square (0,0) (0,1) (1,1) (1,0) gives -2 and becomes
    // (0,0) (1,0) (1,1) (0,1). `next` holds the outline by reference, so it follows the new order.
    if (area < 0)
        std::reverse(outline.begin() + 1, outline.end());

    Face front;
    Face back;
    for (std::size_t i = 0; i < outline.size(); ++i)
    {
        front.emplace_back(outline[i], 0.5f);
        back.emplace_back(outline[i], -0.5f);
        visit(Face{back[i], {next(i), -0.5f}, {next(i), 0.5f}, front[i]});
    }
    visit(front);
    VisitReversed(back, visit);
}

} // namespace

void ForEachFace(const Mesh& part, const FaceVisitor& visit)
{
    const float inner = part.hole / 2;
    switch (part.shape)
    {
    case Shape::Group:
        return;
    case Shape::Box:
        return Box(part, visit);
    case Shape::Cylinder:
        return ClosedLathe({{0.5f, -0.5f}, {0.5f, 0.5f}}, part, visit);
    case Shape::Cone:
        return ClosedLathe({{0.5f, -0.5f}, {0, 0.5f}}, part, visit);
    case Shape::Ball:
        return Lathe(BallHoops(part.sides), part.sides, visit);
    case Shape::Dome:
        return ClosedLathe(DomeHoops(part.sides), part, visit);
    case Shape::Ring:
        // Runs out along the bottom, up, in along the top and down the hole. Repeating the first
        // hoop closes the profile, so it needs no lids.
        return Lathe({{inner, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {inner, 0.5f}, {inner, -0.5f}}, part.sides, visit);
    case Shape::Torus:
        return Lathe(TorusHoops(part.hole), part.sides, visit);
    case Shape::Prism:
        return Prism(part.outline, visit);
    }
}

} // namespace Kelvo
