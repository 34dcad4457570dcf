#pragma once

#include "cheat/Cheatable.h"
#include "game/Level/PrefabReferences.h"

namespace Game::Scripts {

/// The main loop of a level: it owns the world, and alone decides which system runs when.
class LevelController : public Behaviour, public Zorva::Cheat::Cheatable<LevelController>
{
public:
    /// Binds every object that is waiting for an entity.
    void LoadGameObjectEntities();

    Zorva::Ecs::World& GetWorld() const { return Zorva::Require(world, "The level's world"); }

    template <class System>
    System& Get() const
    {
        return Zorva::Require(sm, "The level's system manager").Get<System>();
    }

    static auto CheatMarks()
    {
        return std::tuple(Zorva::Cheat::CheatAttribute(&LevelController::LoadGameObjectEntities, {Key::L}));
    }

    Ref<PrefabReferences> prefabReferences;

private:
    void OnContentLoaded() override { CheckReferences(*this); }
    void OnCreate() override;
    void OnPhysicsStep() override { ++fixedUpdateCounter; }
    void OnFrame() override;
    void OnAfterFrame() override;

    void StartLevel();
    void CheckLevel() const;
    void InjectSharedObjects();
    void UpdatePlay();

    std::unique_ptr<Zorva::Ecs::World> world;
    std::unique_ptr<Zorva::Ecs::SystemManager> sm;
    int fixedUpdateCounter = 0;
};
BOOST_DESCRIBE_STRUCT(LevelController, (), (prefabReferences, LoadGameObjectEntities))

} // namespace Game::Scripts
