#pragma once

#include "engine/scene/Behaviour.h"
#include "input/Finger.h"

#include <vector>

namespace Zorva::Input {

/// Brings the fingers up to date before other per-frame code reads them. One lives for the whole run.
class FingerManagerMono : public Kelvo::Behaviour
{
public:
    struct State
    {
        static constexpr std::size_t InitialNumberOfTrackedFingers = 10;

        /// Each touch id as it was last seen.
        std::vector<Finger> fingerIdToOld{InitialNumberOfTrackedFingers};
        /// The first `fingerCount` are this frame's touches.
        std::vector<Finger> fingers{InitialNumberOfTrackedFingers};
        Finger mouseOld;
        Finger mouse;
        int fingerCount = 0;
    };

    struct Events
    {
        bool downThisFrame = false;
        bool upThisFrame = false;
        bool onUI = false;
        bool cancelled = false;
    };

    /// A start-up hook, for after the first scene has loaded.
    static void InitRuntime();

    int ExecutionOrder() const override { return -999; }

    static inline Kelvo::Ref<FingerManagerMono> instance;
    State state;

private:
    static Finger GetFingerState(const Finger& oldState, Kelvo::Vec2 screenPos, Events events);

    void OnFrame() override;
    void TrackMouse();
    void TrackTouches();
    Finger& OldStateOf(int touchId);
};

} // namespace Zorva::Input
