#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

#include <string_view>

namespace Kelvo {

class Field;
class Object;

/// Something of an object that clips can drive. Values are four numbers, of which a property uses what it needs.
struct AnimatedProperty
{
    /// The property that a member of a track names; a `ContentError` if there is none.
    static const AnimatedProperty& Named(const Field& member);

    std::string_view name;
    Vec4 (*readKey)(const Field& value);
    /// What `get` and `set` work on; null if the object lacks it.
    Referable* (*find)(const Object& object);
    Vec4 (*get)(Referable& target);
    void (*set)(Referable& target, const Vec4& value);
    /// Keys are Euler angles, so that they can spin; `get` and `set` take a quaternion's x, y, z and w.
    bool isRotation = false;
};

inline Vec4 AsNumbers(const Quat& rotation)
{
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

} // namespace Kelvo
