/*
 * Sets up a level with fixed tuning and gives tests short ways to act in it. Input helpers post
 * their event and then run a frame, so their effect can be checked at once. Spawners, waves and
 * arrows are written as JSON and go through the game's own loading, while tuning and kill counts
 * are set directly on live components.
 */
#include "game/rules/Arena.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "game/SettingsUI/SettingsUIComp.h"
#include "game/Spawner/SpawnerComps.h"
#include "input/Finger.h"

#include <fmt/format.h>

namespace Game::Scripts::Rules {

void Arena::Open()
{
    Enter("rules/Arena");
    // Without a transform it sends no waves.
    lastSpawner = World().CreateEntity(Spawner::SpawnerComp{});
    // Presses and drags go on from here. Only `Drag` moves the pointer, and a new `Open` puts it
    // back in the middle.
    pointer = Vec2(Screen::Size()) / 2.0f;
    Tune();
    StepUntil([this] { return Count<WeaponSwitchLayoutComp>() == 0; });
}

// Needs a level that is already entered, since it changes the components of the bow, the ability
// and the catapult in place.
void Arena::Tune() const
{
    BowComp& bow = The<BowComp>();
    bow.arrowSpeed = ArrowSpeed;
    MultipleArrowAbilityComp& ability = The<MultipleArrowAbilityComp>();
    ability.arrowCount = VolleySize;
    ability.spawnDuration = 0.5f;
    CatapultComp& catapult = The<CatapultComp>();
    catapult.projectileSpeed = BoulderSpeed;

    // Half a second is 32 frames at 64 a second, the count in `HalfSecond`.
    bow.strecthTimer = catapult.strecthTimer = Timer(0.5f);
    ability.activateKillCount = catapult.activateKillCount = KillsToEarn;
    ability.useCount = catapult.useCount = UsesEarned;
}

Vec3 Arena::View()
{
    return Camera::Main().GetTransform().Forward();
}

void Arena::Point(PointerAction action)
{
    TestRun::Point(action, pointer);
    Step();
}

// Inches keep a drag the same whatever the screen's density: at 160 dots per inch, half an inch is
// 80 pixels.
void Arena::Drag(Vec2 inches)
{
    pointer += inches * Zorva::Input::Finger::DPI();
    Point(PointerAction::Move);
}

void Arena::Type(Key key)
{
    Input::Current().PostKey(key);
    Step();
}

// Calls the handler directly, so it works even where a click would not reach the button.
void Arena::Push(Zorva::UI::ButtonMono& button)
{
    button.OnButtonDown();
    Step();
}

void Arena::TogglePause()
{
    Push(*The<InGameUI::SettingsUIComp>().settingsButton);
}

void Arena::Shoot(int frames)
{
    Press();
    // `Press` has already run one frame. `Shoot(32)` thus holds for 1 + 31 frames and lets go in
    // the 33rd.
    Step(frames - 1);
    Release();
}

void Arena::TakeCatapult()
{
    KillsFor<CatapultComp>() = KillsToEarn;
    Push<CatapultButtonComp>();
    Step(HalfSecond);
}

int Arena::FramesUntil(const std::function<bool()>& condition)
{
    // `StepUntil` tells only whether the condition came true, so the frames are counted from the
    // clock.
    const std::int64_t start = Time::Frame();
    return StepUntil(condition) ? static_cast<int>(Time::Frame() - start) : -1;
}

void Arena::AddSpawner(std::string_view members, std::string_view waves)
{
    Spawn(fmt::format(R"({{"position": [{}, 0, {}], "rotation": [0, 180, 0], "children": [{}],
                           "components": {{"GameObjectEntity": {{}}, "SpawnerSerialized": {{{}}}}}}})",
                      Clearing.x, Clearing.z, waves, members));
    Level().LoadGameObjectEntities();
}

// Soldiers stand 3 apart and differ in their numbers, so a test can tell them apart. The second
// stands at 3 with speed and range 5 and damage 3.
std::string Arena::Wave(int size)
{
    std::string soldiers;
    for (int i = 0; i < size; ++i)
        soldiers += fmt::format(R"({}{{"template": "templates/enemies/Soldier", "position": [{}, 0, 0], "components": {{
                                        "HealthSerialized": {{"health": {}}},
                                        "EnemySerialized": {{"speed": {}, "attackRange": {}, "damage": {},
                                                             "attackTimer": {{"duration": 1000}}}}}}}})",
                                i > 0 ? "," : "", 3 * i, EnemyHealth, 4 + i, 4 + i, 2 + i);
    return fmt::format(R"({{"children": [{}]}})", soldiers);
}

std::vector<Entity> Arena::PlaceEnemies(int count)
{
    AddSpawner("", Wave(count));
    Step();
    // The list is copied, because the walker that holds it is destroyed next.
    const std::vector<Entity> enemies = *The<WaveWalkerComp>().entities;
    First<WaveWalkerComp>().Destroy();
    // With its own position as its destination, an enemy has nowhere to walk.
    for (const Entity enemy : enemies)
        enemy.GetComponent<EnemyComp>().destination = PoseOf(enemy).Position();
    Step();
    return enemies;
}

void Arena::Kill(const std::vector<Entity>& victims)
{
    // The damage equals the health that is left, whatever an earlier hit has taken.
    for (const Entity victim : victims)
        victim.AddComponent(DamageComp{.damage = HealthOf(victim)});
    Step();
}

void Arena::UseArrows(std::string_view members)
{
    Write("OwnArrow",
          fmt::format(R"({{"template": "templates/weapons/Arrow", "components": {{"ArrowSerialized": {{{}}}}}}})",
                      members));
    // `Loose` takes its arrows from this prefab too.
    Level().prefabReferences->defaultArrowPrefab = Content::LoadTemplate("OwnArrow");
}

Entity Arena::Loose(const Vec3& from, const Vec3& velocity, float damage)
{
    // A pooled arrow may have flown before, so its flight is set anew. A velocity of (0, 0, 60)
    // becomes the direction (0, 0, 1) and the speed 60.
    const Entity entity = GameObjectEntityCreation::InstantiatePooled(
        World(), Level().prefabReferences->defaultArrowPrefab, from, Quat());
    ArrowComp& arrow = entity.GetComponent<ArrowComp>();
    arrow.damage = damage;
    arrow.lastPosition = from;
    arrow.direction = Normalized(velocity);
    arrow.speed = glm::length(velocity);
    arrow.strecthT = 1;
    entity.AddComponent<DelayArrowComp>();
    return entity;
}

} // namespace Game::Scripts::Rules
