#include "scenes/SceneRef.h"

#include "engine/content/Field.h"

#include <fmt/format.h>

namespace Zorva::SceneManager {

void ReadContent(const Kelvo::Field& field, SceneRef& scene)
{
    scene.scenePath = field.IsNull() ? "" : field.Text();
}

int RepeatedPosition(int number, int count, int repeatStartLevel)
{
    const int start = repeatStartLevel == RepeatAfterFirstThird ? count / 3 : repeatStartLevel;
    if (start < 0 || start >= count)
        throw IndexError(fmt::format("A list of {} scenes cannot repeat from {}", count, start));

    // The first repeat is seldom `start` itself. Changing that would change the levels of players past the end.
    return start + number % (count - start);
}

} // namespace Zorva::SceneManager
