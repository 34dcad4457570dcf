#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Kelvo {

struct EngineOptions
{
    std::string programName = "kelvo";
    std::string windowTitle = "Kelvo";

    /// The first folder that has a file wins.
    std::vector<std::filesystem::path> contentFolders;
    /// Empty for the user's usual one.
    std::filesystem::path dataFolder;
    /// In place of the one that the content's settings name. Empty for no scene at all.
    std::optional<std::string> firstScene;

    Int2 windowSize{540, 960};
    bool shrinkToFitDisplay = false;

    /// No window and no sound; otherwise the same simulation.
    bool headless = false;
    /// Sound goes to `SoundDevice::Record` and not to the speaker, even when headless.
    bool soundLoopback = false;
    bool editor = false;
    bool mobile = false;

    /// Nothing depends on how fast the machine is, so the same seed and input give the same run.
    bool repeatable = false;
    std::optional<std::uint64_t> seed;
};

} // namespace Kelvo
