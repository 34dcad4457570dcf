#pragma once

#include "game/Character/Enemy/EnemyComps.h"
#include "game/Character/HealthComps.h"
#include "game/GameUI/GameUIComps.h"
#include "game/Weapon/Ability/Bow/MultipleArrowComps.h"
#include "game/Weapon/Bow/BowComps.h"
#include "game/Weapon/Catapult/CatapultComps.h"
#include "support/GameRun.h"
#include "support/Matchers.h"

namespace Game::Scripts::Rules {

using namespace Character;
using namespace Character::Enemy;
using namespace GameUI;
using namespace Weapon::Ability::Bow;
using namespace Weapon::Bow;
using namespace Weapon::Catapult;
using Testing::IsAt;
using Testing::IsWithin;
using Weapon::EnemyKillCountComp;
using Weapon::WeaponType;
using enum LevelState::GameState;

/// The game in an empty level, with numbers of its own in place of the shipped tuning.
class Arena : public Testing::GameRun
{
public:
    /// A frame lasts a power of two, so timers add up exactly and tests can count frames.
    static constexpr int FramesPerSecond = 64;
    /// To a full draw or pull, and also the length of a camera move.
    static constexpr int HalfSecond = FramesPerSecond / 2;

    static constexpr float ArrowSpeed = 40;
    static constexpr float BoulderSpeed = 30;
    static constexpr int KillsToEarn = 4;
    static constexpr int UsesEarned = 3;
    static constexpr int VolleySize = 10;
    static constexpr float EnemyHealth = 10;
    /// Open ground, with nothing above it.
    static constexpr Vec3 Clearing{20, 0, 60};

    Arena() { frameSeconds = 1.0f / FramesPerSecond; }

    /// Enters the level, and runs until its weapon ring takes clicks. It is not won before `AllowWin`.
    void Open();
    void AllowWin() const { lastSpawner.Destroy(); }

    template <class... Components>
    std::vector<Entity> All() const
    {
        std::vector<Entity> found;
        World().Q().Include<Components...>().For([&](Entity entity) { found.push_back(entity); });
        return found;
    }

    template <class... Components>
    Entity First() const
    {
        return All<Components...>().at(0);
    }

    template <class EarnedComp>
    int& KillsFor() const
    {
        return First<EarnedComp>().template GetComponent<EnemyKillCountComp>().killCount;
    }

    static Transform& PoseOf(Entity entity) { return *entity.GetComponent<TransformComp>().transform; }
    static float HealthOf(Entity entity) { return entity.GetComponent<HealthComp>().health; }
    static Vec3 View();

    // Each of these runs the frame in which it takes effect.
    void Press() { Point(PointerAction::Press); }
    void Release() { Point(PointerAction::Release); }
    /// As when the window loses a held button.
    void Cancel() { Point(PointerAction::Cancel); }
    void Drag(Vec2 inches);
    void Type(Key key);
    void Push(Zorva::UI::ButtonMono& button);
    void TogglePause();

    template <class ButtonComp>
    void Push()
    {
        Push(*The<ButtonComp>().buttonMono);
    }

    /// Holds for that many frames, and lets go in the next.
    void Shoot(int frames);
    /// Earns and selects it, and waits for the camera.
    void TakeCatapult();
    /// How many frames run until the condition holds; -1 if ten seconds are not enough.
    int FramesUntil(const std::function<bool()>& condition);

    /// A spawner at the clearing, facing the castle, with the given members and children in JSON.
    void AddSpawner(std::string_view members, std::string_view waves);
    /// A wave in JSON, of soldiers abreast.
    static std::string Wave(int size);
    /// Enemies that stand where they are, and whose animations never attack by themselves.
    std::vector<Entity> PlaceEnemies(int count);
    Entity PlaceEnemy() { return PlaceEnemies(1).front(); }
    void Kill(const std::vector<Entity>& victims);

    /// Arrows from now on have these members of `ArrowSerialized`.
    void UseArrows(std::string_view members);
    /// An arrow that the bow launches in the next frame.
    Entity Loose(const Vec3& from, const Vec3& velocity, float damage = 1);

private:
    void Point(PointerAction action);
    void Tune() const;

    Entity lastSpawner;
    Vec2 pointer;
};

struct InArena : testing::Test, Arena
{
    InArena() { Open(); }
};

} // namespace Game::Scripts::Rules
