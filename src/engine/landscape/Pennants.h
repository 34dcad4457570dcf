#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Kelvo {

/// Long flags that ripple in the wind. Each is a chain of stiff pieces that grow narrower towards its tip.
class Pennants : public Drawable
{
public:
    void Draw(DrawList& list) const override;

    /// One piece, from z = 0 to 1 and 1 high.
    Asset<Mesh> cloth;
    /// Where each flag is tied, in the object's space.
    std::vector<Vec3> poles;
    /// Length and height.
    Vec2 size{1};
    /// Where the wind blows to, in degrees from the world's +z towards +x.
    float bearing = 0;

private:
    void OnContentLoaded() override;
};
BOOST_DESCRIBE_STRUCT(Pennants, (Drawable), (cloth, poles, size, bearing))

} // namespace Kelvo
