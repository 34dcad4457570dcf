/*
 * Moves every cube by the default finger's drag, and makes it hop when the finger lifts. The
 * finger is read once per call, so all cubes react to the same input, and touches on the UI are
 * ignored.
 */
#include "game/TempGame/TempSystem.h"

#include "game/Shared/Vibration.h"
#include "input/FingerInput.h"
#include "tween/TweenSystem.h"

namespace Game::Scripts::TempGame {
namespace {

constexpr float HopDuration = 1;
constexpr float HopHeight = 2;

} // namespace

void TempSystem::MoveCube()
{
    const Zorva::Input::Finger finger = Zorva::Input::FingerInput::Default();
    const Vec2 drag = finger.onUI ? Vec2() : finger.DeltaInch();

    Q().For<CubeComp, TransformComp>([&](Entity entity, const CubeComp& cube, const TransformComp& pose) {
        // The drag's y becomes world z: at speed 2, half an inch upwards moves a cube by 1 along
        // z.
        pose.transform->SetPosition(pose.transform->Position() + Vec3(drag.x, 0, drag.y) * cube.speed);
        if (finger.downThisFrameNoUI())
        {
            Vibration::PlayHaptic(Vibration::HapticType::HeavyImpact);
            // A new touch ends a hop that is still running, before the release can start another.
            Zorva::Tween::ForceCompleteTween(entity);
        }
        if (finger.downNoUI())
            Vibration::PlayRepeatingHaptic(Vibration::HapticType::LightImpact, Time::Delta());
        if (finger.upThisFrame && !finger.onUI)
            Zorva::Tween::Tween(entity, false).Jump(HopDuration, Axis::Up * HopHeight);
    });
}

} // namespace Game::Scripts::TempGame
