#pragma once

#include "services/AnalyticsService.h"
#include "services/CommonKeys.h"

#include <functional>
#include <unordered_map>

namespace Zorva::Services {

/// Base of analytics handlers that have an action for each event that they know, and ignore the others.
class EventTableHandler : public Handler, public Sample::IAnalyticsHandler
{
public:
    void SendEvent(const ParameterMap& parameterMap) final
    {
        if (int eventId = 0; parameterMap.TryGet(CommonKeys::EventName, eventId) && eventHandlers.contains(eventId))
            eventHandlers.at(eventId)(parameterMap);
    }

protected:
    /// By the ids of `CommonEventNames`.
    std::unordered_map<int, std::function<void(const ParameterMap&)>> eventHandlers;
};

} // namespace Zorva::Services
