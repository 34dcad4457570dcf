#pragma once

#include "engine/math/Random.h"
#include "support/GameRun.h"

namespace Testing {

/// Does at random whatever a person, a window system or a slow machine can do to the game.
class Monkey
{
public:
    Monkey(GameRun& game, std::uint64_t seed) : run(game), random(seed) {}

    /// Acts, perhaps, and runs one frame. With a window, some frames are drawn.
    void Step();

    /// Lets go of everything and gives the window its size, its focus and a steady frame rate back.
    void Leave();

private:
    void Act();
    void PressOrRelease();
    void Drag();
    void Tap();
    void Cancel();
    void UseAnotherFinger();
    void ClickAButton();
    void ClickAWeapon();
    void HitAKey();
    void ChangeFocus();
    void Minimize();
    void Resize();
    void ChangePace();
    void EarnWeapons();

    void Post(Kelvo::PointerAction action);
    void ClickOn(const Kelvo::Behaviour& control);
    Kelvo::Vec2 AnyPoint();
    bool OneIn(int chances) { return random.Between(0, chances) == 0; }

    GameRun& run;
    Kelvo::RandomStream random;
    Kelvo::Vec2 pointer;
    bool held = false;
    bool focused = true;
    bool minimized = false;
    /// It acts in one of this many frames.
    int calm = 4;
    /// Otherwise every frame has a length of its own.
    bool steady = true;
};

/// Calls `visit` for every transform of the scene's trees, in the same order for the same run.
void ForEachTransform(const std::function<void(const Kelvo::Transform&)>& visit);

} // namespace Testing
