#pragma once

#include "bridge/SerializedComponent.h"
#include "engine/canvas/UiRect.h"

namespace Zorva::UI {

/// Glides towards its target, and shows that in the `ImageComp` of its entity.
struct BarComp : Ecs::IComponent
{
    void SetImmediate(float fillAmount) { currentFillAmount = targetFillAmount = fillAmount; }

    /// Per second.
    float fillSpeed = 0;
    float currentFillAmount = 0;
    float targetFillAmount = 0;
};
BOOST_DESCRIBE_STRUCT(BarComp, (), (fillSpeed, currentFillAmount, targetFillAmount))

class BarSerialized : public EcsKelvo::SerializedComponent<BarComp>
{
public:
    static constexpr float DefaultFillSpeed = 2;

    BarSerialized() { component.fillSpeed = DefaultFillSpeed; }
};
BOOST_DESCRIBE_STRUCT(BarSerialized, (EcsKelvo::SerializedComponent<BarComp>), ())

/// Milestones along a bar. Each is active once the fill has reached it, and needs a `UIStateComp`.
struct BarPointsComp : Ecs::IComponent
{
    /// Lays the points out at these rising amounts, and turns them off until the next update.
    void Init(std::vector<float> fillAmounts);

    std::vector<Ecs::Entity> points;
    int nActivePoints = 0;
    std::vector<float> pointsFillAmounts;
    /// The points are spread over its width.
    Kelvo::Ref<Kelvo::UiRect> pointParent;
};
BOOST_DESCRIBE_STRUCT(BarPointsComp, (), (nActivePoints, pointsFillAmounts, pointParent))

class BarPointsSerialized : public EcsKelvo::SerializedComponent<BarPointsComp>
{
public:
    BarPointsComp GetComponent() override;
    std::optional<std::string> CH_Validate() const;

    /// They must be bound with this object or before it.
    std::vector<Kelvo::Ref<EcsKelvo::GameObjectEntity>> points;

private:
    void OnContentLoaded() override;
};
BOOST_DESCRIBE_STRUCT(BarPointsSerialized, (EcsKelvo::SerializedComponent<BarPointsComp>), (points))

} // namespace Zorva::UI
