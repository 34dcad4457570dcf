#pragma once

#include "base/Event.h"
#include "services/IAdHandler.h"
#include "services/Service.h"

namespace Sample {

/// Shows ads through the first ad handler below it, one full-screen ad at a time. Each showing closes exactly once:
/// when the handler reports it, or when a watchdog has lost patience with the handler. Callbacks may be empty.
class AdService : public Zorva::Services::Service<AdService>
{
public:
    /// If there is no ad, calls back at once and returns false.
    bool ShowInter(const Zorva::Services::ParameterMap& parameterMap,
                   IAdHandler::InterClosedCallback interClosedCallback);
    /// If there is no ad, returns false and never calls back. An ad that the watchdog closes counts as watched.
    bool ShowRewarded(const Zorva::Services::ParameterMap& parameterMap, IAdHandler::RewardedCallback rewardedCallback);

    void ShowBanner();
    void HideBanner();

    bool HasInter() const { return handler->HasInter(); }

    bool ShowingInter() const { return showingInter; }
    bool ShowingRewarded() const { return showingRewarded; }
    bool ShowingBanner() const { return showingBanner; }
    /// The banner does not count.
    bool ShowingAd() const { return showingInter || showingRewarded; }

    Zorva::Event<> OnRewardedShown;
    Zorva::Event<> OnRewardedClosed;
    Zorva::Event<> OnInterShown;
    Zorva::Event<> OnInterClosed;

private:
    struct Showing;
    using Report = std::function<void(bool watched)>;

    void OnCreate() override { handler = GetHandler<IAdHandler>(); }

    /// Starts the watchdog, and returns what the handler is to call.
    Report Watch(float waitSeconds, Report close);
    void CloseInter(const IAdHandler::InterClosedCallback& callback);
    void CloseRewarded(const IAdHandler::RewardedCallback& callback, bool watched);

    static Zorva::Steps HandleCallbackError(float callWithInputDuration, float callAfterWaitDuration,
                                            std::function<void()> callback);

    Zorva::Services::HandlerRef<IAdHandler> handler;
    bool showingInter = false;
    bool showingRewarded = false;
    bool showingBanner = false;
};

} // namespace Sample
