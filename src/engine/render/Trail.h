#pragma once

#include "engine/render/Material.h"

#include <array>

namespace Kelvo {

/// A fading ribbon along the way that its object has come while it was running.
class Trail : public Drawable
{
public:
    void Clear() { count = 0; }

    void Draw(DrawList& list) const override;

    /// How many seconds it takes a point to go from the start's width and colour to the end's, and vanish.
    float lifeTime = 0.3f;
    Color startColor;
    Color endColor{1, 1, 1, 0};
    float startWidth = 0.1f;
    float endWidth = 0;

private:
    struct Mark
    {
        Vec3 position;
        double time = 0;
    };

    static constexpr std::size_t MostMarks = 32;

    void OnContentLoaded() override;
    void OnAfterFrame() override;

    /// The newest first.
    std::array<Mark, MostMarks> marks;
    std::size_t count = 0;
};
BOOST_DESCRIBE_STRUCT(Trail, (Drawable), (lifeTime, startColor, endColor, startWidth, endWidth))

} // namespace Kelvo
