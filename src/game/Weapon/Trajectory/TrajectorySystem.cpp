/*
 * Shows where a shot would go for as long as the finger aims. Late in each frame the path is
 * predicted anew from the camera's direction and the current pull, cut where it meets the scenery,
 * and then drawn with a marker at the end. Weapons create the previews, and Update here destroys
 * them all when the touch ends or the level is no longer being played.
 */
#include "game/Weapon/Trajectory/TrajectorySystem.h"

#include "engine/render/Camera.h"
#include "game/Level/LevelState.h"
#include "game/Weapon/Bow/BowComps.h"
#include "input/FingerInput.h"

namespace Game::Scripts::Weapon::Trajectory {
namespace {

/// Keeps the marker from flickering in the surface.
constexpr float MarkerLift = 0.025f;

/// Takes the very steps that the physics world takes for a body without drag: velocity first, then position.
void Predict(TrajectoryComp& preview)
{
    // The same product that launches the shot: 40 at half a pull gives 20.
    const float speed = preview.maxSpeed * preview.normalizedT;
    // Movement per step and not speed, hence the step squared: a gravity of -10 and a step of 0.02
    // add -0.004 to each move.
    const Vec3 fall = Physics::Gravity() * Time::PhysicsStep * Time::PhysicsStep;
    Vec3 move = Camera::Main().GetTransform().Forward() * speed * Time::PhysicsStep;
    Vec3 position = preview.baseTransform->ToWorld(preview.localPosition);

    preview.segments.resize(preview.maxSegmentCount);
    preview.segments[0] = position;
    preview.numSegments = 1;
    for (int step = 0; preview.numSegments < preview.maxSegmentCount; ++step)
    {
        move += fall;
        position += move;
        // Step 0 is kept too. With a modulo of 5 the points lie 1, 6 and 11 physics steps after
        // the start.
        if (step % preview.segmentStepModulo == 0)
            preview.segments[preview.numSegments++] = position;
    }
}

void DrawLine(const TrajectoryComp& preview)
{
    preview.lineRenderer->GetTransform().SetPosition(preview.segments[0]);
    const std::span<const Vec3> points = preview.trajectoryPoints.Span();
    preview.lineRenderer->points.assign(points.begin(), points.end());
}

void PlaceMarker(Transform& marker, const std::optional<CastHit>& hit)
{
    // Hidden while the path meets no scenery.
    marker.Owner().SetActive(hit.has_value());
    if (hit)
        marker.SetPose(hit->point + hit->normal * MarkerLift,
                       LookRotation(hit->normal, glm::cross(hit->normal, Axis::Right)));
}

} // namespace

void TrajectorySystem::Update()
{
    const Zorva::Input::Finger finger = Zorva::Input::FingerInput::Default();
    // Nothing of the aim stays over the end of the level, though the button that drew it is still held.
    const bool fighting = GetInjection<LevelState>()->state == LevelState::GameState::Game;
    if (finger.upThisFrame || finger.cancelledThisFrame || !fighting)
        Q().Include<TrajectoryComp>().For([](Entity preview) { preview.Destroy(); });
}

void TrajectorySystem::LateUpdate()
{
    Q().For<TrajectoryComp>([this](TrajectoryComp& preview) {
        Predict(preview);
        const std::optional<CastHit> hit = CutAtScenery(preview);
        DrawLine(preview);
        PlaceMarker(*preview.trajectoryEndPoint, hit);
    });

    if (GetInjection<LevelState>()->usingWeaponType == WeaponType::Bow)
        TurnWithBow();
}

std::optional<CastHit> TrajectorySystem::CutAtScenery(TrajectoryComp& preview) const
{
    preview.trajectoryPoints.Clear();
    // Casts along one span between neighbouring points at a time, so there is one span fewer than
    // points.
    for (int i = 0; i + 1 < preview.maxSegmentCount; ++i)
    {
        const Vec3 from = preview.segments[i];
        const Vec3 span = preview.segments[i + 1] - from;
        const auto hit = Physics::CastRay({from, Normalized(span)}, glm::length(span), environmentLayer);
        preview.trajectoryPoints.Add(hit ? hit->point : from);
        if (hit)
            return hit;
    }
    return std::nullopt;
}

void TrajectorySystem::TurnWithBow()
{
    Q().Include<Bow::BowComp>().For<TransformComp>([this](const TransformComp& bow) {
        // Only the turn about y is kept, so a bow tilted up or down doesn't tilt the parts.
        const Quat heading = FromEuler({0, ToEuler(bow.transform->Rotation()).y, 0});
        Q().For<TrajectoryComp>([&](const TrajectoryComp& preview) {
            for (const Ref<Transform>& part : preview.rotatingParts)
                part->SetRotation(heading);
        });
    });
}

} // namespace Game::Scripts::Weapon::Trajectory
