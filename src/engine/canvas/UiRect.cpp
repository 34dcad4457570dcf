/*
 * Places a rectangle in its parent's by anchors, pivot, offset and size delta, and maps screen
 * points into it. `LayOut` works from the parent down, since a child's size and origin come from
 * the parent's rectangle. Every placement goes through `Place`, which records where it put the
 * transform, so that `AnchoredPosition` can tell a move made from outside.
 */
#include "engine/canvas/UiRect.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/VerticalLayout.h"
#include "engine/render/Camera.h"

namespace Kelvo {
namespace {

void LayOutChildren(const Transform& parent, Inactive inactive)
{
    for (const Transform* child : parent.Children())
    {
        if (inactive == Inactive::Skip && !child->Owner().IsActiveSelf())
            continue;
        // An object without a rectangle is passed through, so that rectangles further down are
        // still laid out.
        if (UiRect* rect = child->Owner().Get<UiRect>())
            rect->LayOut(inactive);
        else
            LayOutChildren(*child, inactive);
    }
}

} // namespace

Vec2 UiRect::AnchoredPosition() const
{
    const Vec2 position = GetTransform().LocalPosition();
    // While the transform is untouched, the stored offset holds even if the parent has changed.
    // Say the origin was 50 and the offset -10, so it sits at 40; if the origin moves to 100,
    // working back from 40 would wrongly give -60.
    return !placedAt || position == *placedAt ? anchoredPosition : position - Origin();
}

void UiRect::SetAnchoredPosition(Vec2 offset)
{
    Place(offset);
}

void UiRect::SetSizeDelta(Vec2 delta)
{
    sizeDelta = delta;
    // An enabled `VerticalLayout` on the same object replaces the height just set.
    LayOut();
}

void UiRect::SetAnchors(Vec2 min, Vec2 max)
{
    // Read before the anchors change, as for a moved transform it is worked out from the old
    // origin.
    const Vec2 offset = AnchoredPosition();
    anchorMin = min;
    anchorMax = max;
    Place(offset);
    LayOut();
}

Rect UiRect::LocalRect() const
{
    // Anchors 0 and 1 in a parent 200 wide with a delta of -20 give 180, from -90 to 90 around a
    // central pivot. Equal anchors span nothing, so the parent need not be asked.
    const Vec2 span = anchorMin == anchorMax ? Vec2(0) : ParentRect().size * (anchorMax - anchorMin);
    const Vec2 size = glm::max(span + sizeDelta, 0.0f);
    return {-pivot * size, size};
}

std::array<Vec3, 4> UiRect::WorldCorners() const
{
    const Rect rect = LocalRect();
    const auto corner = [&](float x, float y) {
        return GetTransform().ToWorld(Vec3(rect.min + rect.size * Vec2(x, y), 0));
    };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

std::optional<Vec3> UiRect::ScreenToWorld(Vec2 screenPoint, const Camera* camera) const
{
    const Plane plane = Plane::Through(GetTransform().Position(), GetTransform().Forward());
    if (camera)
    {
        const Ray ray = camera->RayThrough(screenPoint);
        const std::optional<float> distance = plane.Intersect(ray);
        return distance ? std::optional(ray.At(*distance)) : std::nullopt;
    }

    // An overlay has no eye, so nothing is behind it.
    if (std::abs(plane.normal.z) < Negligible)
        return std::nullopt;
    // Keeps the pixel's x and y and solves for the z at which the plane is met; a plane seen
    // edge-on has none and was ruled out above.
    return Vec3(screenPoint, -plane.DistanceTo(Vec3(screenPoint, 0)) / plane.normal.z);
}

std::optional<Vec2> UiRect::ScreenToLocal(Vec2 screenPoint, const Camera* camera) const
{
    const std::optional<Vec3> point = ScreenToWorld(screenPoint, camera);
    return point ? std::optional<Vec2>(GetTransform().ToLocal(*point)) : std::nullopt;
}

bool UiRect::Contains(Vec2 screenPoint, const Camera* camera) const
{
    // Scaled to nothing, it would find every point at its pivot.
    const Vec3 scale = glm::abs(GetTransform().Scale());
    if (std::min(scale.x, scale.y) < Negligible * Negligible)
        return false;

    const std::optional<Vec2> point = ScreenToLocal(screenPoint, camera);
    return point && LocalRect().Contains(*point);
}

Vec2 UiRect::ScreenCenter() const
{
    const Rect rect = LocalRect();
    const Vec3 center = GetTransform().ToWorld(Vec3(rect.min + rect.size / 2.0f, 0));
    const Canvas* canvas = Owner().GetInParents<Canvas>();
    return canvas ? canvas->ToScreen(center) : Vec2(center);
}

void UiRect::LayOut(Inactive inactive)
{
    // Stacking comes first because it sets this rectangle's height, which the children are then
    // placed against.
    if (VerticalLayout* layout = Owner().Get<VerticalLayout>(); layout && layout->IsEnabled())
        layout->Stack(*this);
    Place(AnchoredPosition());
    LayOutChildren(GetTransform(), inactive);
}

void UiRect::OnContentLoaded()
{
    if (anchor)
        anchorMin = anchorMax = *std::exchange(anchor, std::nullopt);
    if (anchorMin.x > anchorMax.x || anchorMin.y > anchorMax.y)
        throw Zorva::ContentError("\"anchorMin\" must not exceed \"anchorMax\"");
    // A position given on the transform counts as a further offset from the anchors: 10 there and
    // 5 here make 15.
    anchoredPosition += Vec2(GetTransform().LocalPosition());
}

Rect UiRect::ParentRect() const
{
    const UiRect* parent = Owner().Parent() ? Owner().Parent()->Get<UiRect>() : nullptr;
    return parent ? parent->LocalRect() : Rect{};
}

Vec2 UiRect::Origin() const
{
    const Rect parent = ParentRect();
    // The pivot picks the point between the anchors: in a parent from -100 to 100 with anchors 0
    // and 1, pivot 0 gives -100 and pivot 0.5 gives 0.
    return parent.min + parent.size * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void UiRect::Place(Vec2 offset)
{
    anchoredPosition = offset;
    placedAt = Origin() + offset;

    Transform& transform = GetTransform();
    // Depth is left as it was, and a transform already in place is not written to.
    if (*placedAt != Vec2(transform.LocalPosition()))
        transform.SetLocalPosition(Vec3(*placedAt, transform.LocalPosition().z));
}

} // namespace Kelvo
