#pragma once

#include "services/EventTableHandler.h"

namespace Zorva::ZorvaAnalytics {

/// Starts the in-house client and feeds it the level events.
class ZorvaAnalyticsHandler : public Services::EventTableHandler
{
    void OnCreate() override;
};
BOOST_DESCRIBE_STRUCT(ZorvaAnalyticsHandler, (Services::Handler), ())

} // namespace Zorva::ZorvaAnalytics
