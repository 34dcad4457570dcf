#pragma once

#include "analytics/Event.h"

#include <optional>

namespace Kelvo {
class Registry;
}

namespace Zorva::ZorvaAnalytics {

/// The client of the studio's own analytics server, whose addresses are in "settings/Analytics". Main thread only.
class ZorvaAnalytics
{
public:
    /// In the editor events go to the development server, unless `forceRelease` is set.
    static void Init(bool forceRelease);

    /// False before `Init`, and once the client has stopped itself. Events are dropped then.
    static bool IsRunning();

    /// Adds the standard fields, counts the event and queues it.
    static void SendEvent(Event e);
    /// `localTime` is in ticks of 100 nanoseconds since the year 1 began.
    static void SendEvent(Event e, std::string userId, std::string platform, std::string version, int counter,
                          std::int64_t localTime);

    /// Replaces both addresses of the settings for every later `Init`. It outlasts the start of an engine.
    static void OverrideBaseAddress(std::optional<std::string> address);

private:
    friend void Register(Kelvo::Registry& registry);

    static void Reset();
};

} // namespace Zorva::ZorvaAnalytics
