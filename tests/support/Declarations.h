#pragma once

#include <set>
#include <string>
#include <string_view>

namespace Testing {

/// What the headers and sources of `src/` declare, by names without their namespaces: every component type, and
/// every authoring class by the name that content writes. A class counts when any of its bases, however far up, is
/// `IComponent` or `SerializedComponent<...>`; an authoring class may also be an alias of one. Reading the
/// declarations leaves the packages' `Register` functions the only list of types.
struct Declared
{
    std::set<std::string> components;
    std::set<std::string> authoring;
};

/// Read once per run.
const Declared& DeclaredInSources();
/// What one piece of code declares.
Declared DeclaredIn(std::string_view code);

} // namespace Testing
