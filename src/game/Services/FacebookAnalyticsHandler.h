#pragma once

#include "game/Services/LoggingClients.h"
#include "services/AnalyticsService.h"

namespace Game::Scripts::Services {

/// Tells the outside social-network service when the game is opened or resumed. It forwards no events.
class FacebookAnalyticsHandler : public Zorva::Services::Handler, public Sample::IAnalyticsHandler
{
public:
    explicit FacebookAnalyticsHandler(
        std::unique_ptr<ISocialNetworkClient> backEnd = std::make_unique<LoggingSocialNetworkClient>())
        : client(std::move(backEnd))
    {
    }

    void SendEvent(const Zorva::Services::ParameterMap&) override {}

private:
    void OnCreate() override;
    void OnPauseChanged(bool paused) override;

    ISocialNetworkClient::Callbacks ClientCallbacks();
    void InitCallback();

    std::unique_ptr<ISocialNetworkClient> client;
};
BOOST_DESCRIBE_STRUCT(FacebookAnalyticsHandler, (Zorva::Services::Handler), ())

} // namespace Game::Scripts::Services
