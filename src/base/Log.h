#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

/// The log: one line a message, on standard error. Any thread may write to it.
namespace Zorva::Log {

enum class Level
{
    Info,
    Warning,
    Error
};

using Sink = std::function<void(Level, std::string_view)>;

/// Sends messages to `sink` instead, one at a time, and returns the sink it replaces. An empty one is standard error.
Sink Redirect(Sink sink);

void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Zorva::Log
