#pragma once

#include "engine/EngineOptions.h"

#include <variant>

namespace App {

struct Options
{
    Kelvo::EngineOptions engine;
    std::optional<std::string> analyticsUrl;
    std::optional<int> frames;
    std::filesystem::path screenshot;
};

struct ExitStatus
{
    int value = 0;
};

/// After `--help` or a bad option the message has been printed, and the result is the status to exit with.
std::variant<Options, ExitStatus> ParseOptions(int argc, const char* const* argv);

} // namespace App
