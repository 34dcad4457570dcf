/*
 * Answers the calls meant for two outside services by writing them to the log. Both ways to
 * initialize the social client end in `Complete`, so its callback runs before `Initialize`
 * returns.
 */
#include "game/Services/LoggingClients.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/device/Application.h"

namespace Game::Scripts::Services {

// Gives `enum_to_string` the names to log. A status added to the enum but not here is logged as
// "?".
BOOST_DESCRIBE_ENUM(ProgressionStatus, Start, Complete, Fail)

void LoggingGameAnalyticsClient::Initialize()
{
    Zorva::Log::Info("[GameAnalyticsClient] Initialize");
}

void LoggingGameAnalyticsClient::SendProgressionEvent(ProgressionStatus status, const std::string& progression)
{
    Zorva::Log::Info("[GameAnalyticsClient] {} {}", boost::describe::enum_to_string(status, "?"), progression);
}

std::string LoggingSocialNetworkClient::AppId() const
{
    return Kelvo::Application::Settings().identifier;
}

void LoggingSocialNetworkClient::Initialize(const Callbacks& callbacks)
{
    Zorva::Log::Info("[SocialNetworkClient] Initialize");
    Complete(callbacks);
}

void LoggingSocialNetworkClient::Initialize(const std::string& appId, const std::string& locale,
                                            const Callbacks& callbacks)
{
    Zorva::Log::Info("[SocialNetworkClient] Initialize {} {}", appId, locale);
    Complete(callbacks);
}

void LoggingSocialNetworkClient::ReportActivation()
{
    Zorva::Log::Info("[SocialNetworkClient] Activation");
}

void LoggingSocialNetworkClient::Complete(const Callbacks& callbacks)
{
    // Must be set before the callback, since the handler asks `IsInitialized()` inside it and
    // would otherwise log a failure and report no activation.
    initialized = true;
    // Must not be empty, as calling an empty `std::function` throws. `onHideGame` is never called
    // by this client.
    callbacks.onInitComplete();
}

} // namespace Game::Scripts::Services
