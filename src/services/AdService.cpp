/*
 * Takes a full-screen ad from request to close. A show call sets its flag, asks the handler for an
 * ad, raises the shown event and hands over a report made by `Watch`, which also starts the
 * watchdog routine. Whichever of the two reports first stops the routine, restores portrait
 * orientation and runs the close step.
 */
#include "services/AdService.h"

#include "base/Log.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Time.h"
#include "services/FakeAdPopup.h"

#include <algorithm>

namespace Sample {
namespace {

using namespace Kelvo;
using Zorva::Services::ParameterMap;
namespace Log = Zorva::Log;

constexpr float SecondsUntilTapCloses = 5;
constexpr float LongestInterSeconds = 60;
constexpr float LongestRewardedSeconds = 90;

// A finger or button that is merely held down does not count.
bool PointerWentDown()
{
    return Input::GetMouse().wentDown || std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::phase) > 0;
}

bool FakeAdIsOnScreen()
{
    return Application::IsEditor() && Stage::FindFirst<Zorva::Services::FakeAdPopup>();
}

} // namespace

/// Kept for each ad rather than in the service, so that a late report cannot touch the ad that came next.
struct AdService::Showing
{
    /// Empty once it has been called.
    Report close;
    RoutineId callbackErrorHandler = RoutineId::None;
};

bool AdService::ShowInter(const ParameterMap& parameterMap, IAdHandler::InterClosedCallback interClosedCallback)
{
    Log::Info("[AdService] Show Inter {}", parameterMap.ToString());
    showingInter = true;
    if (!handler->HasInter())
    {
        Log::Info("[AdService] No Inter");
        showingInter = false;
        if (interClosedCallback)
            interClosedCallback();
        return false;
    }

    OnInterShown.Raise();
    // The plain `this` relies on `Watch`, whose report checks that the service still exists before
    // it calls this.
    const auto close = [this, callback = std::move(interClosedCallback)](bool) { CloseInter(callback); };
    handler->ShowInter(parameterMap, [report = Watch(LongestInterSeconds, close)] { report(true); });
    return true;
}

bool AdService::ShowRewarded(const ParameterMap& parameterMap, IAdHandler::RewardedCallback rewardedCallback)
{
    Log::Info("[AdService] Show Rewarded {}", parameterMap.ToString());
    showingRewarded = true;
    if (!handler->HasRewarded())
    {
        Log::Info("[AdService] No Rewarded");
        showingRewarded = false;
        return false;
    }

    OnRewardedShown.Raise();
    const auto close = [this, callback = std::move(rewardedCallback)](bool watched) {
        CloseRewarded(callback, watched);
    };
    handler->ShowRewarded(parameterMap, Watch(LongestRewardedSeconds, close));
    return true;
}

void AdService::ShowBanner()
{
    // The handler hears only of changes, so a repeated call ends here.
    if (!std::exchange(showingBanner, true))
        handler->ShowBanner();
}

void AdService::HideBanner()
{
    if (std::exchange(showingBanner, false))
        handler->HideBanner();
}

AdService::Report AdService::Watch(float waitSeconds, Report close)
{
    const auto showing = std::make_shared<Showing>(Showing{std::move(close)});
    auto report = [service = Ref(*this), showing](bool watched) {
        if (!service || !showing->close)
            return;
        service->StopRoutine(showing->callbackErrorHandler);
        Screen::SetOrientation(Orientation::Portrait);
        // Emptied before the call, so that a second report, even one made from within the
        // callback, finds nothing to run.
        std::exchange(showing->close, nullptr)(watched);
    };
    // The id is stored before the handler receives the report, so a handler that reports at once
    // can still stop the watchdog.
    showing->callbackErrorHandler =
        StartRoutine(HandleCallbackError(SecondsUntilTapCloses, waitSeconds, [report] { report(true); }));
    return report;
}

void AdService::CloseInter(const IAdHandler::InterClosedCallback& callback)
{
    // Cleared before the callback, which therefore sees no inter showing and may ask for the next
    // ad. The closed event follows the callback.
    showingInter = false;
    if (callback)
        callback();
    OnInterClosed.Raise();
}

void AdService::CloseRewarded(const IAdHandler::RewardedCallback& callback, bool watched)
{
    showingRewarded = false;
    if (callback)
        callback(watched);
    OnRewardedClosed.Raise();
}

Zorva::Steps AdService::HandleCallbackError(float callWithInputDuration, float callAfterWaitDuration,
                                            std::function<void()> callback)
{
    while (true)
    {
        callWithInputDuration -= Time::Delta();
        callAfterWaitDuration -= Time::Delta();
        // For an inter, a tap closes from second 5 on, and second 60 closes without one. A tap at
        // second 3 is not remembered.
        const bool due = callAfterWaitDuration <= 0 || (callWithInputDuration <= 0 && PointerWentDown());
        // Both clocks run on behind a fake ad, so once the long wait is over, the watchdog fires
        // on its first step after the popup is gone.
        if (due && !FakeAdIsOnScreen())
            break;
        co_yield Zorva::NextStep;
    }
    Log::Error("[AdService] Callback Error Handler called the callback");
    callback();
}

} // namespace Sample
