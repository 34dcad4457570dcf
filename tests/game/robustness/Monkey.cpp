/*
 * Plays the game at random: each step performs some acts, such as drags, taps, keys, resizes or a
 * loss of focus, and then runs one frame. The main pointer's place and hold, the focus and the
 * minimized state carry over from act to act, so that later acts build on earlier ones. Leave uses
 * that state to bring the run back to ordinary conditions. Apart from this, ForEachTransform walks
 * the transform trees that hold running behaviours.
 */
#include "game/robustness/Monkey.h"

#include "engine/canvas/UiRect.h"
#include "engine/device/Screen.h"
#include "engine/scene/Stage.h"
#include "game/GameUI/GameUIComps.h"

namespace Testing {

using namespace Game::Scripts;
using enum PointerAction;

namespace {

// Frame lengths are in seconds and span a factor of 1000.
constexpr float ShortestFrame = 0.001f;
constexpr float LongestFrame = 1;
constexpr int FramesPerDrawing = 25;

/// The debug keys of the game. Any other is hit too, but less often.
constexpr std::array KeysInUse{Key::K, Key::K, Key::L, Key::O, Key::O};

void Visit(const Transform& transform, const std::function<void(const Transform&)>& visit)
{
    visit(transform);
    for (const Transform* child : transform.Children())
        Visit(*child, visit);
}

} // namespace

void Monkey::Step()
{
    // The number of acts in a frame is open: a calm of 2 gives one on average, a calm of 16 one in
    // about 15 frames. It must stay above 1, or the loop would not end.
    while (OneIn(calm))
        Act();
    // Spreads the lengths evenly by ratio, not by difference: a draw of 0.5 gives 0.001 *
    // 1000^0.5, about 0.032 s. An even spread in seconds would hardly ever give short frames.
    if (!steady)
        run.frameSeconds = ShortestFrame * std::pow(LongestFrame / ShortestFrame, random.Range(0, 1));
    run.GetEngine().Step(run.frameSeconds, OneIn(FramesPerDrawing) ? Engine::Drawing::Draw : Engine::Drawing::Skip);
}

void Monkey::Leave()
{
    Input::Current().CancelPointers();
    held = false;
    // Minimize and ChangeFocus are toggles, so they are called only where the state is still off.
    if (minimized)
        Minimize();
    if (!focused)
        ChangeFocus();
    Screen::Current().Resize(run.options.windowSize);
    run.frameSeconds = 1.0f / 60;

    // Presses and releases take effect one a frame, so many may still be waiting before this move.
    const Vec2 aside{-1, -1};
    // This move is queued last and serves as a marker: once the mouse is at this point, all mouse
    // input posted earlier has been handled.
    Input::Current().PostMouse(Move, aside);
    do
        run.Step();
    while (Input::GetMouse().position != aside);
    run.Step();
}

void Monkey::Act()
{
    // The shares are percentages and add up to 100. With less, some draws would do nothing; with
    // more, the last habits would come up too seldom.
    static constexpr std::pair<int, void (Monkey::*)()> habits[] = {{25, &Monkey::PressOrRelease},
                                                                    {30, &Monkey::Drag},
                                                                    {6, &Monkey::Tap},
                                                                    {3, &Monkey::Cancel},
                                                                    {8, &Monkey::UseAnotherFinger},
                                                                    {2, &Monkey::ClickAButton},
                                                                    {8, &Monkey::ClickAWeapon},
                                                                    {5, &Monkey::HitAKey},
                                                                    {2, &Monkey::ChangeFocus},
                                                                    {1, &Monkey::Minimize},
                                                                    {2, &Monkey::Resize},
                                                                    {5, &Monkey::ChangePace},
                                                                    {3, &Monkey::EarnWeapons}};

    // Takes off share after share until the number falls below zero. A draw of 57 becomes 32, then
    // 2, then -4, which is a tap.
    int percent = random.Between(0, 100);
    for (const auto& [share, habit] : habits)
        if ((percent -= share) < 0)
            return (this->*habit)();
}

void Monkey::PressOrRelease()
{
    // Only a press picks a new place; a release happens where the drags have left the pointer.
    if (!held)
        pointer = AnyPoint();
    Post(held ? Release : Press);
}

void Monkey::Drag()
{
    // Goes at most half of the way to a random point. It also moves when nothing is held, as a
    // hovering mouse does.
    pointer = Lerp(pointer, AnyPoint(), random.Range(0, 0.5f));
    Post(Move);
}

void Monkey::Tap()
{
    Post(Press);
    Post(Release);
}

void Monkey::Cancel()
{
    Post(PointerAction::Cancel);
}

void Monkey::UseAnotherFinger()
{
    // Gives finger 1 or 2, as the upper bound is left out; finger 3 is kept for ClickOn. These
    // touches leave `pointer` and `held` alone, and may release a finger that never pressed.
    const int finger = random.Between(1, 3);
    const PointerAction action = random.Pick(std::array{Press, Move, Release, Release, PointerAction::Cancel});
    Input::Current().PostTouch(finger, action, AnyPoint());
}

void Monkey::ClickAButton()
{
    std::vector<const Button*> buttons;
    Stage::ForEachRunning<Button>([&](const Button& button) { buttons.push_back(&button); });
    if (!buttons.empty())
        ClickOn(*random.Pick(buttons));
}

void Monkey::ClickAWeapon()
{
    // The weapon buttons are looked up without a check, so a running level is required first.
    if (Stage::FindFirst<LevelController>())
        ClickOn(*random.Pick(std::array{run.The<GameUI::BowButtonComp>().buttonMono,
                                        run.The<GameUI::CatapultButtonComp>().buttonMono,
                                        run.The<GameUI::MultipleArrowButtonComp>().buttonMono}));
}

void Monkey::HitAKey()
{
    // The added 1 brings Z within reach, since Between leaves out its upper bound.
    const auto anyKey = static_cast<Key>(random.Between(0, static_cast<int>(Key::Z) + 1));
    Input::Current().PostKey(OneIn(2) ? anyKey : random.Pick(KeysInUse));
}

void Monkey::ChangeFocus()
{
    focused = !focused;
    if (!focused)
        Input::Current().CancelPointers();
    Stage::Current().AnnounceFocus(focused);
}

void Monkey::Minimize()
{
    minimized = !minimized;
    Stage::Current().AnnouncePause(minimized);
}

void Monkey::Resize()
{
    // One side in eight is only 0 to 3 pixels long, so windows without any area occur too.
    const auto side = [&] { return OneIn(8) ? random.Between(0, 4) : random.Between(100, 1500); };
    Screen::Current().Resize(OneIn(2) ? run.options.windowSize : Int2{side(), side()});
}

void Monkey::ChangePace()
{
    calm = random.Pick(std::array{2, 4, 8, 16});
    // When steady, the frame length chosen below lasts until the next change; otherwise Step draws
    // a new one for each frame.
    steady = OneIn(2);
    run.frameSeconds = random.Pick(std::array{ShortestFrame, 1.0f / 144, 1.0f / 60, 1.0f / 30, LongestFrame});
}

/// It aims too badly to get at the catapult and the volley in the honest way.
void Monkey::EarnWeapons()
{
    if (Stage::FindFirst<LevelController>())
        run.World().Q().For<Weapon::EnemyKillCountComp>(
            [](Weapon::EnemyKillCountComp& kills) { kills.killCount += 10; });
}

void Monkey::Post(PointerAction action)
{
    // A press starts a hold, a move keeps it as it was, and a release or cancel ends it.
    held = action == Press || (held && action == Move);
    run.Point(action, pointer);
}

void Monkey::ClickOn(const Behaviour& control)
{
    const Vec2 center = control.Owner().Require<UiRect>().ScreenCenter();
    if (run.options.mobile && OneIn(2))
    {
        // While the first finger goes on with what it does.
        Input::Current().PostTouch(3, Press, center);
        Input::Current().PostTouch(3, Release, center);
        return;
    }
    // Lets go at the old place first, so that the tap begins with a fresh press even if the
    // pointer was held.
    Post(Release);
    pointer = center;
    Tap();
}

/// A drag can leave the window.
Vec2 Monkey::AnyPoint()
{
    // On a screen 1280 wide, x runs from -128 to 1408.
    return Vec2{random.Range(-0.1f, 1.1f), random.Range(-0.1f, 1.1f)} * Vec2(Screen::Size());
}

void ForEachTransform(const std::function<void(const Transform&)>& visit)
{
    // Climbs from each running behaviour to its root and notes each root once, so a tree with many
    // behaviours is still visited a single time. Trees without a running behaviour are left out.
    std::vector<const Transform*> roots;
    Stage::ForEachRunning<Behaviour>([&](const Behaviour& behaviour) {
        const Transform* root = &behaviour.GetTransform();
        while (root->Parent())
            root = root->Parent();
        if (std::find(roots.rbegin(), roots.rend(), root) == roots.rend())
            roots.push_back(root);
    });
    for (const Transform* root : roots)
        Visit(*root, visit);
}

} // namespace Testing
