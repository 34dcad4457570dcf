#pragma once

#include "engine/render/Mesh.h"

#include <functional>

namespace Kelvo {

/// Gets the corners of a face, clockwise as seen from outside. A fan from the first corner covers the face.
using FaceVisitor = std::function<void(std::span<const Vec3>)>;

/// Visits the faces of `part`'s own shape at unit size, before it is tapered or roughened.
void ForEachFace(const Mesh& part, const FaceVisitor& visit);

} // namespace Kelvo
