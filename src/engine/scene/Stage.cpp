/*
 * Carries behaviours from creation through their repeating hooks to destruction. A change of
 * activity first spreads its flags down the tree, then `RefreshState` compares the flags with what
 * has already happened and runs the hooks that are due. Behaviours that begin to run wait until
 * `RunStartHooks` enters them into the three sorted hook lists. `Doom` only marks and queues;
 * `DestroyDoomed` later runs the destruction hooks until no more are due, and then frees the
 * memory.
 */
#include "engine/scene/Stage.h"

#include "base/Log.h"
#include "engine/device/Application.h"

#include <algorithm>

namespace Kelvo {

void ReportFailure(const Behaviour& culprit, const std::exception& failure)
{
    Zorva::Log::Error("{} on \"{}\": {}", Zorva::SimpleName(typeid(culprit)), culprit.Owner().Path(), failure.what());
    if (dynamic_cast<const Zorva::ContentError*>(&failure))
        Application::Quit(EXIT_FAILURE);
}

Object& Stage::CreateOffStage(std::string name, Object* parent)
{
    // The constructor is private, so `std::make_unique` could not call it.
    Object& object = *objects.emplace_back(new Object(std::move(name)));
    object.offStage = parent == nullptr;
    if (parent)
        object.transform.Link(&parent->transform);
    return object;
}

void Stage::Enter(Object& root, Transform* parent)
{
    // Without a parent, the root's activity depends on this flag, so it is cleared before the
    // refresh.
    root.offStage = false;
    root.transform.Link(parent);
    RefreshActivity(root);
}

void Stage::RefreshActivity(Object& object)
{
    // All flags change before the first hook runs, so that a hook finds the whole tree active.
    Behaviours affected;
    SpreadActivity(object, object.Parent() ? object.Parent()->active : !object.offStage, affected);
    SortByOrder(affected);
    for (Behaviour* behaviour : affected)
        RefreshState(*behaviour);
}

void Stage::SpreadActivity(Object& object, bool parentActive, Behaviours& affected)
{
    const bool active = parentActive && object.activeSelf;
    // Children depend only on this flag and their own switches, so if it stays the same, nothing
    // below changes.
    if (active == object.active)
        return;

    object.active = active;
    for (const auto& behaviour : object.behaviours)
    {
        affected.push_back(behaviour.get());
        if (!active)
            routines.StopAllOf(*behaviour);
    }
    for (Transform* child : object.transform.children)
        SpreadActivity(child->Owner(), active, affected);
}

void Stage::RefreshState(Behaviour& behaviour)
{
    // Any hook may change the flags again, so each is read when it is needed.
    const auto present = [&] { return behaviour.owner->active && !behaviour.finished; };
    // The flag is set before the call, so a hook that leads back here cannot run `OnCreate` twice.
    if (present() && !std::exchange(behaviour.created, true))
        Guarded(behaviour, [&] { behaviour.OnCreate(); });

    const bool running = present() && behaviour.switchedOn;
    if (running == std::exchange(behaviour.running, running))
        return;
    // A behaviour switched off and on again before its start is listed twice; `RunStartHooks`
    // skips the second entry because `started` is set by then.
    if (running && !behaviour.started)
        waitingToStart.push_back(&behaviour);
    Guarded(behaviour, [&] { running ? behaviour.OnEnable() : behaviour.OnDisable(); });
}

void Stage::RunStartHooks()
{
    while (!waitingToStart.empty())
    {
        // Start hooks may set more behaviours running. The swap lets those queue up without
        // disturbing this pass, and the outer loop starts them in the same frame. One that has
        // stopped running drops out here and is queued again when it next runs.
        starting.swap(waitingToStart);
        SortByOrder(starting);
        for (Behaviour* behaviour : starting)
            if (behaviour->running && !behaviour->started)
                Start(*behaviour);
        starting.clear();
    }
}

void Stage::Start(Behaviour& behaviour)
{
    behaviour.started = true;
    // `upper_bound` puts it behind its equals: order 0 joins 0, 0, 5 at index 2.
    for (Behaviours* list : {&physicsStepHooks, &frameHooks, &afterFrameHooks})
        list->insert(std::ranges::upper_bound(*list, behaviour.executionOrder, {}, &Behaviour::executionOrder),
                     &behaviour);
    Guarded(behaviour, [&] { behaviour.OnStart(); });
}

void Stage::RunPhysicsStepHooks()
{
    RunHook(physicsStepHooks, &Behaviour::OnPhysicsStep, &Behaviour::ignoresPhysicsSteps);
}

void Stage::RunFrameHooks()
{
    RunHook(frameHooks, &Behaviour::OnFrame, &Behaviour::ignoresFrames);
    routines.Step();
}

void Stage::RunAfterFrameHooks()
{
    RunHook(afterFrameHooks, &Behaviour::OnAfterFrame, &Behaviour::ignoresAfterFrames);
}

void Stage::RunHook(Behaviours& list, void (Behaviour::*hook)(), bool Behaviour::* ignores)
{
    // The list cannot change meanwhile: behaviours join it at the start of a frame and leave it at the end.
    for (Behaviour* behaviour : list)
        if (behaviour->running)
            Guarded(*behaviour, [&] { (behaviour->*hook)(); });
    // The default hooks set this flag when they are called, so a behaviour that has not been
    // running keeps its place for now.
    std::erase_if(list, [&](const Behaviour* behaviour) { return behaviour->*ignores; });
}

template <class Call>
void Stage::Announce(Call&& call)
{
    // Collected before the first call, because a hook may add objects or behaviours and so
    // invalidate the iterators of these loops.
    Behaviours audience;
    for (const auto& object : objects)
        for (const auto& behaviour : object->behaviours)
            if (behaviour->running)
                audience.push_back(behaviour.get());

    SortByOrder(audience);
    for (Behaviour* behaviour : audience)
        Guarded(*behaviour, [&] { call(*behaviour); });
}

void Stage::AnnounceFocus(bool focused)
{
    Announce([&](Behaviour& behaviour) { behaviour.OnFocusChanged(focused); });
}

void Stage::AnnouncePause(bool paused)
{
    Announce([&](Behaviour& behaviour) { behaviour.OnPauseChanged(paused); });
}

void Stage::AnnounceQuit()
{
    Announce([](Behaviour& behaviour) { behaviour.OnQuit(); });
}

void Stage::SortByOrder(Behaviours& list)
{
    if (std::ranges::is_sorted(list, {}, &Behaviour::executionOrder))
        return;

    // The library's stable sort allocates each time.
    ranking.clear();
    // The place breaks ties and so keeps the sort stable: orders 5, 0, 0 become (5, 0), (0, 1),
    // (0, 2) and end as (0, 1), (0, 2), (5, 0).
    for (Behaviour* behaviour : list)
        ranking.emplace_back(behaviour->executionOrder, ranking.size(), behaviour);
    std::ranges::sort(ranking);
    std::ranges::transform(ranking, list.begin(), [](const auto& rank) { return std::get<Behaviour*>(rank); });
}

void Stage::Doom(Object& object)
{
    if (!std::exchange(object.doomed, true))
        doomedObjects.push_back(&object);
}

void Stage::Doom(Behaviour& behaviour)
{
    if (!std::exchange(behaviour.doomed, true))
        doomedBehaviours.push_back(&behaviour);
}

void Stage::DestroyDoomed()
{
    // A destruction hook may doom further objects, or add to a tree that is doomed already.
    while (RunDestructionHooks())
        continue;
    // Needed even when nothing is doomed, because routines also end by themselves.
    routines.Sweep();
    if (!doomedObjects.empty() || !doomedBehaviours.empty())
        FreeDoomed();
}

bool Stage::RunDestructionHooks()
{
    // `Doom` appends to this list, so the loop goes on to reach all descendants. An index survives
    // that growth, while an iterator might not.
    for (std::size_t i = 0; i < doomedObjects.size(); ++i)
    {
        const Object& object = *doomedObjects[i];
        for (const auto& behaviour : object.behaviours)
            Doom(*behaviour);
        for (Transform* child : object.transform.children)
            Doom(child->Owner());
    }

    Behaviours due;
    std::ranges::copy_if(doomedBehaviours, std::back_inserter(due), [](Behaviour* each) { return !each->finished; });
    SortByOrder(due);
    for (Behaviour* behaviour : due)
    {
        // With `finished` set, `RefreshState` can only switch the behaviour off: `OnDisable` runs
        // if it was running, and `OnCreate` no longer can.
        behaviour->finished = true;
        RefreshState(*behaviour);
        if (behaviour->created)
            Guarded(*behaviour, [&] { behaviour->OnDestroy(); });
        routines.StopAllOf(*behaviour);
    }
    return !due.empty();
}

void Stage::FreeDoomed()
{
    // These lists hold plain pointers, which would dangle once the behaviours are freed.
    for (Behaviours* list : {&waitingToStart, &physicsStepHooks, &frameHooks, &afterFrameHooks})
        std::erase_if(*list, [](const Behaviour* behaviour) { return behaviour->doomed; });

    // Behaviours go first, so that their destructors still find every object.
    for (Behaviour* behaviour : doomedBehaviours)
    {
        auto& siblings = behaviour->owner->behaviours;
        const auto place = std::ranges::find(siblings, behaviour, &std::unique_ptr<Behaviour>::get);
        // Holds the behaviour until the end of the loop body, so its destructor runs after the
        // sibling list has closed the gap.
        const std::unique_ptr<Behaviour> freed = std::move(*place);
        siblings.erase(place);
    }
    doomedBehaviours.clear();

    // A doomed parent goes together with its list of children, so only a surviving parent has to
    // drop the entry.
    for (Object* object : doomedObjects)
        if (Object* parent = object->Parent(); parent && !parent->doomed)
            std::erase(parent->transform.children, &object->transform);
    if (!doomedObjects.empty())
        std::erase_if(objects, [](const auto& object) { return object->doomed; });
    doomedObjects.clear();
}

void Stage::Unload()
{
    // Marking the roots is enough, as `RunDestructionHooks` passes the mark down. Templates and
    // kept roots stay.
    for (const auto& object : objects)
        if (!object->Parent() && !object->offStage && !object->kept)
            Doom(*object);
    DestroyDoomed();
}

void Stage::Clear()
{
    // Scene objects go first, while templates and kept objects still exist. The loop then repeats,
    // because destruction hooks may create new objects.
    Unload();
    while (!objects.empty())
    {
        for (const auto& object : objects)
            Doom(*object);
        DestroyDoomed();
    }
}

} // namespace Kelvo
