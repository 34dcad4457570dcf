/*
 * Finds scene nodes among the child objects by number.
 */
#include "scenes/SceneList.h"

namespace Zorva::SceneManager {

SceneNode& SceneList::GetScene(int sceneNo) const
{
    SceneNode& node = NodeOf(At(GetTransform().Children(), std::int64_t{sceneNo} - 1));
    // After a repeat this is the mapped position: with 10 scenes and a start of 4, number 11 gives
    // 4 + 11 % 6 = 9.
    node.levelNo = sceneNo;
    return node;
}

SceneNode& SceneList::GetSceneRepeat(int sceneNo, int repeatStartLevel) const
{
    const int count = GetSceneCount();
    return GetScene(sceneNo <= count ? sceneNo : RepeatedPosition(sceneNo, count, repeatStartLevel));
}

void SceneList::OnContentLoaded()
{
    if (!sceneNodePrefab)
        sceneNodePrefab = scenePrefab;
}

} // namespace Zorva::SceneManager
