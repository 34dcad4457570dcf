/*
 * Turns level numbers into scene paths and builds reordered lists, both through one lookup that
 * refuses an empty slot.
 */
#include "scenes/SceneListScriptable.h"

#include "base/Errors.h"

#include <fmt/format.h>

namespace Zorva::SceneManager {
namespace {

const std::string& PathIn(const std::vector<SceneRef>& scenes, int slot)
{
    const std::string& path = At(scenes, slot).scenePath;
    if (path.empty())
        ThrowNullReference(fmt::format("Slot {} of the scene list", slot));
    return path;
}

} // namespace

const std::string& SceneListScriptable::GetScene(int levelNo, int repeatStartLevel) const
{
    const int count = static_cast<int>(scenes.size());
    // The unused slot 0 is part of `count`: with slots 0 to 6 and a start of 2, level 7 plays slot
    // 2 + 7 % 5 = 4.
    return PathIn(scenes, levelNo < count ? levelNo : RepeatedPosition(levelNo, count, repeatStartLevel));
}

SceneListScriptable SceneListScriptable::ChangeLevelOrder(const std::vector<int>& newOrder) const
{
    SceneListScriptable reordered{.scenes = {SceneRef{}}};
    for (const int slot : newOrder)
        reordered.scenes.push_back({PathIn(scenes, slot)});
    return reordered;
}

} // namespace Zorva::SceneManager
