/*
 * Writes each event to the log.
 */
#include "services/EditorAnalyticsHandler.h"

#include "base/Log.h"
#include "services/CommonKeys.h"

namespace Zorva::Services {

void EditorAnalyticsHandler::SendEvent(const ParameterMap& parameterMap)
{
    // The map holds only the hash of the event's name, which is turned back into text for the log.
    // Events without one are logged too.
    if (int eventId = 0; parameterMap.TryGet(CommonKeys::EventName, eventId))
        Log::Info("[EditorAnalyticsHandler] {} {}", ParameterMap::GetHashName(eventId), parameterMap.ToString());
    else
        Log::Info("[EditorAnalyticsHandler] SendEvent {}", parameterMap.ToString());
}

} // namespace Zorva::Services
