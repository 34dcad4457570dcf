#pragma once

#include "engine/math/Math.h"

namespace Kelvo {

/// From -1 to 1 on each axis. The same point always gives the same, and its neighbours something unrelated.
Vec3 Jitter(const Vec3& point);

/// From -1 to 1, in smooth hills and hollows about one unit across.
float Noise(Vec2 point, int seed);

} // namespace Kelvo
