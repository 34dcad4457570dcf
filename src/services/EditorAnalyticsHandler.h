#pragma once

#include "services/AnalyticsService.h"

namespace Zorva::Services {

/// Logs every event and sends it nowhere.
class EditorAnalyticsHandler : public Handler, public Sample::IAnalyticsHandler
{
public:
    void SendEvent(const ParameterMap& parameterMap) override;
};
BOOST_DESCRIBE_STRUCT(EditorAnalyticsHandler, (Handler), ())

} // namespace Zorva::Services
