#pragma once

#include "engine/NameHash.h"
#include "engine/content/Template.h"
#include "engine/math/Color.h"

namespace Kelvo {

/// How a surface looks. A property's id is the `NameHash` of its name; "_Color" tints everything.
class Material
{
public:
    /// White for a property that was never set.
    Color GetColor(std::int32_t property) const;
    void SetColor(std::int32_t property, const Color& color);
};

/// Base of the behaviours that draw something in the world while they run.
class Drawable : public Behaviour
{
public:
    /// A copy of the authored material that only this one uses, made on the first call.
    Material& OwnMaterial();

    int ExecutionOrder() const override { return EngineOrder; }
};

} // namespace Kelvo
