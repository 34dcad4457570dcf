#pragma once

#include "engine/canvas/Button.h"

#include <vector>

namespace Zorva::UI {

/// Latches the clicks of its buttons for one frame, for systems to poll.
class ButtonMono : public Kelvo::Behaviour
{
public:
    void OnButtonDown() { clicked = true; }

    /// Disabling also drops a click of this frame.
    void SetInputActive(bool active);

    /// Late, so that every other after-frame hook still sees the click.
    int ExecutionOrder() const override { return 1000; }

    std::vector<Kelvo::Ref<Kelvo::Button>> buttons;
    bool clicked = false;

private:
    void OnContentLoaded() override;
    void OnCreate() override;
    void OnAfterFrame() override { clicked = false; }
    /// A button that hides its own panel misses the after-frame hook, and would stay clicked.
    void OnDisable() override { clicked = false; }
};
BOOST_DESCRIBE_STRUCT(ButtonMono, (), (buttons))

} // namespace Zorva::UI
