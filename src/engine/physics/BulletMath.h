#pragma once

#include "engine/physics/Pose.h"

#include <LinearMath/btTransform.h>

// Bullet's formulas hold in a left-handed space too, so nothing is mirrored.

namespace Kelvo {

inline btVector3 ToBullet(const Vec3& vector)
{
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Pose& pose)
{
    const Quat& turn = pose.rotation;
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

inline Pose FromBullet(const btTransform& transform)
{
    const btQuaternion turn = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quat(turn.w(), turn.x(), turn.y(), turn.z())};
}

} // namespace Kelvo
