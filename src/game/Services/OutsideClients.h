#pragma once

#include <functional>
#include <string>

// The game contacts no outside service. To do so, implement one of these and hand it to its handler.

namespace Game::Scripts::Services {

enum class ProgressionStatus
{
    Start,
    Complete,
    Fail
};

class IGameAnalyticsClient
{
public:
    virtual ~IGameAnalyticsClient() = default;

    virtual void Initialize() = 0;
    virtual void SendProgressionEvent(ProgressionStatus status, const std::string& progression) = 0;
};

class ISocialNetworkClient
{
public:
    struct Callbacks
    {
        /// Called when initializing has ended, well or not.
        std::function<void()> onInitComplete;
        std::function<void(bool gameShown)> onHideGame;
    };

    virtual ~ISocialNetworkClient() = default;

    virtual bool IsInitialized() const = 0;
    /// From the client's own settings.
    virtual std::string AppId() const = 0;

    virtual void Initialize(const Callbacks& callbacks) = 0;
    virtual void Initialize(const std::string& appId, const std::string& locale, const Callbacks& callbacks) = 0;
    virtual void ReportActivation() = 0;
};

} // namespace Game::Scripts::Services
