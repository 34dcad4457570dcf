#pragma once

#include "engine/render/Material.h"

#include <vector>

namespace Kelvo {

/// A string or rope that stays taut from one transform to the next, however they move.
class Cord : public Drawable
{
public:
    void Draw(DrawList& list) const override;

    std::vector<Ref<Transform>> through;
    Color color;
    float width = 0.02f;
};
BOOST_DESCRIBE_STRUCT(Cord, (Drawable), (through, color, width))

} // namespace Kelvo
