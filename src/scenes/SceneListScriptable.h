#pragma once

#include "base/Describe.h"
#include "scenes/SceneRef.h"

#include <string_view>
#include <vector>

namespace Zorva::SceneManager {

/// The order of the levels, as an asset: `{ "scenes": [null, "scenes/First", "scenes/Second"] }`.
struct SceneListScriptable
{
    /// Where an editor offers a new list, and what it calls one.
    static constexpr std::string_view MenuEntry = "Zorva/SceneManager/SceneListScriptable";
    static constexpr std::string_view NewAssetName = "SceneListSO";

    /// Past its end the list repeats from `repeatStartLevel` on, for ever. An empty slot raises.
    const std::string& GetScene(int levelNo, int repeatStartLevel) const;

    /// A new list with an empty slot 0, followed by the slots of this one that `newOrder` names.
    SceneListScriptable ChangeLevelOrder(const std::vector<int>& newOrder) const;

    /// Slot i plays level i.
    std::vector<SceneRef> scenes;
};
BOOST_DESCRIBE_STRUCT(SceneListScriptable, (), (scenes))

} // namespace Zorva::SceneManager
