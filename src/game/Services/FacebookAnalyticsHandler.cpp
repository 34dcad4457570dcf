/*
 * Reports an activation when the handler is created and again on each resume. If the client is not
 * initialized yet, it is initialized instead, and the report follows from `InitCallback` once the
 * client answers.
 */
#include "game/Services/FacebookAnalyticsHandler.h"

#include "base/Log.h"

namespace Game::Scripts::Services {

void FacebookAnalyticsHandler::OnCreate()
{
    if (client->IsInitialized())
        client->ReportActivation();
    else
        client->Initialize(ClientCallbacks());
}

void FacebookAnalyticsHandler::OnPauseChanged(bool paused)
{
    if (paused)
        return;

    if (client->IsInitialized())
        client->ReportActivation();
    else
        client->Initialize(client->AppId(), "en_US", ClientCallbacks());
}

ISocialNetworkClient::Callbacks FacebookAnalyticsHandler::ClientCallbacks()
{
    // A real client answers later, perhaps after the run has ended.
    const auto onInitComplete = [handler = Kelvo::Ref(*this)] {
        // The reference is empty once the handler is gone, and a late answer is then dropped.
        if (handler)
            handler->InitCallback();
    };
    return {.onInitComplete = onInitComplete, .onHideGame = [](bool) {}};
}

void FacebookAnalyticsHandler::InitCallback()
{
    // The callback also comes after a failure, so the client is asked for its state. After a
    // failure, the next resume tries to initialize again.
    if (!client->IsInitialized())
    {
        Zorva::Log::Info("Failed to Initialize the Facebook SDK");
        return;
    }
    Zorva::Log::Info("FACEBOOK INIT");
    client->ReportActivation();
}

} // namespace Game::Scripts::Services
