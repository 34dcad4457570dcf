/*
 * Hands out views of a template and takes them back for reuse. `GetPool` finds or makes the pool
 * for a template's root id, `GetGameObject` pops a resting view or instantiates one, and
 * `ReleaseView` switches a view off and stacks it again.
 */
#include "bridge/PoolManager.h"

namespace Zorva::EcsKelvo {
namespace {

constexpr std::size_t InitialViewCapacity = 32;

} // namespace

GameObjectEntityPool::GameObjectEntityPool(Kelvo::Template prefab) : prefab(prefab)
{
    availableViews.reserve(InitialViewCapacity);
}

GameObjectEntity& GameObjectEntityPool::GetGameObject(bool& newInstance)
{
    // A view at rest still dies with whatever it was parented to.
    while (!availableViews.empty() && (!availableViews.back() || availableViews.back()->IsBeingDestroyed()))
        availableViews.pop_back();

    newInstance = availableViews.empty();
    GameObjectEntity& view =
        newInstance ? Kelvo::Instantiate(prefab).Require<GameObjectEntity>() : *availableViews.back();
    // The reference taken above is to the view itself, not to the list's slot, so it survives the
    // pop.
    if (!newInstance)
        availableViews.pop_back();
    view.pool = weak_from_this();
    return view;
}

void GameObjectEntityPool::ReleaseView(GameObjectEntity& view)
{
    view.entity = Ecs::Entity::Null;
    view.Owner().SetActive(false);
    availableViews.emplace_back(view);
}

PoolManager& PoolManager::Instance()
{
    if (!instance)
        instance = Kelvo::Object::Create("PoolManager").Add<PoolManager>();
    return *instance;
}

GameObjectEntityPool& PoolManager::GetPool(const Kelvo::Template& prefab)
{
    // A first request leaves a null entry here, and the reference lets the new pool be stored in
    // place.
    std::shared_ptr<GameObjectEntityPool>& pool = Instance().poolMap[prefab.Root().Id()];
    if (!pool)
        pool = std::make_shared<GameObjectEntityPool>(prefab);
    return *pool;
}

} // namespace Zorva::EcsKelvo
