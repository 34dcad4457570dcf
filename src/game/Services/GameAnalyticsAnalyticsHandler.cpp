/*
 * Fills the inherited event table with an entry for each of three level events, which all end in
 * `SendProgression` with their own status.
 */
#include "game/Services/GameAnalyticsAnalyticsHandler.h"

#include "base/Log.h"

namespace Game::Scripts::Services {

using Zorva::Services::CommonEventNames;
using Zorva::Services::CommonKeys;

void GameAnalyticsAnalyticsHandler::OnCreate()
{
    Zorva::Log::Info("[GAAnalyticsHandler] Initialized");
    // Comes before the table is filled, so that no entry can send to a client that is not
    // initialized.
    client->Initialize();
    eventHandlers[CommonEventNames::LevelStarted] = [this](const ParameterMap& map) { LevelStarted(map); };
    eventHandlers[CommonEventNames::LevelCompleted] = [this](const ParameterMap& map) { LevelCompleted(map); };
    eventHandlers[CommonEventNames::LevelFailed] = [this](const ParameterMap& map) { LevelFailed(map); };
}

void GameAnalyticsAnalyticsHandler::SendProgression(ProgressionStatus status, const ParameterMap& map)
{
    // Pads the number to five digits, so level 7 is sent as "00007" and names sort in level order
    // up to 99999.
    client->SendProgressionEvent(status, fmt::format("{:05}", map.Get<int>(CommonKeys::LevelNo)));
}

} // namespace Game::Scripts::Services
