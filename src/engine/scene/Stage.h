#pragma once

#include "engine/EnginePart.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routines.h"

#include <exception>
#include <tuple>

namespace Kelvo {

/// Logs what left a hook of `culprit`, with its object's path. A `ContentError` also ends the run.
void ReportFailure(const Behaviour& culprit, const std::exception& failure);

/// Runs code on behalf of a behaviour, so that its failure does not take the frame with it.
template <class Call>
void Guarded(const Behaviour& behaviour, Call&& call)
{
    try
    {
        call();
    }
    catch (const std::exception& failure)
    {
        ReportFailure(behaviour, failure);
    }
}

/// Owns every object, those of templates too, and runs the hooks of their behaviours.
class Stage : public EnginePart<Stage>
{
public:
    /// The first T on an active object that is not being destroyed; null if there is none.
    template <class T>
    static T* FindFirst()
    {
        for (const auto& object : Current().objects)
            if (T* match = object->IsActive() ? object->Get<T>() : nullptr; match && !object->IsBeingDestroyed())
                return match;
        return nullptr;
    }

    /// Calls `visit(T&)` for each running T, oldest object first. `visit` must not create objects.
    template <class T, class Visit>
    static void ForEachRunning(Visit&& visit)
    {
        for (const auto& object : Current().objects)
            object->ForEach<T>([&](T& each) { each.IsRunning() ? visit(each) : void(); });
    }

    /// Objects of every kind, whether active or not.
    std::size_t ObjectCount() const { return objects.size(); }

    /// Starts or extends a tree that nothing runs on until its root is handed to `Enter`.
    Object& CreateOffStage(std::string name, Object* parent);
    /// Puts a finished tree into the scene, with its local pose as it is, and runs its creation hooks.
    void Enter(Object& root, Transform* parent);

    void RunStartHooks();
    void RunPhysicsStepHooks();
    /// The per-frame hooks, then the routines.
    void RunFrameHooks();
    void RunAfterFrameHooks();

    void AnnounceFocus(bool focused);
    void AnnouncePause(bool paused);
    void AnnounceQuit();

    /// Destroys what was asked to be destroyed: every destruction hook runs before any memory is freed.
    void DestroyDoomed();
    /// Destroys the scene's objects, except those that are kept across scenes.
    void Unload();
    /// Destroys everything. The engine calls it while all of its parts still exist.
    void Clear();

private:
    friend class Behaviour;
    friend class Object;
    friend class Transform;

    using Behaviours = std::vector<Behaviour*>;

    void RefreshActivity(Object& object);
    void SpreadActivity(Object& object, bool parentActive, Behaviours& affected);
    void RefreshState(Behaviour& behaviour);
    void Start(Behaviour& behaviour);
    void RunHook(Behaviours& list, void (Behaviour::*hook)(), bool Behaviour::* ignores);
    template <class Call>
    void Announce(Call&& call);

    void Doom(Object& object);
    void Doom(Behaviour& behaviour);
    bool RunDestructionHooks();
    void FreeDoomed();
    void SortByOrder(Behaviours& list);

    /// Oldest first.
    std::vector<std::unique_ptr<Object>> objects;
    std::vector<Object*> doomedObjects;
    Behaviours doomedBehaviours;

    // The hook lists hold started behaviours, by execution order and then in the order in which they started.
    Behaviours waitingToStart;
    Behaviours starting;
    Behaviours physicsStepHooks;
    Behaviours frameHooks;
    Behaviours afterFrameHooks;
    Routines routines;
    /// For sorting only: execution order, place before the sort, and who has them.
    std::vector<std::tuple<int, std::size_t, Behaviour*>> ranking;
};

} // namespace Kelvo
