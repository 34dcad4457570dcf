/*
 * Implements both client interfaces with the log as their only output. The analytics client keeps
 * no state, while the social one remembers that it was initialized.
 */
#pragma once

#include "game/Services/OutsideClients.h"

namespace Game::Scripts::Services {

class LoggingGameAnalyticsClient final : public IGameAnalyticsClient
{
public:
    void Initialize() override;
    void SendProgressionEvent(ProgressionStatus status, const std::string& progression) override;
};

/// Initializing always succeeds, at once.
class LoggingSocialNetworkClient final : public ISocialNetworkClient
{
public:
    bool IsInitialized() const override { return initialized; }
    std::string AppId() const override;

    void Initialize(const Callbacks& callbacks) override;
    void Initialize(const std::string& appId, const std::string& locale, const Callbacks& callbacks) override;
    void ReportActivation() override;

private:
    void Complete(const Callbacks& callbacks);

    // Never goes back to false, so after the first `Initialize` each resume leads straight to
    // `ReportActivation`.
    bool initialized = false;
};

} // namespace Game::Scripts::Services
