/*
 * Makes the service provider, the services, their editor handlers and the popup known to the
 * engine's registry, and hands over the ad handler's counter reset as a callback for
 * `beforeFirstScene`.
 */
#include "services/Register.h"

#include "engine/content/Registry.h"
#include "services/AdEditorHandler.h"
#include "services/AdEditorLogHandler.h"
#include "services/AdService.h"
#include "services/EditorAnalyticsHandler.h"
#include "services/FakeAdPopup.h"

namespace Zorva::Services {

void Register(Kelvo::Registry& registry)
{
    registry.Classes<ServiceProvider, Sample::AnalyticsService, EditorAnalyticsHandler>();
    registry.Classes<Sample::AdService, AdEditorHandler, AdEditorLogHandler, FakeAdPopup>();
    registry.beforeFirstScene.Subscribe(AdEditorHandler::ResetCounter);
}

} // namespace Zorva::Services
