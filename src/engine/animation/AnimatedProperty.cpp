/*
 * A fixed table of what clips can drive on an object, and the lookup that takes a content member
 * to its row. A row turns a key's content value into four numbers, finds the transform or
 * behaviour that holds the property, and reads or writes it there. Targets are cast without a
 * check, so get and set must be given what the same row's find returned.
 */
#include "engine/animation/AnimatedProperty.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/UiRect.h"
#include "engine/content/Reading.h"

#include <fmt/format.h>

namespace Kelvo {
namespace {

// In this namespace it hides the quaternion overload from unqualified calls, so the rotation row
// has to write Kelvo::AsNumbers.
Vec4 AsNumbers(const Color& color)
{
    return {color.r, color.g, color.b, color.a};
}

Vec4 ReadVector(const Field& value)
{
    return {ReadAs<Vec3>(value), 0};
}

Referable* FindTransform(const Object& object)
{
    return &object.GetTransform();
}

template <class T>
Referable* FindBehaviour(const Object& object)
{
    return object.Get<T>();
}

// The color row's find hands over an Image or else a Label, so whatever is not an Image here is a
// Label.
Color& ColorOf(Referable& target)
{
    Image* image = dynamic_cast<Image*>(&target);
    return image ? image->color : static_cast<Label&>(target).color;
}

const AnimatedProperty Properties[] = {
    {"position", ReadVector, FindTransform,
     [](Referable& target) { return Vec4(static_cast<Transform&>(target).LocalPosition(), 0); },
     [](Referable& target, const Vec4& value) { static_cast<Transform&>(target).SetLocalPosition(value); }},

    {"rotation", ReadVector, FindTransform,
     [](Referable& target) { return Kelvo::AsNumbers(static_cast<Transform&>(target).LocalRotation()); },
     [](Referable& target, const Vec4& value) {
         // Quat takes w first, while the four numbers hold it last.
         static_cast<Transform&>(target).SetLocalRotation(Quat(value.w, value.x, value.y, value.z));
     },
     true},

    {"scale", ReadVector, FindTransform,
     [](Referable& target) { return Vec4(static_cast<Transform&>(target).LocalScale(), 0); },
     [](Referable& target, const Vec4& value) { static_cast<Transform&>(target).SetLocalScale(value); }},

    {"anchoredPosition", [](const Field& value) { return Vec4(ReadAs<Vec2>(value), 0, 0); }, FindBehaviour<UiRect>,
     [](Referable& target) { return Vec4(static_cast<UiRect&>(target).AnchoredPosition(), 0, 0); },
     [](Referable& target, const Vec4& value) { static_cast<UiRect&>(target).SetAnchoredPosition(value); }},

    {"color", [](const Field& value) { return AsNumbers(ReadAs<Color>(value)); },
     [](const Object& object) { return object.Get<Image>() ? FindBehaviour<Image>(object) : object.Get<Label>(); },
     [](Referable& target) { return AsNumbers(ColorOf(target)); },
     [](Referable& target, const Vec4& value) {
         // A curve that overshoots can pass its key by about a tenth, so a channel going from 0 to
         // 1 may arrive as 1.1.
         const Vec4 shown = glm::clamp(value, 0.0f, 1.0f);
         ColorOf(target) = {shown.r, shown.g, shown.b, shown.a};
     }},

    {"alpha", [](const Field& value) { return Vec4(value.Number()); }, FindBehaviour<CanvasGroup>,
     [](Referable& target) { return Vec4(static_cast<CanvasGroup&>(target).alpha); },
     [](Referable& target, const Vec4& value) { static_cast<CanvasGroup&>(target).alpha = Clamp01(value.x); }},
};

} // namespace

// Channels keep the address of the returned row and compare by it, so the rows must not move.
const AnimatedProperty& AnimatedProperty::Named(const Field& member)
{
    std::vector<std::string_view> names;
    for (const AnimatedProperty& property : Properties)
    {
        if (property.name == member.Name())
            return property;
        names.push_back(property.name);
    }
    member.Fail(fmt::format("a clip can drive only {}", fmt::join(names, ", ")));
}

} // namespace Kelvo
