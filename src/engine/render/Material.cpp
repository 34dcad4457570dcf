/*
 * Looks up a material's colours and keeps drawables registered with the renderer while they are
 * enabled. A drawable shows its own copy if it has one, then the shared asset, then a default.
 */
#include "engine/render/Material.h"

#include "engine/render/Renderer.h"

namespace Kelvo {
namespace {

constexpr std::int32_t Tint = NameHash("_Color");

} // namespace

Color Material::GetColor(std::int32_t property) const
{
    if (property == Tint)
        return color;
    const auto found = otherColors.find(property);
    return found == otherColors.end() ? Color{} : found->second;
}

void Material::SetColor(std::int32_t property, const Color& value)
{
    (property == Tint ? color : otherColors[property]) = value;
}

const Material& Drawable::GetMaterial() const
{
    static const Material plain;
    if (ownMaterial)
        return *ownMaterial;
    return material ? *material : plain;
}

Material& Drawable::OwnMaterial()
{
    // The copy starts from what is shown now; changes to the shared asset no longer reach this
    // drawable.
    if (!ownMaterial)
        ownMaterial = GetMaterial();
    return *ownMaterial;
}

void Drawable::OnEnable()
{
    if (Renderer::Exists())
        Renderer::Current().Add(*this);
}

void Drawable::OnDisable()
{
    if (Renderer::Exists())
        Renderer::Current().Remove(*this);
}

} // namespace Kelvo
