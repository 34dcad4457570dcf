#pragma once

#include "engine/NameHash.h"
#include "engine/content/Template.h"
#include "engine/math/Color.h"

#include <map>
#include <optional>

namespace Kelvo {

class DrawList;

/// How a surface looks. A property's id is the `NameHash` of its name; "_Color" tints everything.
class Material
{
public:
    /// White for a property that was never set.
    Color GetColor(std::int32_t property) const;
    void SetColor(std::int32_t property, const Color& value);

    /// The property "_Color".
    Color color;
    /// Shows its colours as they are, without light or shadow.
    bool unlit = false;
    /// Heeds the opacity of the mesh's own colours. A `color` that is not opaque does so too.
    bool transparent = false;
    /// Nothing in the world hides it.
    bool onTop = false;

private:
    std::map<std::int32_t, Color> otherColors;

    BOOST_DESCRIBE_CLASS(Material, (), (color, unlit, transparent, onTop), (), ())
};

/// Base of the behaviours that draw something in the world while they run.
class Drawable : public Behaviour
{
public:
    const Material& GetMaterial() const;
    /// A copy of the authored material that only this one uses, made on the first call.
    Material& OwnMaterial();

    /// Called for each frame that is drawn, which need not be every frame.
    virtual void Draw(DrawList& list) const = 0;

    int ExecutionOrder() const override { return EngineOrder; }

    /// Without one it is lit, opaque and untinted.
    Asset<Material> material;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Renderer;

    std::optional<Material> ownMaterial;
    std::size_t placeInRenderer = 0;
};
BOOST_DESCRIBE_STRUCT(Drawable, (), (material))

} // namespace Kelvo
