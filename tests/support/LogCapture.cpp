/*
 * Takes the place of the log's sink for as long as it lives, sorts messages by level and then puts
 * the former sink back. A mutex guards the lists, as messages may come from several threads.
 */
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <utility>

namespace Testing {

using Zorva::Log::Level;

LogCapture::LogCapture()
{
    previous = Zorva::Log::Redirect([this](Level level, std::string_view text) {
        const std::scoped_lock lock(mutex);
        lines.emplace_back(text);
        if (level != Level::Info)
            (level == Level::Error ? errors : warnings).emplace_back(text);
    });
}

LogCapture::~LogCapture()
{
    // Comes first, so later messages no longer reach this object.
    Zorva::Log::Redirect(std::move(previous));
    if (!errors.empty())
        ADD_FAILURE() << errors.size() << " unexpected error(s) in the log, the first being: " << errors.front();
}

std::vector<std::string> LogCapture::Lines() const
{
    const std::scoped_lock lock(mutex);
    return lines;
}

std::vector<std::string> LogCapture::Warnings() const
{
    const std::scoped_lock lock(mutex);
    return warnings;
}

std::vector<std::string> LogCapture::TakeErrors()
{
    const std::scoped_lock lock(mutex);
    // Errors taken here no longer fail the test at the end.
    return std::exchange(errors, {});
}

} // namespace Testing
