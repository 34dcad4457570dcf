#pragma once

#include "engine/EnginePart.h"

#include <memory>
#include <string>

namespace Kelvo {

/// How far the loading of a scene has come.
struct SceneLoad
{
    /// From 0 to 1.
    float progress = 0;
    /// The scene is the active one, or a later request has replaced this one.
    bool done = false;
};

/// Replaces the scene. The change always waits for the end of a frame, because it is asked for by the very objects
/// that it frees. Of several requests the last holds. A scene that cannot be loaded ends the run with status 1.
class Scenes : public EnginePart<Scenes>
{
public:
    /// With `alwaysWait` a background load takes the same number of frames however fast the machine is.
    explicit Scenes(bool alwaysWait);
    ~Scenes();

    /// Changes at the end of this frame.
    static void Load(std::string path);
    /// Reads the files on another thread, and changes at the end of the first frame that finds them read.
    static std::shared_ptr<const SceneLoad> LoadInBackground(std::string path);

    static const std::string& ActivePath() { return Current().activePath; }
    static bool IsChanging() { return Current().request != nullptr; }

    /// Carries out a request that is ready.
    void Update();

private:
    struct Request;

    Request& Ask(std::string path, bool inBackground);
    void Change(Request& ready);

    bool waitsForLoads;
    std::string activePath;
    std::unique_ptr<Request> request;
};

} // namespace Kelvo
