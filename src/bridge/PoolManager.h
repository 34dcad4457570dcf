#pragma once

#include "bridge/GameObjectEntity.h"
#include "engine/content/Template.h"

#include <unordered_map>

namespace Zorva::EcsKelvo {

/// The resting views of one template. Views refer to it weakly, so it must be owned by a `shared_ptr`.
class GameObjectEntityPool : public std::enable_shared_from_this<GameObjectEntityPool>
{
public:
    explicit GameObjectEntityPool(Kelvo::Template prefab);

    /// The view that was released last, still inactive, or else a new instance.
    GameObjectEntity& GetGameObject(bool& newInstance);
    void ReleaseView(GameObjectEntity& view);

    Kelvo::Template prefab;
    std::vector<Kelvo::Ref<GameObjectEntity>> availableViews;
};

/// Owns the pools of one scene, and goes with that scene like their views.
class PoolManager : public Kelvo::Behaviour
{
public:
    /// Makes one if the scene has none.
    static PoolManager& Instance();
    static GameObjectEntityPool& GetPool(const Kelvo::Template& prefab);

private:
    static inline Kelvo::Ref<PoolManager> instance;

    std::unordered_map<std::uint64_t, std::shared_ptr<GameObjectEntityPool>> poolMap;
};

} // namespace Zorva::EcsKelvo
