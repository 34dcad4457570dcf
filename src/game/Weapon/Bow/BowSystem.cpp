/*
 * Turns the finger's press, hold and release into a drawn bow and a flying arrow, and lets the bow
 * wobble back to rest afterwards. BowStrecthComp marks a draw and ResetBowComp a wobble, and a bow
 * with either can't begin another draw. An arrow goes through stages too: kinematic on the spawn
 * point while nocked, then DelayArrowComp from the release, then MovingArrowComp in flight.
 * Release reads the aim preview for a volley, so the preview has to exist until then.
 */
#include "game/Weapon/Bow/BowSystem.h"

#include "engine/render/Camera.h"
#include "game/Level/LevelState.h"
#include "game/Level/PrefabReferences.h"
#include "game/Sound/WeaponSoundSystem.h"
#include "game/Weapon/Trajectory/TrajectoryComps.h"
#include "input/FingerInput.h"
#include "misc/MiscComps.h"

namespace Game::Scripts::Weapon::Bow {

using Sound::WeaponSoundSystem;
using Trajectory::TrajectoryComp;
using Zorva::Input::Finger;
namespace FingerInput = Zorva::Input::FingerInput;

namespace {

// Counted from the launch, when LaunchArrows adds the component, so time spent nocked or waiting
// doesn't use it up.
constexpr float ArrowLifeTime = 5;

/// The three moving parts of the bow.
struct Bend
{
    static Bend At(float limbAngle, const Vec3& rope)
    {
        return {FromEuler({0, 0, limbAngle}), FromEuler({0, 0, -limbAngle}), rope};
    }

    Quat upperLimb;
    Quat lowerLimb;
    Vec3 rope;
};

struct Bones
{
    explicit Bones(const BowComp& bow) : upper(bow.bowUpperBone), lower(bow.bowLowerBone), rope(bow.bowRopeBone) {}

    Bend Current() const { return {upper->LocalRotation(), lower->LocalRotation(), rope->LocalPosition()}; }

    void Blend(const Bend& from, const Bend& to, float t) const
    {
        upper->SetLocalRotation(Lerp(from.upperLimb, to.upperLimb, t));
        lower->SetLocalRotation(Lerp(from.lowerLimb, to.lowerLimb, t));
        rope->SetLocalPosition(Lerp(from.rope, to.rope, t));
    }

    Ref<Transform> upper;
    Ref<Transform> lower;
    Ref<Transform> rope;
};

struct WobblePhase
{
    /// After a full draw.
    float duration;
    Bend from;
    Bend to;
};

/// After a full draw, the seconds that the bow as a whole takes to slide back.
constexpr float BowReturnDuration = 0.15f;

std::array<WobblePhase, 4> WobblePhases(const Bend& released, const Vec3& ropeRest)
{
    // The overshoot shifts the rope along up from its rest: 0.5, then -0.2, then 0.1, so it swings
    // past rest in alternating directions by less each time.
    const auto at = [&](float angle, float overshoot) { return Bend::At(angle, ropeRest + Axis::Up * overshoot); };
    constexpr float rest = BowSystem::bowDefaultAngle;
    return {{
        {0.1f, released, at(BowSystem::bowMinStrecthAngle, 0.5f)},
        {0.05f, at(rest, 0.5f), at(rest + 5, -0.2f)},
        {0.02f, at(rest + 5, -0.2f), at(rest + 2, 0.1f)},
        {0.0075f, Bend::At(rest + 2, released.rope), at(rest, 0.1f)},
    }};
}

} // namespace

void BowSystem::Update()
{
    if (GetInjection<LevelState>()->usingWeaponType != WeaponType::Bow)
        return;

    StepWobble();
    const Finger finger = FingerInput::Default();
    if (finger.cancelledThisFrame)
        CancelDraw();
    if (finger.downNoUI())
    {
        // Called in every frame of the hold, but acts only on a bow that is neither drawn nor
        // wobbling. A press held through a wobble thus starts the draw once the wobble is over.
        StartDraw();
        // Draw is evaluated first, and has then stored the arrow speed that UpdatePreview reads.
        UpdatePreview(Draw());
    }
    if (finger.upThisFrame)
        Release();
    LaunchArrows();
    FaceArrowsForward();
}

void BowSystem::StepWobble()
{
    Q().For<ResetBowComp>([](Entity bow, ResetBowComp& wobble) {
        // Update returns true once the coroutine has finished, and removing the component is what
        // lets StartDraw take the bow again.
        if (wobble.bowResetRoutine.Update())
            bow.RemoveComponent<ResetBowComp>();
    });
}

void BowSystem::StartDraw()
{
    Q().Exclude<ResetBowComp, BowStrecthComp>().For<TransformComp, BowComp, AbilityComp>(
        [this](Entity bowEntity, const TransformComp& pose, BowComp& bow, const AbilityComp& ability) {
            const Entity arrow = NockArrow(*pose.transform, bow);
            // Chosen once, at the start of the draw. Switching the ability during the draw leaves
            // the preview as it is.
            const Template& previewPrefab = ability.isActive ? ability.trajectoryPrefab : bow.trajectory;
            Trajectory::CreatePreview(world(), previewPrefab, arrow, *pose.transform, *bow.arrowSpawnPoint)
                .AddComponent<ArrowTrajectoryComp>();

            Get<WeaponSoundSystem>().PlayWeaponSound(bowEntity);
            bowEntity.AddComponent<BowStrecthComp>();
        });
}

// Puts an arrow on the spawn point and resets what a pooled one may keep from an earlier flight.
Entity BowSystem::NockArrow(const Transform& bowTransform, BowComp& bow)
{
    const Vec3 position = bow.arrowSpawnPoint->Position();
    const Entity arrowEntity = GameObjectEntityCreation::InstantiatePooled(
        world(), GetInjection<PrefabReferences>()->defaultArrowPrefab, position, bowTransform.Rotation());
    bow.arrowEntities.Clear();
    bow.arrowEntities.Add(arrowEntity);
    // As a child it follows the spawn point through the draw, until LaunchArrows detaches it.
    arrowEntity.GetComponent<TransformComp>().transform->SetParent(&*bow.arrowSpawnPoint);

    ArrowComp& arrow = arrowEntity.GetComponent<ArrowComp>();
    arrow.rigidbody->SetKinematic(true);
    arrow.lastPosition = position;
    return arrowEntity;
}

// Poses the drawn bow for this frame and returns how far it is drawn, or 0 if none is.
float BowSystem::Draw()
{
    float t = 0;
    Q().Include<BowStrecthComp>().For<TransformComp, BowComp>([&](const TransformComp& pose, BowComp& bow) {
        bow.strecthTimer.Update(Time::Delta());
        t = bow.strecthTimer.NormalizedTime();
        // Halfway through the draw t is 0.5 and the limbs stand at about 118, between 106 and 130.
        Bones(bow).Blend(Bend::At(bowDefaultAngle, bow.ropeStartPos), Bend::At(bowMaxStrecthAngle, bow.ropeEndPos), t);
        pose.transform->SetLocalPosition(Lerp(bow.bowStartPos, bow.bowEndPos, t));

        for (const Entity arrowEntity : bow.arrowEntities)
        {
            ArrowComp& arrow = arrowEntity.GetComponent<ArrowComp>();
            // The full speed and the draw are kept apart until LaunchArrows multiplies them.
            // Setting the speed anew also undoes that product on a reused arrow.
            arrow.speed = bow.arrowSpeed;
            arrow.strecthT = t;
        }
    });
    return t;
}

void BowSystem::UpdatePreview(float t)
{
    Q().Include<ArrowTrajectoryComp>().For<TrajectoryComp>(
        [t](TrajectoryComp& preview) { preview.ShowPull(t, preview.arrowEntity.GetComponent<ArrowComp>().speed); });
}

/// A draw that was never let go shoots nothing: its arrow goes back and the bow is at rest for the next press.
void BowSystem::CancelDraw()
{
    // No ResetBowComp is added, so the next draw has no wobble to wait for. The preview isn't
    // touched here: TrajectorySystem removes it on the same cancelled touch.
    Q().Include<BowStrecthComp>().For<TransformComp, BowComp>(
        [this](Entity bowEntity, const TransformComp& pose, BowComp& bow) {
            for (const Entity arrow : bow.arrowEntities)
            {
                // Detached first, or a pooled arrow could go back while still a child of the bow.
                arrow.GetComponent<TransformComp>().transform->SetParent(nullptr);
                arrow.Destroy();
            }
            bow.arrowEntities.Clear();
            bow.strecthTimer.Restart();
            const Bend rest = Bend::At(bowDefaultAngle, bow.ropeStartPos);
            Bones(bow).Blend(rest, rest, 0);
            pose.transform->SetLocalPosition(bow.bowStartPos);
            Get<WeaponSoundSystem>().StopWeaponSound(bowEntity);
            bowEntity.RemoveComponent<BowStrecthComp>();
        });
}

void BowSystem::Release()
{
    Q().Include<BowStrecthComp>().For<BowComp, AbilityComp>(
        [this](Entity bowEntity, BowComp& bow, AbilityComp& ability) {
            // Read before the restart, which would lose it.
            const float strecthT = bow.strecthTimer.NormalizedTime();
            bow.strecthTimer.Restart();

            LooseArrows(bowEntity, bow);
            if (ability.isActive)
                OrderVolley(bow, ability, strecthT);
            ShowReleaseEffect();

            bowEntity.AddComponent(ResetBowComp{.bowResetRoutine = Zorva::Core::Routine(BowResetCor(strecthT))});
            bowEntity.RemoveComponent<BowStrecthComp>();
        });
}

// Only starts each arrow's delay. The arrows stay kinematic and attached to the bow until
// LaunchArrows.
void BowSystem::LooseArrows(Entity bowEntity, BowComp& bow)
{
    // Runs from LaunchArrows when the delay is over, by when the bow may be gone, hence the check.
    const auto stopDrawSound = [this, bowEntity] {
        if (bowEntity.IsAlive())
            Get<WeaponSoundSystem>().StopWeaponSound(bowEntity);
    };
    for (const Entity arrowEntity : bow.arrowEntities)
    {
        ArrowComp& arrow = arrowEntity.GetComponent<ArrowComp>();
        // Fixed at the release, so turning the camera during the delay doesn't change the shot.
        arrow.direction = Camera::Main().GetTransform().Forward();
        arrowEntity.AddComponent(DelayArrowComp{.timer = Timer(arrow.delayDuration), .action = stopDrawSound});
        Get<WeaponSoundSystem>().PlayWeaponSound(arrowEntity);
    }
    // Loosed arrows leave the list, so a later CancelDraw can't destroy them.
    bow.arrowEntities.Clear();
}

void BowSystem::OrderVolley(const BowComp& bow, AbilityComp& ability, float strecthT)
{
    SpendUse(ability);

    Ability::Bow::MultipleArrowHandlerComp volley{.arrowPrefab = GetInjection<PrefabReferences>()->defaultArrowPrefab,
                                                  .arrowCount = ability.arrowCount,
                                                  .spawnTime = ability.spawnDuration,
                                                  .speed = bow.arrowSpeed,
                                                  .strecthT = strecthT,
                                                  .spawnPoint = bow.arrowSpawnPoint->Position(),
                                                  .scale = Vec3(1)};
    // The preview holds the aim, and must still exist here although the same release makes
    // TrajectorySystem destroy it. Without one the target keeps its default and the scale stays 1.
    Q().For<TrajectoryComp>([&](const TrajectoryComp& preview) {
        volley.targetPoint = preview.trajectoryEndPoint->Position();
        // When the ability was switched on in mid-draw, this is the ordinary preview, which has no area.
        if (preview.areaTransform)
            volley.scale = preview.areaTransform->LocalScale();
    });
    world().CreateEntity(volley);
}

void BowSystem::ShowReleaseEffect()
{
    Q().For<TransformComp, BowComp>([this](const TransformComp& pose, const BowComp& bow) {
        GameObjectEntityCreation::Instantiate(world(), GetInjection<PrefabReferences>()->arrowShootParticle,
                                              bow.arrowSpawnPoint->Position(), pose.transform->Rotation());
    });
}

void BowSystem::LaunchArrows()
{
    Q().For<TransformComp, ArrowComp, DelayArrowComp>(
        [](Entity arrowEntity, const TransformComp& pose, ArrowComp& arrow, DelayArrowComp& delay) {
            if (!delay.timer.Update(Time::Delta()))
                return;

            pose.transform->SetParent(nullptr);
            // With a full speed of 40 and half a draw this gives 20.
            arrow.speed *= arrow.strecthT;
            arrow.rigidbody->SetKinematic(false);
            arrow.rigidbody->SetVelocity(arrow.direction * arrow.speed);
            arrow.trailRenderer->Clear();
            arrow.trailRenderer->SetEnabled(true);
            if (delay.action)
                delay.action();

            arrowEntity.RemoveComponent<DelayArrowComp>();
            arrowEntity.AddComponent<MovingArrowComp>();
            arrowEntity.AddComponent(Zorva::Misc::DestroyLaterComp{.lifeTime = ArrowLifeTime});
        });
}

// Turns flying arrows along their velocity, so that they tip over as the path bends.
void BowSystem::FaceArrowsForward()
{
    Q().Include<MovingArrowComp>().For<TransformComp, ArrowComp>([](const TransformComp& pose, const ArrowComp& arrow) {
        pose.transform->SetRotation(LookRotation(arrow.rigidbody->Velocity()));
    });
}

// normalizedTime scales every duration here, so a half draw wobbles for half as long. At a full
// draw the phases add up to 0.1775 seconds, and the slide back takes 0.15 alongside them.
Zorva::Steps BowSystem::BowResetCor(float normalizedTime)
{
    // Copied out, because the bow's components move between frames.
    std::optional<Bones> bones;
    Ref<Transform> bowTransform;
    Vec3 ropeStartPos;
    Vec3 bowStartPos;
    Q().For<TransformComp, BowComp>([&](const TransformComp& pose, const BowComp& bow) {
        bones.emplace(bow);
        bowTransform = pose.transform;
        ropeStartPos = bow.ropeStartPos;
        bowStartPos = bow.bowStartPos;
    });
    // The first step comes a frame after the release, by when the bow may be gone or no longer a bow.
    if (!bones)
        co_return;

    Timer fixBowTimer(BowReturnDuration * normalizedTime);
    const Vec3 bowCurrentPos = bowTransform->LocalPosition();
    const auto returnBow = [&] {
        fixBowTimer.Update(Time::Delta());
        bowTransform->SetLocalPosition(Lerp(bowCurrentPos, bowStartPos, fixBowTimer.NormalizedTime()));
    };

    // Taken before the first blend, so the wobble starts from the pose in which the release left
    // the bow.
    const auto phases = WobblePhases(bones->Current(), ropeStartPos);
    for (const WobblePhase& phase : phases)
    {
        Timer timer(phase.duration * normalizedTime);
        while (!timer.Update(Time::Delta()))
        {
            bones->Blend(phase.from, phase.to, timer.NormalizedTime());
            returnBow();
            co_yield Zorva::NextStep;
        }
    }
    while (!fixBowTimer.Update(Time::Delta()))
    {
        returnBow();
        co_yield Zorva::NextStep;
    }
}

} // namespace Game::Scripts::Weapon::Bow
