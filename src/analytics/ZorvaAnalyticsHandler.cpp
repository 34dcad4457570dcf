/*
 * Starts the analytics client and enters three level events in the handler's table. Each of them
 * goes through ReportLevel, which reads the level number, logs it and sends the matching event.
 */
#include "analytics/ZorvaAnalyticsHandler.h"

#include "analytics/ZorvaAnalytics.h"
#include "base/Log.h"

namespace Zorva::ZorvaAnalytics {
namespace {

using namespace Services;

void ReportLevel(const ParameterMap& map, std::string_view outcome, Event (*makeEvent)(int level))
{
    const int level = map.Get<int>(CommonKeys::LevelNo);
    Log::Info("[ZorvaAnalytics] Level {} {}", outcome, level);
    ZorvaAnalytics::SendEvent(makeEvent(level));
}

void OnLevelStarted(const ParameterMap& map)
{
    ReportLevel(map, "Started", Event::LevelStarted);
}

void OnLevelCompleted(const ParameterMap& map)
{
    ReportLevel(map, "Completed", Event::LevelCompleted);
}

void OnLevelFailed(const ParameterMap& map)
{
    ReportLevel(map, "Failed", Event::LevelFailed);
}

} // namespace

void ZorvaAnalyticsHandler::OnCreate()
{
    // Comes first, so that a client exists by the time an event is reported; without one SendEvent
    // would drop it.
    ZorvaAnalytics::Init(false);
    eventHandlers[CommonEventNames::LevelStarted] = OnLevelStarted;
    eventHandlers[CommonEventNames::LevelCompleted] = OnLevelCompleted;
    eventHandlers[CommonEventNames::LevelFailed] = OnLevelFailed;
}

} // namespace Zorva::ZorvaAnalytics
