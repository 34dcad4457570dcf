#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zorva::ZorvaAnalytics {

/// Every value travels as text; the prefix that a setter gives the key tells the server its type.
class Event
{
public:
    explicit Event(std::string eventName) { SetHashedString("event_name", std::move(eventName)); }

    static Event LevelStarted(int level) { return Event("level_started").Set("level_no", level); }
    static Event LevelCompleted(int level) { return Event("level_completed").Set("level_no", level); }
    static Event LevelFailed(int level) { return Event("level_failed").Set("level_no", level); }

    Event& SetHashedString(const std::string& key, std::string value) { return Append("h_" + key, std::move(value)); }
    Event& SetString(const std::string& key, std::string value) { return Append("s_" + key, std::move(value)); }
    Event& Set(const std::string& key, int value) { return Append("i_" + key, std::to_string(value)); }
    Event& Set(const std::string& key, std::int64_t value) { return Append("l_" + key, std::to_string(value)); }

    /// Keys and values by turns. A key that is set twice is listed twice.
    std::vector<std::string> nameValueList;

private:
    Event& Append(std::string key, std::string value);
};

/// One batch on the wire.
struct EventList
{
    std::string ToJson() const;

    std::string gamePackage;
    std::vector<Event> events;
};

} // namespace Zorva::ZorvaAnalytics
