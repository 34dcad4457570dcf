/*
 * Holds at most one pending scene request and carries it out in `Update`. A request pairs a future
 * blueprint with a status shared with the caller; a later request takes its place, and a failure
 * is logged and quits the run.
 */
#include "engine/content/Scenes.h"

#include "base/Log.h"
#include "engine/content/Blueprint.h"
#include "engine/content/Content.h"
#include "engine/device/Application.h"
#include "engine/scene/Stage.h"

#include <future>

namespace Kelvo {

struct Scenes::Request
{
    // Runs both when the scene has changed and when the request is dropped, so a caller that polls
    // the status is never left waiting.
    ~Request() { *status = {.progress = 1, .done = true}; }

    std::string path;
    std::future<Blueprint> blueprint;
    std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
};

Scenes::Scenes(bool alwaysWait) : waitsForLoads(alwaysWait) {}

Scenes::~Scenes() = default;

void Scenes::Load(std::string path)
{
    Current().Ask(std::move(path), false);
}

std::shared_ptr<const SceneLoad> Scenes::LoadInBackground(std::string path)
{
    return Current().Ask(std::move(path), true).status;
}

Scenes::Request& Scenes::Ask(std::string path, bool inBackground)
{
    // Drops any earlier request. If that one was reading on another thread, the destructor of its
    // future waits here until the read ends.
    request = std::make_unique<Request>();
    request->blueprint = std::async(inBackground ? std::launch::async : std::launch::deferred,
                                    [&files = Content::Files(), path] { return ReadBlueprint(files, path); });
    request->path = std::move(path);
    return *request;
}

void Scenes::Update()
{
    if (!request)
        return;

    // A deferred read reports `deferred`, not `timeout`, so it passes at once and runs inside
    // `get`. While a background read lasts, progress covers a quarter of the rest each time: 0,
    // 0.25, 0.4375.
    if (!waitsForLoads && request->blueprint.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
    {
        // The files name each other, so the total is not known until the last is read: close in on the end.
        request->status->progress = Lerp(request->status->progress, 1.0f, 0.25f);
        return;
    }

    try
    {
        // The member is emptied first, so a request made during the change is kept for a later
        // update.
        Change(*std::exchange(request, nullptr));
    }
    catch (const std::exception& failure)
    {
        Zorva::Log::Error("{}", failure.what());
        Application::Quit(EXIT_FAILURE);
    }
}

void Scenes::Change(Request& ready)
{
    // Rethrows a failed read before the old scene is unloaded.
    const Blueprint blueprint = ready.blueprint.get();
    Stage& stage = Stage::Current();
    stage.Unload();

    Object& root = Content::Build(blueprint);
    activePath = ready.path;
    stage.Enter(root, nullptr);
}

} // namespace Kelvo
