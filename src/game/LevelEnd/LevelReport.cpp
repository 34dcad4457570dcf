/*
 * Packs an event name and the current `LevelNo` into one analytics event. The number is read at
 * the moment of the call, so a report made after another level is requested carries the new one.
 */
#include "game/LevelEnd/LevelReport.h"

#include "game/SceneManagement/CustomSceneManager.h"
#include "services/AnalyticsService.h"

namespace Game::Scripts::LevelEndUI {

using namespace Zorva::Services;

void ReportLevel(int eventName)
{
    if (auto* analytics = Sample::AnalyticsService::Instance())
        analytics->SendEvent(ParameterMap::New()
                                 .Set<int>(CommonKeys::EventName, eventName)
                                 .Set<int>(CommonKeys::LevelNo, SceneManagement::CustomSceneManager::LevelNo));
}

} // namespace Game::Scripts::LevelEndUI
