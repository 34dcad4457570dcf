/*
 * Lays out a bar's milestones and turns the authored references of `BarPointsSerialized` into the
 * entities that the component works with. `Init` takes the fill amounts, places each living point
 * at its share of the parent's width and announces it inactive. From then on the count of active
 * points decides when their states change.
 */
#include "ui/BarComps.h"

#include "bridge/BoundComps.h"
#include "core/Authoring.h"
#include "core/Extensions.h"
#include "ui/UIStateComps.h"

namespace Zorva::UI {
namespace {

/// Measured from the anchor rather than the parent's pivot, so that a second layout finds the same place.
void PlaceFromLeftEdge(Kelvo::UiRect& point, float distance)
{
    point.SetAnchors({0, point.AnchorMin().y}, {0, point.AnchorMax().y});
    point.GetTransform().SetLocalPosition({});
    point.SetAnchoredPosition({distance, point.AnchoredPosition().y});
}

} // namespace

void BarPointsComp::Init(std::vector<float> fillAmounts)
{
    // As many amounts as points is the limit: three points accept 0 to 3 amounts. The check comes
    // before anything is changed.
    CheckedIndex(fillAmounts.size(), points.size() + 1);
    pointsFillAmounts = std::move(fillAmounts);
    // Has to agree with the inactive states announced below, since the bar system touches the
    // points only when its count differs from this one.
    nActivePoints = 0;

    // A copy, because marking an entity may move this component.
    const BarPointsComp bar = *this;
    for (std::size_t i = 0; i < bar.pointsFillAmounts.size(); ++i)
    {
        if (!bar.points[i].IsAlive())
            continue;
        // An amount of 0.25 on a parent 400 wide puts the point 100 from the left edge.
        PlaceFromLeftEdge(Core::ZorRectTransform(EcsKelvo::GetGameObject(bar.points[i])),
                          bar.pointsFillAmounts[i] * bar.pointParent->LocalRect().size.x);
        AnnounceState(bar.points[i], UIStateComp::INACTIVE_STATE);
    }
}

BarPointsComp BarPointsSerialized::GetComponent()
{
    // The entities are not among the component's described fields, so they are filled in from the
    // references here.
    component.points = EcsKelvo::ZorToEntityArray(points);
    return component;
}

std::optional<std::string> BarPointsSerialized::CH_Validate() const
{
    if (!component.pointParent)
        return "pointParent must not be null";
    if (points.empty())
        return "points must not be empty";
    for (const auto& point : points)
        if (!point->Owner().Get<UIStateSerialized>())
            return "points must have UIStateComp component";
    return std::nullopt;
}

void BarPointsSerialized::OnContentLoaded()
{
    Core::RequireAuthored(points, "points");
}

} // namespace Zorva::UI
