#pragma once

#include "engine/math/Random.h"
#include "support/GameRun.h"

#include <unordered_map>

namespace Testing {

/// What keeps a player from being perfect.
struct Limits
{
    static Limits None() { return {.reaction = 0, .aimError = 0, .leadError = 0}; }
    /// One who is still learning: slow to shoot again, and often off.
    static Limits Newcomer() { return {.aimError = 2.5f, .leadError = 0.6f, .shotInterval = 4}; }

    /// Seconds from picking a target to pressing.
    float reaction = 1.0f / 3;
    /// The most that a shot is off by, in degrees each way.
    float aimError = 0.7f;
    /// The most that a target's speed is misjudged by, as a share of it.
    float leadError = 0.3f;
    /// Pixels a second.
    float dragSpeed = 900;
    /// Roughly the least seconds from letting go of one shot to letting go of the next.
    float shotInterval = 0;
};

/// Plays the game as a person does: it looks at the level, but acts only through the pointer.
class Player
{
public:
    explicit Player(GameRun& game, Limits playerLimits = {}, std::uint64_t seed = 1);

    /// Fights until the level is decided or `seconds` have passed.
    void Play(float seconds = 200);
    /// Takes up a special weapon if one is earned and worth it, and makes one shot.
    void TakeTurn();

    /// Presses and drags until a full shot of the weapon in use would meet `target`, and keeps holding.
    void DrawAt(Kelvo::Vec3 target, Kelvo::Vec3 targetVelocity = {});
    void LetGo();

    /// Clicks the button of a weapon, whether earned or not, and waits for ring and camera.
    void ChooseCatapult();
    void ChooseVolley();

    /// Called after every frame that the player runs.
    std::function<void()> onFrame;

    int throws = 0;
    int volleys = 0;
    int mostEnemies = 0;

private:
    struct Target
    {
        Zorva::Ecs::Entity enemy;
        Kelvo::Vec3 position;
        Kelvo::Vec3 velocity;
        /// The enemies close to it, itself among them.
        int crowd = 0;
        float distanceToGate = 0;
    };

    std::vector<Target> Look() const;
    void PickWeapon(const std::vector<Target>& targets);
    std::optional<Target> PickTarget(const std::vector<Target>& targets) const;
    bool HoldsCatapult() const;
    bool HoldsVolley() const;
    bool IsFullyDrawn() const;
    bool DragTowards(const Kelvo::Vec3& target, const Kelvo::Vec3& velocity, Kelvo::Vec2 error);
    void Choose(const Kelvo::Behaviour& button);
    void Wait(float seconds);
    void Rest();

    GameRun& run;
    Limits limits;
    Kelvo::RandomStream random;
    Kelvo::Vec2 pointer;
    double lastShot = -1e9;
    /// How long the last shot took from pressing to letting go.
    double lastDraw = 0;
    /// When the last shot at each enemy will have come down.
    std::unordered_map<Zorva::Ecs::Entity, double> shotAt;
};

} // namespace Testing
