#pragma once

#include "engine/render/Material.h"
#include "engine/render/Scenery.h"

namespace Kelvo {

/// Draws a mesh wherever its object is. Models that share a `Mesh` asset share a draw call.
class Model : public Drawable
{
public:
    void Draw(DrawList& list) const override;

    Asset<Mesh> mesh;
    /// Only a lit, opaque model does. The shadow falls on the plane y = 0, or on a `ShadowFloor`.
    bool castsShadow = true;

private:
    void OnContentLoaded() override;
};
BOOST_DESCRIBE_STRUCT(Model, (Drawable), (mesh, castsShadow))

/// A mesh that never moves. It costs no draw call of its own, and its shadow falls on everything.
class StaticModel : public Scenery
{
public:
    void Build(SceneryDraft& draft) const override;

    Asset<Mesh> mesh;
    bool castsShadow = true;

private:
    void OnContentLoaded() override;
};
BOOST_DESCRIBE_STRUCT(StaticModel, (), (mesh, castsShadow))

} // namespace Kelvo
