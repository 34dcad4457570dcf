/*
 * Spreads the arrows of each volley over several frames, and lets the O key toggle the ability.
 * Update works out how many arrows a volley is due in this frame; each is taken from the pool at a
 * random point in a box, turned like the bow and aimed along the camera's view. It leaves here
 * with a delay component, whose action plays the sound at the launch.
 */
#include "game/Weapon/Ability/Bow/MultipleArrowAbilitySystem.h"

#include "engine/device/Input.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "game/Sound/WeaponSoundSystem.h"
#include "game/Weapon/Bow/BowComps.h"

namespace Game::Scripts::Weapon::Ability::Bow {

using Weapon::Bow::ArrowComp;

namespace {

constexpr float BoxHeight = 2;

int ArrowsDue(const MultipleArrowHandlerComp& volley)
{
    const auto remaining = static_cast<float>(volley.arrowCount - volley.spawnedArrowCount);
    // Rounding up yields at least one arrow in any frame that takes time while some remain. With
    // 110 left, a spawnTime of 1 and a frame of 0.03, 3.3 becomes 4.
    const float due = std::ceil(Time::Delta() / volley.spawnTime * remaining);
    // A spawnTime of 0 gives infinity or NaN, which must not be cast to int, so nothing is due.
    // The clamp keeps a long frame from exceeding the volley's count.
    return std::isfinite(due) ? static_cast<int>(Clamp(due, 0, remaining)) : 0;
}

Vec3 RandomPointWithin(const Vec3& halfSize)
{
    Vec3 point;
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = Random::Current().Range(-halfSize[axis], halfSize[axis]);
    return point;
}

} // namespace

void MultipleArrowAbilitySystem::Update()
{
    if (Input::WentDown(Key::O))
        Q().For<MultipleArrowAbilityComp>(
            [](MultipleArrowAbilityComp& ability) { ability.isActive = !ability.isActive; });

    Q().For<MultipleArrowHandlerComp>([this](MultipleArrowHandlerComp& volley) { SpawnDueArrows(volley); });
}

void MultipleArrowAbilitySystem::SpawnDueArrows(MultipleArrowHandlerComp& volley)
{
    const int due = ArrowsDue(volley);
    // Without a bow no arrow is made or counted, so the volley stays due.
    const Ref<Transform> bow = due > 0 ? FindTransform<Weapon::Bow::BowComp>(*this) : nullptr;
    for (int i = 0; bow && i < due; ++i)
    {
        SpawnArrow(volley, bow->Rotation());
        ++volley.spawnedArrowCount;
    }
}

void MultipleArrowAbilitySystem::SpawnArrow(const MultipleArrowHandlerComp& volley, const Quat& rotation)
{
    const Vec3 position = volley.spawnPoint + Axis::Up * BoxHeight + RandomPointWithin(volley.scale);
    const Entity entity = GameObjectEntityCreation::InstantiatePooled(world(), volley.arrowPrefab, position, rotation);

    ArrowComp& arrow = entity.GetComponent<ArrowComp>();
    arrow.speed = volley.speed;
    arrow.direction = Camera::Main().GetTransform().Forward();
    arrow.strecthT = volley.strecthT;
    // The arrow detection sweeps from lastPosition, so it has to match the place where this copy
    // appears.
    arrow.lastPosition = position;

    // The action outlives this call, so it holds its own copy of the entity.
    const auto playSound = [this, entity] { Get<Sound::WeaponSoundSystem>().PlayAbilitySound(entity, 0); };
    entity.AddComponent(Weapon::Bow::DelayArrowComp{.timer = Timer(arrow.delayDuration), .action = playSound});
    entity.AddComponent<MultipleArrowAbilityArrowComp>();
}

} // namespace Game::Scripts::Weapon::Ability::Bow
