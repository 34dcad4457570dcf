#pragma once

#include "analytics/ZorvaAnalyticsHandler.h"

namespace Game::Scripts::Services {

/// The package's handler, as the place for events of the game's own. Content calls it "GameZorvaAnalyticsHandler".
class ZorvaAnalyticsHandler : public Zorva::ZorvaAnalytics::ZorvaAnalyticsHandler
{};
BOOST_DESCRIBE_STRUCT(ZorvaAnalyticsHandler, (Zorva::Services::Handler), ())

} // namespace Game::Scripts::Services
