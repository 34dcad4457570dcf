#pragma once

#include "bridge/Bridge.h"
#include "bridge/Register.h"
#include "bridge/RegisterTypes.h"
#include "support/TestRun.h"

namespace Testing {

/// The smallest level controller: it owns a world, binds whatever is pending when it is created, and runs the systems
/// that the test gives it.
class TestLevel : public Kelvo::Behaviour
{
public:
    /// Registers this class and the bridge.
    static void Register(Kelvo::Registry& registry)
    {
        Zorva::EcsKelvo::Register(registry);
        registry.Classes<TestLevel>();
    }

    static TestLevel& Create() { return Kelvo::Object::Create("Level").Add<TestLevel>(); }

    /// Instantiates and binds a tree that is given as JSON. Returns the root's entity.
    Zorva::Ecs::Entity Spawn(TestRun& run, std::string_view json)
    {
        const int startIdx = Zorva::EcsKelvo::GameObjectEntityCreation::PendingCount();
        run.Spawn(json);
        return Zorva::EcsKelvo::BindNewGameObjectsToEntities(world, startIdx, true);
    }

    template <class... Components>
    int Count()
    {
        return world.Q().Include<Components...>().NumberOfEntities();
    }

    Zorva::Ecs::World world;
    Zorva::Ecs::SystemManager systems{world};
    std::function<void()> update = [] {};
    std::function<void()> lateUpdate = [] {};

private:
    void OnCreate() override { Zorva::EcsKelvo::BindNewGameObjectsToEntities(world); }
    void OnFrame() override { update(); }
    void OnAfterFrame() override { lateUpdate(); }
};

inline Kelvo::Object& ObjectAt(const Kelvo::Object& root, std::string_view path)
{
    return Zorva::Require(root.Find(path), path);
}

inline Zorva::Ecs::Entity EntityAt(const Kelvo::Object& root, std::string_view path)
{
    return ObjectAt(root, path).Require<Zorva::EcsKelvo::GameObjectEntity>().entity;
}

} // namespace Testing
