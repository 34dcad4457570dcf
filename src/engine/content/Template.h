#pragma once

#include "engine/scene/Object.h"

#include <memory>

namespace Kelvo {

/// Shared, unchanging data from a content file. As an authored field it is a path, or the record written in place.
template <class T>
using Asset = std::shared_ptr<const T>;

/// A tree of objects from a content file, which never runs itself and only serves to be copied.
/// As an authored field it is that file's path.
class Template
{
public:
    Template() = default;
    explicit Template(Object& tree) : root(tree) {}

    explicit operator bool() const { return static_cast<bool>(root); }
    bool operator==(const Template&) const = default;

    /// A `NullReferenceError` when the template is empty.
    const Object& Root() const { return Zorva::Require(root, "The template"); }

private:
    Ref<Object> root;
};

/// Copies an object with its descendants into the scene and runs the copy's creation hooks. Authored fields are
/// copied, and references into the tree are pointed at the copies. The copy keeps the local pose of `original`.
Object& Instantiate(const Object& original, Transform* parent = nullptr);
Object& Instantiate(const Object& original, const Vec3& position, const Quat& rotation);

Object& Instantiate(const Template& original, Transform* parent = nullptr);
Object& Instantiate(const Template& original, const Vec3& position, const Quat& rotation);

} // namespace Kelvo
