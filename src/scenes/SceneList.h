#pragma once

#include "engine/content/Template.h"
#include "scenes/SceneRef.h"

#include <ranges>

namespace Zorva::SceneManager {

class SceneNode : public Kelvo::Behaviour
{
public:
    /// The number under which this entry was last returned.
    int levelNo = 0;
    SceneRef sceneRef;
};
BOOST_DESCRIBE_STRUCT(SceneNode, (), (sceneRef))

/// The older form of a level list: each child object carries a `SceneNode`. Scenes are counted from 1.
class SceneList : public Kelvo::Behaviour
{
public:
    int GetSceneCount() const { return GetTransform().ChildCount(); }
    SceneNode& GetScene(int sceneNo) const;
    /// Past the end, scenes from `repeatStartLevel` to the last but one repeat.
    SceneNode& GetSceneRepeat(int sceneNo, int repeatStartLevel) const;

    /// A lazy view: the children must not change while it is walked.
    auto Iterate() const { return GetTransform().Children() | std::views::transform(NodeOf); }

    Kelvo::Template sceneNodePrefab;

private:
    static SceneNode& NodeOf(const Kelvo::Transform* child) { return child->Owner().Require<SceneNode>(); }

    void OnContentLoaded() override;

    /// What older files call `sceneNodePrefab`.
    Kelvo::Template scenePrefab;

    BOOST_DESCRIBE_CLASS(SceneList, (), (sceneNodePrefab), (), (scenePrefab))
};

} // namespace Zorva::SceneManager
