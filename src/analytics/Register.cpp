/*
 * Registers the handler and resets the client around the scenes, so that none lives on into
 * another run.
 */
#include "analytics/Register.h"

#include "analytics/ZorvaAnalytics.h"
#include "analytics/ZorvaAnalyticsHandler.h"
#include "engine/content/Registry.h"

namespace Zorva::ZorvaAnalytics {

void Register(Kelvo::Registry& registry)
{
    registry.Classes<ZorvaAnalyticsHandler>();
    registry.beforeFirstScene.Subscribe(ZorvaAnalytics::Reset);
    registry.afterLastScene.Subscribe(ZorvaAnalytics::Reset);
}

} // namespace Zorva::ZorvaAnalytics
