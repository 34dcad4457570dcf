/*
 * Joins the event table to a replaceable client. The three level methods differ only in the status
 * they pass on, and `SendProgression` makes the single call to the client.
 */
#pragma once

#include "game/Services/LoggingClients.h"
#include "services/EventTableHandler.h"

namespace Game::Scripts::Services {

/// Turns the level events into progression events of the outside game-analytics service.
class GameAnalyticsAnalyticsHandler : public Zorva::Services::EventTableHandler
{
public:
    // Takes ownership of the client, which must not be null, since `OnCreate` uses it without a
    // test. The default one only writes to the log.
    explicit GameAnalyticsAnalyticsHandler(
        std::unique_ptr<IGameAnalyticsClient> backEnd = std::make_unique<LoggingGameAnalyticsClient>())
        : client(std::move(backEnd))
    {
    }

private:
    using ParameterMap = Zorva::Services::ParameterMap;

    void OnCreate() override;

    void LevelStarted(const ParameterMap& map) { SendProgression(ProgressionStatus::Start, map); }
    void LevelCompleted(const ParameterMap& map) { SendProgression(ProgressionStatus::Complete, map); }
    void LevelFailed(const ParameterMap& map) { SendProgression(ProgressionStatus::Fail, map); }
    // Expects the level number in `map` under `CommonKeys::LevelNo`.
    void SendProgression(ProgressionStatus status, const ParameterMap& map);

    std::unique_ptr<IGameAnalyticsClient> client;
};
BOOST_DESCRIBE_STRUCT(GameAnalyticsAnalyticsHandler, (Zorva::Services::Handler), ())

} // namespace Game::Scripts::Services
