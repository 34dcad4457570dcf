/*
 * Sends each message, under one mutex, either to the installed sink or to a console logger on
 * standard error. Both public functions share a single state that is created on first use, so a
 * sink is never swapped in the middle of a message.
 */
#include "base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <mutex>
#include <utility>

namespace Zorva::Log {
namespace {

struct Output
{
    Output() { console.set_pattern("[%l] %v"); }

    std::mutex mutex;
    Sink sink;
    // The unsynchronised sink type is enough, because Write holds the mutex while it logs.
    spdlog::logger console{"zorva", std::make_shared<spdlog::sinks::stderr_sink_st>()};
};

Output& TheOutput()
{
    // Never freed: destructors of other statics may still log.
    static auto* output = new Output;
    return *output;
}

spdlog::level::level_enum ConsoleLevel(Level level)
{
    if (level == Level::Error)
        return spdlog::level::err;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::info;
}

} // namespace

Sink Redirect(Sink sink)
{
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    return std::exchange(output.sink, std::move(sink));
}

void Write(Level level, std::string_view text)
{
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    // The sink runs with the mutex held, and that mutex is not recursive, so a sink must not log
    // or call Redirect itself.
    if (output.sink)
        return output.sink(level, text);

    // Only the console text has its line breaks flattened; a sink gets the message unchanged.
    std::string line(text);
    std::ranges::replace(line, '\n', ' ');
    output.console.log(ConsoleLevel(level), line);
}

} // namespace Zorva::Log
