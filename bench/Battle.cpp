/*
 * Writes a level as JSON text under the name "Battle" and plays it up to the moment where
 * measuring can begin. The constructor writes it once, with the corpses counted in; Begin enters
 * it, lets the soldiers start, then shoots and kills. IsInFullSwing checks afterwards that the
 * numbers still hold.
 */
#include "Battle.h"

#include "game/Character/Enemy/EnemyComps.h"
#include "game/Character/HealthComps.h"
#include "game/Level/PrefabReferences.h"
#include "game/Shared/Constants.h"
#include "game/Weapon/Bow/BowComps.h"

#include <fmt/format.h>

namespace Game::Scripts {

using Character::Enemy::EnemyComp;
using namespace Weapon::Bow;

namespace {

constexpr int WaveSize = 20;
constexpr int SoldiersAbreast = 4;
constexpr int WavesAbreast = 4;
constexpr float SecondsToGetGoing = 2;
constexpr float SlowestMarch = 0.5f;

/// One wave in close order, at its own place in the field, so that all leave in the first frame.
std::string SpawnerJson(int number, int soldiers)
{
    std::vector<std::string> wave;
    // Rows of four, from front to back. Soldier 5 stands at x = 1 * 1.25 - 1.9 = -0.65 and z = 1 *
    // -1.35, as 5 / 4 is a whole-number division.
    for (int i = 0; i < soldiers; ++i)
        wave.push_back(fmt::format(R"({{"template": "templates/enemies/Soldier", "position": [{}, 0, {}]}})",
                                   i % SoldiersAbreast * 1.25 - 1.9, i / SoldiersAbreast * -1.35));
    return fmt::format(R"({{"position": [{}, 0, {}], "rotation": [0, 180, 0], "children": [{{"children": [{}]}}],
                           "components": {{"GameObjectEntity": {{}}, "SpawnerSerialized": {{}}}}}})",
                       number % WavesAbreast * 8 - 6, number / WavesAbreast * 8 + 52, fmt::join(wave, ","));
}

std::string LevelJson(int soldiers)
{
    std::vector<std::string> spawners;
    // The last wave takes what is left: 112 soldiers make five waves of 20 and one of 12.
    for (int number = 0; number * WaveSize < soldiers; ++number)
        spawners.push_back(SpawnerJson(number, std::min(WaveSize, soldiers - number * WaveSize)));
    return fmt::format(R"({{"children": [
        {{"template": "templates/landscapes/Meadow",
          "overrides": {{"Path": {{"components": {{"Spline": {{"knots": [[6, 0, 90], [2, 0, 23.5]]}}}}}}}}}},
        {{"template": "templates/level/Defence"}}, {}]}})",
                       fmt::join(spawners, ","));
}

} // namespace

Battle::Battle(int enemyCount) : enemies(enemyCount)
{
    // The corpses come on top, so that `enemies` soldiers are still marching once KillSome has
    // taken its share.
    Write("Battle", LevelJson(enemies + Corpses));
}

void Battle::Begin()
{
    Enter("Battle");
    StepFor(SecondsToGetGoing);
    ShootArrows();
    KillSome();
    Step(5);
}

bool Battle::IsInFullSwing() const
{
    int marching = 0;
    // Each comparison adds 0 or 1. The total must match exactly, so a single soldier who stands
    // still fails the check.
    World().Q().For<EnemyComp>(
        [&](const EnemyComp& enemy) { marching += glm::length(enemy.agent->Velocity()) > SlowestMarch; });
    return marching == enemies && Count<MovingArrowComp>() == Arrows;
}

void Battle::ShootArrows()
{
    const Template& prefab = World().GetInjection<PrefabReferences>()->defaultArrowPrefab;
    for (int i = 0; i < Arrows; ++i)
    {
        const Vec3 start(i, 10, 20);
        const Entity entity = GameObjectEntityCreation::InstantiatePooled(World(), prefab, start, Quat());
        ArrowComp& arrow = entity.GetComponent<ArrowComp>();
        arrow.lastPosition = start;
        arrow.direction = Normalized(Vec3(0, 1, 1));
        arrow.speed = 18;
        arrow.strecthT = 1;
        entity.AddComponent<DelayArrowComp>();
    }
}

void Battle::KillSome()
{
    int left = Corpses;
    // The query visits every enemy, and `left` simply runs below zero after the first twelve.
    World().Q().Include<EnemyComp>().For([&](Entity enemy) {
        if (left-- > 0)
            enemy.AddComponent(Character::DamageComp{
                .damage = 1000, .hitPoint = {0, 1, 0}, .hitForce = ZorvaGame::Constants::ArrowForce});
    });
}

} // namespace Game::Scripts
