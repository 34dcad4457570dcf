#pragma once

#include "engine/EnginePart.h"
#include "engine/math/Math.h"

#include <bitset>
#include <span>
#include <vector>

namespace Kelvo {

enum class Key
{
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z
};

enum class TouchPhase
{
    Began,
    Moved,
    Still,
    Ended,
    Cancelled
};

struct Touch
{
    /// The lowest number that no other touch had when this one began.
    int id = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
    std::int64_t deviceFinger = 0;
};

/// The primary mouse button and where the mouse is.
struct Mouse
{
    Vec2 position;
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    /// It was held and went away without a release, as when the window lost it: what its press began is called off.
    bool cancelled = false;
};

enum class PointerAction
{
    Press,
    Move,
    Release,
    Cancel
};

/// This frame's mouse, touches and keys. Devices post events at any time. They take effect when a frame begins, with
/// at most one press or release a pointer, so even the quickest tap lasts two frames.
class Input : public EnginePart<Input>
{
public:
    static const Mouse& GetMouse() { return Current().mouse; }
    /// Oldest first. A touch is listed for the last time in the frame in which it ends or is cancelled.
    static std::span<const Touch> Touches() { return Current().touches; }
    static bool WentDown(Key key) { return Current().keys.test(static_cast<std::size_t>(key)); }

    void PostMouse(PointerAction action, Vec2 position);
    /// `deviceFinger` is any number that tells this finger from the others that are down.
    void PostTouch(std::int64_t deviceFinger, PointerAction action, Vec2 position);
    void PostKey(Key key) { postedKeys.set(static_cast<std::size_t>(key)); }
    /// Lets go of the mouse button and of every finger, also of those whose press has not taken effect yet.
    void CancelPointers();

    void BeginFrame();

private:
    struct Event
    {
        bool isTouch = false;
        std::int64_t deviceFinger = 0;
        PointerAction action;
        Vec2 position;
    };
    using Keys = std::bitset<static_cast<std::size_t>(Key::Z) + 1>;

    // These return false for an event that has to wait for the next frame.
    bool ApplyToMouse(const Event& event);
    bool ApplyToTouch(const Event& event);

    int FreeTouchId() const;

    Mouse mouse;
    std::vector<Touch> touches;
    Keys keys;
    std::vector<Event> posted;
    Keys postedKeys;
};

} // namespace Kelvo
