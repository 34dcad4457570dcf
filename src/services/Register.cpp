#include "services/Register.h"

#include "engine/content/Registry.h"
#include "services/EditorAnalyticsHandler.h"

namespace Zorva::Services {

void Register(Kelvo::Registry& registry)
{
    registry.Classes<ServiceProvider, Sample::AnalyticsService, EditorAnalyticsHandler>();
}

} // namespace Zorva::Services
