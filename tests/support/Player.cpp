/*
 * Plays the game through the pointer, as a person would. A turn rests, looks at the enemies, may
 * switch weapon, picks a target, drags until the aim and the draw are ready, and lets go. The
 * limits add a reaction time, a top drag speed and errors of aim and lead. Waiting steps the run
 * frame by frame, so what was seen before a wait may be out of date after it.
 */
#include "support/Player.h"

#include "engine/device/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/Character/Enemy/EnemyComps.h"
#include "game/Character/Player/PlayerComps.h"
#include "game/GameUI/GameUIComps.h"
#include "game/Weapon/Ability/Bow/MultipleArrowComps.h"
#include "game/Weapon/Bow/BowComps.h"
#include "game/Weapon/Catapult/CatapultComps.h"
#include "game/Weapon/Trajectory/TrajectoryComps.h"
#include "input/Finger.h"

namespace Testing {

using namespace Game::Scripts;
using namespace Character::Enemy;
using namespace Character::Player;
using Weapon::Ability::Bow::MultipleArrowAbilityComp;
using Weapon::Bow::BowComp;
using Weapon::Catapult::CatapultComp;
using Weapon::Trajectory::TrajectoryComp;

namespace {

/// High enough to clear the corpses, which stop arrows too.
constexpr float ChestHeight = 1.4f;
constexpr float CrowdRadius = 3.5f;
// A target counts itself, so 3 means two others close by.
constexpr int CrowdForVolley = 3;
constexpr int CrowdForCatapult = 5;
/// Nobody bothers with enemies that are still specks.
constexpr float FarthestShot = 58;
// In seconds; after that the shot goes off however good the aim is.
constexpr float LongestAim = 3;

// From letting go to the boulder leaving the arm, and from the bow up to where a volley starts.
constexpr float ThrowDelay = 0.5f;
constexpr float VolleyLift = 2;

/// Pitch and yaw of the flatter of the two arcs that lead over `span`, or of the longest if none does.
Vec2 AimOver(const Vec3& span, float speed)
{
    const float gravity = -Physics::Gravity().y;
    const float distance = std::hypot(span.x, span.z);
    const float square = speed * speed;
    // Below zero when the target is out of reach; it is then taken as zero. With gravity 10, speed
    // 20 and a level span of 20, `square` is 400 and `room` 120000, so the rise is atan(53.6 /
    // 200), about 15 degrees. Upward pitch is negative, hence -15.
    const float room = square * square - gravity * (gravity * distance * distance + 2 * span.y * square);
    const float rise = std::atan2(square - std::sqrt(std::max(room, 0.0f)), gravity * distance);
    return glm::degrees(Vec2(-rise, std::atan2(span.x, span.z)));
}

template <class Earned>
bool IsEarned(const GameRun& run)
{
    // Stays false when no entity has both components.
    bool earned = false;
    run.World().Q().For<Earned, Weapon::EnemyKillCountComp>(
        [&](const Earned& weapon, const Weapon::EnemyKillCountComp& kills) {
            earned = kills.killCount >= weapon.activateKillCount;
        });
    return earned;
}

} // namespace

Player::Player(GameRun& game, Limits playerLimits, std::uint64_t seed) : run(game), limits(playerLimits), random(seed)
{
}

void Player::Play(float seconds)
{
    const double end = Time::Now() + seconds;
    while (run.IsPlaying() && Time::Now() < end)
        TakeTurn();
}

void Player::TakeTurn()
{
    Rest();
    PickWeapon(Look());
    // Looks again, because changing the weapon may have taken several frames.
    const std::optional<Target> seen = PickTarget(Look());
    Wait(limits.reaction);
    if (!seen || !run.IsPlaying())
        return;

    // The target is followed from where it was seen, so a turn or a stop in the meantime spoils the shot.
    const Vec3 velocity = seen->velocity * (1 + random.Range(-limits.leadError, limits.leadError));
    const double press = Time::Now();
    // The position is one reaction old, so it is moved on by that time: at speed 2 and a reaction
    // of 0.25, by 0.5.
    DrawAt(seen->position + velocity * limits.reaction, velocity);
    // Counted before letting go, while the weapon that shoots is still the one in hand.
    throws += HoldsCatapult();
    volleys += HoldsVolley();
    // Until then other targets are preferred, as this shot may still be on its way.
    shotAt[seen->enemy] = Time::Now() + 1.2;
    lastDraw = Time::Now() - press;
    lastShot = Time::Now();
    LetGo();
    while (run.Count<Weapon::Catapult::CatapultShootComp>() > 0 && !run.State().paused)
        Wait(0);
}

std::vector<Player::Target> Player::Look() const
{
    std::vector<Target> targets;
    const Vec3 gate = run.PositionOf<EnemyTargetComp>();
    run.World().Q().For<EnemyComp>([&](Entity entity, const EnemyComp& enemy) {
        const Vec3 feet = enemy.agent->GetTransform().Position();
        // The range is measured from the world's origin, not from the gate.
        if (glm::length(feet) < FarthestShot)
            targets.push_back(
                {entity, feet + Axis::Up * ChestHeight, enemy.agent->Velocity(), 0, glm::distance(feet, gate)});
    });
    for (Target& target : targets)
        for (const Target& other : targets)
            target.crowd += glm::distance(target.position, other.position) < CrowdRadius;
    return targets;
}

void Player::PickWeapon(const std::vector<Target>& targets)
{
    // A special weapon already in hand is kept. The search for the largest crowd below also needs
    // at least one target.
    if (targets.empty() || HoldsCatapult() || HoldsVolley())
        return;

    const int crowd = std::ranges::max(targets, {}, &Target::crowd).crowd;
    if (crowd >= CrowdForCatapult && IsEarned<CatapultComp>(run))
        ChooseCatapult();
    else if (crowd >= CrowdForVolley && IsEarned<MultipleArrowAbilityComp>(run))
        ChooseVolley();
}

std::optional<Player::Target> Player::PickTarget(const std::vector<Target>& targets) const
{
    const float crowdAppeal = HoldsCatapult() || HoldsVolley() ? 4 : 0;
    // The lowest cost wins. With a volley, a target 20 from the gate in a crowd of 5 costs 20 - 4
    // * 5 = 0 and beats a lone one at 10, which costs 6. A recent shot adds 15 but does not rule a
    // target out.
    const auto cost = [&](const Target& target) {
        const auto shot = shotAt.find(target.enemy);
        const bool underFire = shot != shotAt.end() && shot->second > Time::Now();
        return target.distanceToGate - crowdAppeal * static_cast<float>(target.crowd) + (underFire ? 15.0f : 0.0f);
    };
    return targets.empty() ? std::nullopt : std::optional(std::ranges::min(targets, {}, cost));
}

void Player::DrawAt(Vec3 target, Vec3 targetVelocity)
{
    // Drawn once per shot, so the aim is off by a steady amount and the drag can still settle.
    const Vec2 error = Vec2{random.Range(-1, 1), random.Range(-1, 1)} * limits.aimError;
    // The middle leaves room to drag in each direction.
    pointer = Vec2(Screen::Size()) / 2.0f;
    run.Point(PointerAction::Press, pointer);

    const double start = Time::Now();
    for (bool ready = false; !ready && run.IsPlaying() && Time::Now() < start + LongestAim;)
    {
        Wait(0);
        const Vec3 now = target + targetVelocity * static_cast<float>(Time::Now() - start);
        // The count comes first because the drag reads the preview, which must exist by then.
        ready = run.Count<TrajectoryComp>() > 0 && DragTowards(now, targetVelocity, error) && IsFullyDrawn();
    }
}

bool Player::DragTowards(const Vec3& target, const Vec3& velocity, Vec2 error)
{
    const TrajectoryComp& preview = run.The<TrajectoryComp>();
    const Vec3 from =
        preview.baseTransform->ToWorld(preview.localPosition) + Axis::Up * (HoldsVolley() ? VolleyLift : 0);
    const float speed = HoldsCatapult() ? run.The<CatapultComp>().projectileSpeed : run.The<BowComp>().arrowSpeed;
    // Taken along the straight line, a little less than the arc. A bow shot over 40 at speed 20
    // takes 2 seconds, so a target moving at 1.5 is led by 3.
    const float flight = glm::distance(from, target) / speed + (HoldsCatapult() ? ThrowDelay : 0);
    const Vec2 wanted = AimOver(target + velocity * flight - from, speed) + error;

    const DragLook& look =
        HoldsCatapult() ? static_cast<DragLook&>(run.The<PlayerTPSLookComp>()) : run.The<PlayerFPSLookComp>();
    const Vec3 seen = Camera::Main().GetTransform().Forward();
    // The same signs as the wanted angles, so the two can be subtracted.
    const Vec2 view = glm::degrees(Vec2(-std::asin(seen.y), std::atan2(seen.x, seen.z)));

    // The view trails the finger, so the finger goes only a part of the way that seems to be left.
    const Vec2 left = wanted - view;
    const Vec2 drag = Vec2(left.y, -left.x) / look.lookSpeed * Zorva::Input::Finger::DPI() * look.Blend() * 0.5f;
    // The finger covers at most its speed times the frame: 1000 pixels a second allow 20 in a
    // frame of 0.02 seconds.
    pointer += Normalized(drag) * std::min(glm::length(drag), limits.dragSpeed * Time::Delta());
    pointer = glm::clamp(pointer, Vec2(0), Vec2(Screen::Size()));
    run.Point(PointerAction::Move, pointer);
    // Judged by the view before this move, and met within half a degree.
    return glm::length(left) < 0.5f;
}

void Player::LetGo()
{
    run.Point(PointerAction::Release, pointer);
    Wait(0);
}

void Player::ChooseCatapult()
{
    Choose(*run.The<GameUI::CatapultButtonComp>().buttonMono);
}

void Player::ChooseVolley()
{
    Choose(*run.The<GameUI::MultipleArrowButtonComp>().buttonMono);
}

void Player::Choose(const Behaviour& button)
{
    Wait(limits.reaction);
    run.ClickOn(button);
    // Aiming must wait for the camera and the weapon layout to finish changing. A pause ends the
    // wait, which might otherwise go on forever.
    while (run.Count<CameraChangeComp>() + run.Count<GameUI::WeaponSwitchLayoutComp>() > 0 && !run.State().paused)
        Wait(0);
}

bool Player::HoldsCatapult() const
{
    return run.State().usingWeaponType == Weapon::WeaponType::Catapult;
}

bool Player::HoldsVolley() const
{
    // The volley is a mode of the bow, so the catapult rules it out.
    return !HoldsCatapult() && run.The<MultipleArrowAbilityComp>().isActive;
}

bool Player::IsFullyDrawn() const
{
    return HoldsCatapult() ? run.The<CatapultComp>().strecthTimer.Done() : run.The<BowComp>().strecthTimer.Done();
}

void Player::Rest()
{
    // The next draw takes about as long as the last, and the target is picked a reaction before it.
    const double look = lastShot + limits.shotInterval - limits.reaction - lastDraw;
    // With the last shot at 10, an interval of 2, a reaction of 0.25 and a draw of 0.75, looking
    // starts at 11, the draw at 11.25 and the shot falls at 12.
    if (Time::Now() < look)
        Wait(static_cast<float>(look - Time::Now()));
}

void Player::Wait(float seconds)
{
    const double end = Time::Now() + seconds;
    // The test comes after the step, so waiting for 0 seconds still runs one frame.
    do
    {
        run.Step();
        mostEnemies = std::max(mostEnemies, run.Count<EnemyComp>());
        if (onFrame)
            onFrame();
    } while (Time::Now() < end);
}

} // namespace Testing
