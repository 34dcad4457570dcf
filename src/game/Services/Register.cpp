/*
 * Registers the three analytics handlers as engine classes.
 */
#include "game/RegisterFeatures.h"

#include "engine/content/Registry.h"
#include "game/Services/FacebookAnalyticsHandler.h"
#include "game/Services/GameAnalyticsAnalyticsHandler.h"
#include "game/Services/ZorvaAnalyticsHandler.h"

namespace Game::Scripts::Services {

void Register(Kelvo::Registry& registry)
{
    // Needs a name of its own, because the package's handler that it derives from has the same
    // class name.
    registry.Class<ZorvaAnalyticsHandler>("GameZorvaAnalyticsHandler");
    registry.Classes<GameAnalyticsAnalyticsHandler, FacebookAnalyticsHandler>();
}

} // namespace Game::Scripts::Services
