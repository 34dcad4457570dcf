/*
 * Turns earned currency that is not yet displayed into flying icons. One pass over the spawners
 * finds the highest priority that has work, and a second lets unpaused spawners at that level
 * emit. Each launch books its share as in flight; the callback after the flight takes it off both
 * the in-flight and the undisplayed amount, which raises the displayed value.
 */
#include "ui/CurrencyUISystem.h"

#include "base/Log.h"
#include "bridge/Bridge.h"
#include "tween/TweenSystem.h"
#include "ui/CurrencyComps.h"
#include "ui/UICurvedMovement.h"

namespace Zorva::UI {

using Ecs::Entity;

namespace {

int PendingAmount(const CurrencySpawnerComp& spawner)
{
    if (!spawner.currencyDataEntity.IsAlive())
        return 0;

    const CurrencyDataComp& data = spawner.currencyDataEntity.GetComponent<CurrencyDataComp>();
    // What already flies is left out, or the next frame would launch it again.
    const Amount pending = data.notReadyToBeDisplayed - data.liveParticleValues;
    if (pending < INT32_MIN || pending > INT32_MAX)
        throw OverflowError("The pending amount " + pending.str() + " does not fit 32 bits");
    return pending.convert_to<int>();
}

std::string NameOf(Entity spawnerEntity)
{
    if (spawnerEntity.HasComponent<EcsKelvo::GameObjectEntityComp>())
        return EcsKelvo::GetGameObject(spawnerEntity).Path();
    return fmt::format("entity {}", spawnerEntity.id.idx);
}

void Arrive(Entity dataEntity, Entity spawnerEntity, int share)
{
    // Either entity may be gone when the icon lands, so each is tested by itself.
    if (dataEntity.IsAlive() && dataEntity.HasComponent<CurrencyDataComp>())
    {
        CurrencyDataComp& data = dataEntity.GetComponent<CurrencyDataComp>();
        // Both drop by the share: the display rises, yet the amount still to be emitted stays the
        // same.
        data.liveParticleValues -= share;
        data.notReadyToBeDisplayed -= share;
    }
    if (spawnerEntity.IsAlive() && spawnerEntity.HasComponent<CurrencySpawnerComp>())
        --spawnerEntity.GetComponent<CurrencySpawnerComp>().liveParticles;
}

} // namespace

void CurrencyUISystem::Update()
{
    const int highest = HighestBusyPriority();
    Q().For<CurrencySpawnerComp>([&](Entity entity, CurrencySpawnerComp& spawner) {
        if (spawner.pause || spawner.priority < highest)
            return;
        try
        {
            Emit(entity, spawner);
        }
        catch (const OverflowError&)
        {
            // Already logged by the priority pass in this frame.
        }
    });
}

int CurrencyUISystem::HighestBusyPriority() const
{
    int highest = 0;
    Q().For<CurrencySpawnerComp>([&](Entity entity, const CurrencySpawnerComp& spawner) {
        // Icons in flight count as work, so lower priorities wait until the last one lands.
        bool busy = spawner.liveParticles != 0;
        try
        {
            busy |= PendingAmount(spawner) != 0;
        }
        catch (const OverflowError& failure)
        {
            // Thrown on, it would skip every UI system after this one, and the clicks of the frame with them.
            Log::Error("[Currency] {}: {}", NameOf(entity), failure.what());
            busy = true;
        }
        if (busy)
            highest = std::max(highest, spawner.priority);
    });
    return highest;
}

void CurrencyUISystem::Emit(Entity spawnerEntity, CurrencySpawnerComp& spawner)
{
    const int amount = PendingAmount(spawner);
    const int each = spawner.currencyPerCurrencyParticle;
    // In 64 bits, where the lowest int can be divided by -1.
    const std::int64_t icons = each == 0 ? 0 : std::int64_t{amount} / each;
    // The last icon takes the remainder: 25 at 10 each gives two icons, of 10 and 25 - 10 = 15.
    // With 7 nothing is launched and the 7 stay pending.
    for (std::int64_t icon = 1; icon <= icons; ++icon)
        LaunchIcon(spawnerEntity, spawner, icon < icons ? each : static_cast<int>(amount - each * (icons - 1)));
}

void CurrencyUISystem::LaunchIcon(Entity spawnerEntity, CurrencySpawnerComp& spawner, int share)
{
    const Kelvo::Vec3 start = spawner.spawnPos->GetTransform().Position();
    const Kelvo::Vec3 end = spawner.targetPos->GetTransform().Position();
    const Entity icon = EcsKelvo::Instantiate(world(), spawner.prefab);
    Kelvo::Transform& transform = EcsKelvo::GetTransform(icon);
    transform.SetParent(&spawner.container->GetTransform(), Kelvo::KeepPose::Local);
    // Set after the parent, since keeping the local pose under a new parent can move the icon in
    // the world.
    transform.SetPosition(start);

    const float duration = spawner.movementDuration.Random();
    const Entity dataEntity = spawner.currencyDataEntity;
    // Booked at once, so another spawner of the same data finds only the rest in this frame.
    dataEntity.GetComponent<CurrencyDataComp>().liveParticleValues += share;
    ++spawner.liveParticles;
    UIMoveCurved(Tween::Tween(icon, false), duration, *spawner.container, start, end).AddCallback([=] {
        Arrive(dataEntity, spawnerEntity, share);
    });
}

} // namespace Zorva::UI
