#include "game/Weapon/Catapult/CatapultSystem.h"

#include "engine/render/Camera.h"
#include "game/Level/LevelState.h"
#include "game/Level/PrefabReferences.h"
#include "game/Sound/WeaponSoundSystem.h"
#include "game/Weapon/Trajectory/TrajectoryComps.h"
#include "input/FingerInput.h"
#include "misc/MiscComps.h"
#include "tween/TweenSystem.h"

namespace Game::Scripts::Weapon::Catapult {

using Sound::WeaponSoundSystem;
using Trajectory::TrajectoryComp;
using Zorva::Input::Finger;
namespace FingerInput = Zorva::Input::FingerInput;
namespace Easing = Zorva::Tween::Easing;

namespace {

constexpr float BoulderStartScale = 0.1f;
constexpr float BoulderGrowDuration = 0.25f;
constexpr float BoulderLifeTime = 6;

Quat ArmRotation(float angle)
{
    return FromEuler({0, angle, 0});
}

void PoseArm(const CatapultComp& catapult, float t)
{
    const Quat rotation = ArmRotation(Lerp(catapult.freeXRot, catapult.strecthXRot, t));
    catapult.catapultArm->SetLocalRotation(rotation);
    catapult.armRotatorModel->SetLocalRotation(rotation);
}

/// Forward to the rest angle, where the boulder leaves, and two bounces. A shorter pull swings for less time.
void Swing(Transform& part, float restAngle, float t, std::function<void()> onLaunch, std::function<void()> onEnd)
{
    Zorva::Tween::Tween(part, true)
        .RotateTo(0.5f * t, ArmRotation(restAngle), Easing::SmoothStart3)
        .AddCallback(std::move(onLaunch))
        .RotateTo(0.2f * t, ArmRotation(restAngle + 5), Easing::SmoothStop3)
        .RotateTo(0.25f * t, ArmRotation(restAngle), Easing::SmoothStart3)
        .RotateTo(0.1f * t, ArmRotation(restAngle + 2), Easing::SmoothStop3)
        .RotateTo(0.15f * t, ArmRotation(restAngle), Easing::SmoothStart3)
        .AddCallback(std::move(onEnd))
        .RunCoroutine(part.Owner().Get<Zorva::Tween::TweenRunner::TweenRunnerMono>());
}

void Launch(Body& boulder, float speed)
{
    boulder.SetKinematic(false);
    boulder.SetVelocity(Camera::Main().GetTransform().Forward() * speed);
}

} // namespace

void CatapultSystem::Update()
{
    if (GetInjection<LevelState>()->usingWeaponType != WeaponType::Catapult)
        return;

    const Finger finger = FingerInput::Default();
    if (finger.cancelledThisFrame)
        CancelPull();
    if (finger.downThisFrameNoUI())
        LoadBoulder();
    if (finger.down)
    {
        PullArm();
        UpdatePreview();
    }
    if (finger.upThisFrame)
        Throw(finger);
}

void CatapultSystem::LoadBoulder()
{
    Q().Exclude<CatapultShootComp>().For<TransformComp, CatapultComp>(
        [this](Entity catapultEntity, const TransformComp& pose, CatapultComp& catapult) {
            // A cancelled touch, a pause or a change of weapon can swallow the release.
            if (catapult.projectileEntity.IsAlive())
                Unload(catapultEntity, catapult);
            // The ring goes back to the bow only when the camera lets it, so presses can come in meanwhile.
            if (catapult.numberOfUseCount < 1)
                return;

            Get<WeaponSoundSystem>().PlayWeaponSound(catapultEntity);
            catapult.projectileEntity = CreateBoulder(*catapult.projectilePoint);
            Trajectory::CreatePreview(world(), catapult.trajectory, catapultEntity, *pose.transform,
                                      *catapult.projectilePoint)
                .AddComponent<CatapultTrajectoryComp>();
            catapultEntity.AddComponent<CatapultStretchComp>();
        });
}

void CatapultSystem::Unload(Entity catapultEntity, CatapultComp& catapult)
{
    catapult.projectileEntity.Destroy();
    Q().Include<CatapultTrajectoryComp>().For<TrajectoryComp>([&](Entity entity, const TrajectoryComp& preview) {
        if (preview.arrowEntity == catapultEntity)
            entity.Destroy();
    });

    // The next preview starts where the arm is now, and that has to be where the boulder will leave it.
    catapult.strecthTimer.Restart();
    PoseArm(catapult, 0);
}

/// A pull that was never let go throws nothing, and leaves the arm at rest.
void CatapultSystem::CancelPull()
{
    Q().Include<CatapultStretchComp>().For<CatapultComp>([this](Entity catapultEntity, CatapultComp& catapult) {
        if (catapult.projectileEntity.IsAlive())
            Unload(catapultEntity, catapult);
        Get<WeaponSoundSystem>().StopWeaponSound(catapultEntity);
        catapultEntity.RemoveComponent<CatapultStretchComp>();
    });
}

Entity CatapultSystem::CreateBoulder(Transform& projectilePoint)
{
    const Entity boulder = GameObjectEntityCreation::Instantiate(
        world(), GetInjection<PrefabReferences>()->defaultBoulderPrefab, projectilePoint.Position(), Quat());
    boulder.GetComponent<TransformComp>().transform->SetLocalScale(Vec3(BoulderStartScale));
    Zorva::Tween::Tween(boulder, false).ScaleTo(BoulderGrowDuration, Vec3(1), Easing::Linear);
    boulder.GetComponent<CatapultProjectileComp>().followPoint = projectilePoint;
    return boulder;
}

void CatapultSystem::PullArm()
{
    Q().Include<CatapultStretchComp>().For<CatapultComp>([](CatapultComp& catapult) {
        catapult.strecthTimer.Update(Time::Delta());
        PoseArm(catapult, catapult.strecthTimer.NormalizedTime());
    });
}

void CatapultSystem::UpdatePreview()
{
    Q().Include<CatapultTrajectoryComp>().For<TrajectoryComp>([](TrajectoryComp& preview) {
        const CatapultComp& catapult = preview.arrowEntity.GetComponent<CatapultComp>();
        preview.ShowPull(catapult.strecthTimer.NormalizedTime(), catapult.projectileSpeed);
    });
}

void CatapultSystem::Throw(const Finger& finger)
{
    Q().Exclude<CatapultShootComp>().For<CatapultComp>([&](Entity catapultEntity, CatapultComp& catapult) {
        Get<WeaponSoundSystem>().PlayWeaponSound(catapultEntity);
        // A touch that began on a button loaded nothing. A boulder still on the arm then stays from a touch whose
        // release went unseen during a pause, and waits for the next press to replace it.
        if (finger.inputStartedOnUI || !catapult.projectileEntity.IsAlive())
            return;

        const float t = catapult.strecthTimer.NormalizedTime();
        const Entity boulder = std::exchange(catapult.projectileEntity, Entity::Null);
        catapult.strecthTimer.Restart();
        boulder.AddComponent(Zorva::Misc::DestroyLaterComp{.lifeTime = BoulderLifeTime});
        catapultEntity.AddComponent<CatapultShootComp>();
        catapultEntity.RemoveComponent<CatapultStretchComp>();

        // This comes last: after a very short pull the whole swing is over within the call.
        StartSwing(catapultEntity, catapult, boulder.GetComponent<CatapultProjectileComp>().rb, t);
    });
}

void CatapultSystem::StartSwing(Entity catapultEntity, const CatapultComp& catapult, Ref<Body> boulder, float t)
{
    const float speed = catapult.projectileSpeed * t;
    const Template effect = GetInjection<PrefabReferences>()->boulderShootParticle;

    const auto launch = [=] {
        if (boulder)
            Launch(*boulder, speed);
    };
    const auto launchWithEffect = [=] {
        launch();
        if (boulder && catapultEntity.IsAlive())
            GameObjectEntityCreation::Instantiate(*catapultEntity.world, effect, boulder->Position(),
                                                  LookRotation(boulder->Velocity()));
    };
    const auto end = [=] {
        if (catapultEntity.IsAlive())
            catapultEntity.RemoveComponent<CatapultShootComp>();
    };
    const auto endAndSpend = [=] {
        end();
        if (catapultEntity.IsAlive())
            SpendUse(catapultEntity.GetComponent<CatapultComp>());
    };

    Swing(*catapult.catapultArm, catapult.freeXRot, t, launch, endAndSpend);
    Swing(*catapult.armRotatorModel, catapult.freeXRot, t, launchWithEffect, end);
}

} // namespace Game::Scripts::Weapon::Catapult
