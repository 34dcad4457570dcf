/*
 * Plays the part of an ad network with popups whose buttons decide what is reported. A click first
 * disables the popup's buttons. A closing button then starts a delayed routine on the handler,
 * which dismisses the popup and calls the report, while the losing button dismisses it at once and
 * reports nothing. Both kinds of availability check advance one shared counter.
 */
#include "services/AdEditorHandler.h"

#include "base/Log.h"
#include "engine/canvas/Button.h"
#include "engine/math/Random.h"
#include "engine/scene/Routines.h"

namespace Zorva::Services {
namespace {

using namespace Kelvo;

constexpr int ChecksPerMissingAd = 10;
constexpr float ShortestDelay = 0.5f;
constexpr float LongestDelay = 1;

float RandomDelay()
{
    return Random::Current().Range(ShortestDelay, LongestDelay);
}

// Takes the action by value, because the coroutine outlives the call that creates it.
Steps CallLater(float delay, std::function<void()> action)
{
    Steps wait = WaitSeconds(delay);
    co_yield std::move(wait);
    action();
}

/// The first click on any of a popup's buttons is also the last.
void OnClick(Object& popup, int button, std::function<void()> action)
{
    std::vector<Button*> buttons;
    popup.ForEachInChildren<Button>([&](Button& each) { buttons.push_back(&each); });
    At(buttons, button)->onClick.Subscribe([popup = Ref(popup), action = std::move(action)] {
        popup->ForEachInChildren<Button>([](Button& each) { each.SetEnabled(false); });
        action();
    });
}

/// A scene change may have taken it already.
void Dismiss(Ref<Object> popup)
{
    if (popup)
        popup->Destroy();
}

void LoseReportOnClick(Object& popup, int button)
{
    OnClick(popup, button, std::bind_front(Dismiss, Ref(popup)));
}

} // namespace

void AdEditorHandler::ShowInter(const ParameterMap&, InterClosedCallback interClosedCallback)
{
    interAdPopup = Instantiate(interAdPopupPrefab);
    CloseLaterOnClick(*interAdPopup, 0, std::move(interClosedCallback));
    LoseReportOnClick(*interAdPopup, 1);
}

void AdEditorHandler::ShowRewarded(const ParameterMap&, RewardedCallback rewardedCallback)
{
    const auto reportOf = [&](bool watched) {
        // An empty callback must become an empty `Action`: a bind around it would count as set,
        // pass the later test and throw when called.
        return rewardedCallback ? Action(std::bind_front(rewardedCallback, watched)) : Action();
    };
    rewardAdPopup = Instantiate(rewardAdPopupPrefab);
    CloseLaterOnClick(*rewardAdPopup, 0, reportOf(false));
    CloseLaterOnClick(*rewardAdPopup, 1, reportOf(true));
    LoseReportOnClick(*rewardAdPopup, 2);
}

void AdEditorHandler::ShowBanner()
{
    bannerAdPopup = Instantiate(bannerAdPopupPrefab);
}

void AdEditorHandler::HideBanner()
{
    Dismiss(bannerAdPopup);
}

void AdEditorHandler::OnContentLoaded()
{
    if (!interAdPopupPrefab || !bannerAdPopupPrefab || !rewardAdPopupPrefab)
        throw ContentError("an AdEditorHandler needs all three of its templates");
}

bool AdEditorHandler::IsAvailable(std::string_view kind)
{
    // Counted before the test, so after a reset nine checks succeed and the tenth fails, whichever
    // kinds were asked for.
    const bool available = ++counter % ChecksPerMissingAd != 0;
    if (!available)
        Log::Info("[AdEditorHandler] No {}", kind);
    return available;
}

void AdEditorHandler::CloseLaterOnClick(Object& popup, int button, Action report)
{
    const Action close = [popup = Ref(popup), report = std::move(report)] {
        Dismiss(popup);
        if (report)
            report();
    };
    // The routine starts at the click, so the delay of half a second to a second counts from
    // there.
    OnClick(popup, button, [handler = Ref(*this), close] { handler->StartRoutine(CallLater(RandomDelay(), close)); });
}

} // namespace Zorva::Services
