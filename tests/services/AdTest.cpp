/*
 * Exercises the ad service with a handler that reports at once, one that stays silent until a test
 * makes it report, and the editor's fake popups. Tests show ads, advance simulated time, and
 * compare the callbacks gathered in `heard` and the errors logged. An ad on show is ended either
 * by its handler's report or by the service's watchdog, and reports that come late or twice must
 * change nothing.
 */
#include "engine/canvas/UiRect.h"
#include "engine/device/Screen.h"
#include "engine/scene/Stage.h"
#include "services/AdEditorHandler.h"
#include "services/AdEditorLogHandler.h"
#include "services/AdService.h"
#include "services/FakeAdPopup.h"
#include "services/Register.h"
#include "support/TestRun.h"

#include <gmock/gmock.h>

namespace Zorva::Services {
namespace {

using namespace Kelvo;
using testing::ElementsAre;
using testing::IsEmpty;

// This message tells a close made by the watchdog from one reported by the handler.
constexpr const char* WatchdogFired = "[AdService] Callback Error Handler called the callback";

/// Reports only when a test makes it.
class SilentHandler : public AdEditorLogHandler
{
public:
    // The callback is dropped, so only the watchdog can end an interstitial.
    void ShowInter(const ParameterMap&, InterClosedCallback) override {}
    // Callbacks are kept in the order of the ads, so a test can call an old one, or the same one
    // twice.
    void ShowRewarded(const ParameterMap&, RewardedCallback callback) override { reports.push_back(callback); }

    std::vector<RewardedCallback> reports;
};

class Ads : public testing::Test
{
protected:
    Ads() { run.frameSeconds = 0.1f; }

    template <class T>
    T& StartWith(const std::string& fields = "")
    {
        run.Start([](Registry& registry) {
            Register(registry);
            registry.Classes<SilentHandler>();
        });
        // The handler named by T sits on the same object as the service, and `fields` is inserted
        // into its JSON as it stands.
        const Object& object = run.Spawn(fmt::format(
            R"({{"name": "Ads", "components": {{"AdService": {{}}, "{}": {{{}}}}}}})", SimpleName(typeid(T)), fields));
        // Each start makes a new service, so this reference must be renewed. The `heard` list is
        // not cleared and carries over.
        ads = object.Get<Sample::AdService>();
        return object.Require<T>();
    }

    void StartWithFakeAds()
    {
        run.options.editor = true;
        StartWith<AdEditorHandler>(R"("interAdPopupPrefab": "resources/FakeInterAdPopup",
                                      "bannerAdPopupPrefab": "resources/FakeBannerAdPopup",
                                      "rewardAdPopupPrefab": "resources/FakeRewardAdPopup")");
    }

    bool ShowInter()
    {
        return ads->ShowInter(ParameterMap::New(), [this] { heard.push_back("closed"); });
    }

    bool ShowRewarded()
    {
        return ads->ShowRewarded(ParameterMap::New(),
                                 [this](bool watched) { heard.push_back(watched ? "watched" : "skipped"); });
    }

    void Press(std::string_view button)
    {
        run.Step();
        run.Click(Require(Popup()->Owner().Find(button), button).Require<UiRect>().ScreenCenter());
    }

    static FakeAdPopup* Popup() { return Stage::FindFirst<FakeAdPopup>(); }

    Testing::TestRun run;
    Ref<Sample::AdService> ads;
    std::vector<std::string> heard;
};

TEST_F(Ads, CloseReportedAtOnceRunsInOrderAndLeavesNoWatchdog)
{
    StartWith<AdEditorLogHandler>();
    // A question mark would show that the event came in the wrong state: the ad must already count
    // as showing when it opens, and no longer when it closes.
    ads->OnInterShown.Subscribe([&] { heard.push_back(ads->ShowingAd() ? "inter on" : "?"); });
    ads->OnInterClosed.Subscribe([&] { heard.push_back(ads->ShowingAd() ? "?" : "inter off"); });
    ads->OnRewardedShown.Subscribe([&] { heard.push_back(ads->ShowingAd() ? "rewarded on" : "?"); });
    ads->OnRewardedClosed.Subscribe([&] { heard.push_back(ads->ShowingAd() ? "?" : "rewarded off"); });
    Screen::SetOrientation(Orientation::Landscape);

    EXPECT_TRUE(ShowInter());
    EXPECT_TRUE(ShowRewarded());
    // This is longer than either watchdog waits, so one left running would add a callback to the
    // list.
    run.StepFor(100);
    EXPECT_THAT(heard, ElementsAre("inter on", "closed", "inter off", "rewarded on", "watched", "rewarded off"));
    EXPECT_EQ(Screen::WantedOrientation(), Orientation::Portrait);
}

TEST_F(Ads, BannerReachesTheHandlerOnlyWhenItChanges)
{
    StartWith<AdEditorLogHandler>();
    // Hiding a banner that is not up, like showing one twice, must not reach the handler, so four
    // calls leave two log lines.
    ads->HideBanner();
    ads->ShowBanner();
    ads->ShowBanner();
    EXPECT_FALSE(ads->ShowingAd());
    ads->HideBanner();
    EXPECT_THAT(run.log.Lines(), ElementsAre("[AdEditorLogHandler] ShowBanner", "[AdEditorLogHandler] HideBanner"));
}

TEST_F(Ads, SilentInterstitialClosesOnALateTapOrAfterAMinute)
{
    for (const bool touch : {false, true})
    {
        run.options.mobile = touch;
        StartWith<SilentHandler>();
        ShowInter();
        // A tap after 4.5 seconds comes too early to count, while one after 5 seconds ends the ad.
        run.StepFor(4.5f);
        run.Click({1, 1});
        run.StepFor(0.5f);
        EXPECT_TRUE(ads->ShowingInter());
        run.Click({1, 1});
        EXPECT_FALSE(ads->ShowingInter());
    }
    ShowInter();
    // Without a tap the ad is still up at 59.5 seconds, and the watchdog ends it by 60.5.
    run.StepFor(59.5f);
    EXPECT_TRUE(ads->ShowingInter());
    run.StepFor(1);
    EXPECT_THAT(heard, ElementsAre("closed", "closed", "closed"));
    EXPECT_THAT(run.log.TakeErrors(), ElementsAre(WatchdogFired, WatchdogFired, WatchdogFired));
}

TEST_F(Ads, AdShownFromACallbackKeepsItsWatchdog)
{
    auto& handler = StartWith<SilentHandler>();
    ads->ShowRewarded(ParameterMap::New(), [&](bool) { ShowRewarded(); });
    run.StepFor(10);
    // The callback shows another ad, which adds to `reports` and may move its elements. Calling
    // from a copy keeps the running callback in place.
    std::vector(handler.reports).front()(false);

    // The first ad was shown 10 seconds earlier, so its watchdog would have fired by now. The
    // second ad must get the full 90 seconds.
    run.StepFor(89.5f);
    EXPECT_TRUE(ads->ShowingRewarded());
    run.StepFor(1);
    // A rewarded ad ended by the watchdog counts as watched.
    EXPECT_THAT(heard, ElementsAre("watched"));
    EXPECT_THAT(run.log.TakeErrors(), ElementsAre(WatchdogFired));
}

TEST_F(Ads, LateOrRepeatedReportsCloseNothing)
{
    auto& handler = StartWith<SilentHandler>();
    ShowRewarded();
    run.StepFor(91);
    EXPECT_THAT(run.log.TakeErrors(), ElementsAre(WatchdogFired));

    ShowRewarded();
    // This report belongs to the first ad, which is over, so it must not close the second.
    handler.reports[0](true);
    EXPECT_TRUE(ads->ShowingRewarded());
    handler.reports[1](false);
    // The ad was already reported as skipped, so this second answer is ignored.
    handler.reports[1](true);

    ShowRewarded();
    // The callback is copied out because it is called after the run, when the handler may no
    // longer exist.
    const auto afterTheRun = handler.reports[2];
    run.Quit();
    afterTheRun(true);
    EXPECT_THAT(heard, ElementsAre("watched", "skipped"));
}

TEST_F(Ads, FakeAdsReportTheFirstChoiceAfterADelay)
{
    run.frameSeconds = 0.05f;
    StartWithFakeAds();
    for (const std::string_view choice : {"Close", "Skip", "Watch to the end"})
    {
        choice == "Close" ? ShowInter() : ShowRewarded();
        run.StepFor(6);
        Press(choice);
        // The first choice stands: pressing another button during the delay must not change what
        // is reported.
        Press("Lose the report");
        EXPECT_TRUE(Popup() && ads->ShowingAd());
        run.StepFor(1);
        EXPECT_FALSE(Popup() || ads->ShowingAd());
    }
    EXPECT_THAT(heard, ElementsAre("closed", "skipped", "watched"));

    ads->ShowBanner();
    EXPECT_TRUE(Popup());
    ads->HideBanner();
    EXPECT_FALSE(Popup());
}

TEST_F(Ads, FakeAdThatLosesItsReportIsLeftToTheWatchdog)
{
    StartWithFakeAds();
    for (const bool rewarded : {false, true})
    {
        rewarded ? ShowRewarded() : ShowInter();
        Press("Lose the report");
        // The popup is gone but the service still waits. Six seconds take it past the point from
        // which a tap ends the ad.
        run.StepFor(6);
        EXPECT_TRUE(!Popup() && ads->ShowingAd());
        run.Click({1, 1});
        EXPECT_THAT(run.log.TakeErrors(), ElementsAre(WatchdogFired));
    }
    EXPECT_THAT(heard, ElementsAre("closed", "watched"));
}

TEST_F(Ads, EveryTenthCheckOfARunFindsNoFakeAd)
{
    StartWithFakeAds();
    // This one check belongs to the first run. If the count carried over, the ninth check of the
    // next run would be the tenth and fail.
    ads->HasInter();
    StartWithFakeAds();
    const auto checkNineTimes = [&] {
        for (int check = 0; check < 9; ++check)
            EXPECT_TRUE(ads->HasInter());
    };

    checkNineTimes();
    // Showing an ad makes a check too, and this is the tenth. A rewarded ad that cannot be shown
    // calls nothing back.
    EXPECT_FALSE(ShowRewarded());
    EXPECT_THAT(heard, IsEmpty());
    checkNineTimes();
    EXPECT_FALSE(ShowInter());
    // The interstitial was not shown either, but its callback still runs, so code that waits for
    // the close can go on.
    EXPECT_THAT(heard, ElementsAre("closed"));
    EXPECT_FALSE(ads->ShowingAd());
}

} // namespace
} // namespace Zorva::Services
