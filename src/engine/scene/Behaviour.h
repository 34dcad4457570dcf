#pragma once

#include "base/Describe.h"
#include "base/Steps.h"
#include "engine/scene/Ref.h"

#include <cstdint>

namespace Kelvo {

class Object;
class Transform;

enum class RoutineId : std::uint64_t
{
    None
};

/// The execution order of the engine's own behaviours: they are ready before any other creation hook runs.
inline constexpr int EngineOrder = -10000;

/// Code and data on an object. A subclass is default-constructible, describes its authored fields and overrides
/// the hooks that it needs. An exception that leaves a hook is logged and the frame goes on, except that a
/// `ContentError` ends the run.
///
/// A template's behaviours are never created, and others may be destroyed before they were ever active: take
/// resources in `OnCreate` or `OnEnable`, not in the constructor.
class Behaviour : public Referable
{
public:
    Object& Owner() const { return *owner; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return switchedOn; }
    void SetEnabled(bool enable);
    /// Enabled, and on an object that is active in the scene.
    bool IsRunning() const { return running; }

    /// Takes effect at the end of the frame. Asking twice is harmless.
    void Destroy();
    /// True from the request to destroy this behaviour, its object or an ancestor.
    bool IsBeingDestroyed() const;

    /// Takes the first step at once, then one a frame after the per-frame hooks. Nested steps start at once too.
    /// The routine ends when this behaviour is destroyed or its object is deactivated.
    RoutineId StartRoutine(Zorva::Steps steps);
    /// A routine may stop itself.
    void StopRoutine(RoutineId routine);

    /// Lower orders get every hook first. It is asked once and must not change.
    virtual int ExecutionOrder() const { return 0; }

private:
    friend class Object;
    friend class Stage;
    friend class TreeBuilder;

    /// Once a scene's or template's whole tree has been read, before any other hook; not for clones. The place to
    /// fill in fields that were left out and to throw `ContentError`, to which the loader adds file and object.
    virtual void OnContentLoaded() {}

    /// Once, inside the call that first makes the object active, even if the behaviour is disabled.
    virtual void OnCreate() {}
    /// Each time it begins or stops running.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, early in the first frame that finds it running. The three repeating hooks follow from then on.
    virtual void OnStart() {}

    // A behaviour that does not override one of these is dropped from that hook's list after the first call.
    virtual void OnPhysicsStep() { ignoresPhysicsSteps = true; }
    virtual void OnFrame() { ignoresFrames = true; }
    virtual void OnAfterFrame() { ignoresAfterFrames = true; }

    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    virtual void OnQuit() {}

    /// Only after `OnCreate`. Everything that is destroyed in the same frame is still there.
    virtual void OnDestroy() {}

    Object* owner = nullptr;
    int executionOrder = 0;
    bool switchedOn = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool doomed = false;
    bool finished = false;
    bool ignoresPhysicsSteps = false;
    bool ignoresFrames = false;
    bool ignoresAfterFrames = false;
};

} // namespace Kelvo
