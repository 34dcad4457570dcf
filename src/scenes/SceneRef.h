#pragma once

#include <string>

namespace Kelvo {
class Field;
}

namespace Zorva::SceneManager {

struct SceneRef
{
    /// Empty for an empty slot.
    std::string scenePath;
};

/// In content it is simply the path, or null.
void ReadContent(const Kelvo::Field& field, SceneRef& scene);

/// As `repeatStartLevel`: repeat all but the first third of the list.
inline constexpr int RepeatAfterFirstThird = -1;

/// The position that a number past the end of a list of `count` scenes maps to.
int RepeatedPosition(int number, int count, int repeatStartLevel);

} // namespace Zorva::SceneManager
