/*
 * Collects an event's fields as a flat list of texts and writes a batch of events as JSON.
 */
#include "analytics/Event.h"

#include <nlohmann/json.hpp>

namespace Zorva::ZorvaAnalytics {

Event& Event::Append(std::string key, std::string value)
{
    nameValueList.push_back(std::move(key));
    nameValueList.push_back(std::move(value));
    return *this;
}

std::string EventList::ToJson() const
{
    using Json = nlohmann::ordered_json;
    Json batch{{"gamePackage", gamePackage}, {"events", Json::array()}};
    for (const Event& event : events)
        batch["events"].emplace_back()["nameValueList"] = event.nameValueList;
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return batch.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace Zorva::ZorvaAnalytics
