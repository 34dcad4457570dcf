#pragma once

#include "engine/content/Template.h"
#include "services/Handler.h"
#include "services/IAdHandler.h"

namespace Zorva::Services {

/// Shows fake ads with a button for every outcome, a lost report included. Every tenth check finds no ad.
class AdEditorHandler : public Handler, public Sample::IAdHandler
{
public:
    void ShowInter(const ParameterMap& parameterMap, InterClosedCallback interClosedCallback) override;
    void ShowRewarded(const ParameterMap& parameterMap, RewardedCallback rewardedCallback) override;
    void ShowBanner() override;
    void HideBanner() override;
    bool HasRewarded() override { return IsAvailable("Rewarded"); }
    bool HasInter() override { return IsAvailable("Inter"); }

    static void ResetCounter() { counter = 0; }

    /// Its buttons, in tree order: close; lose the report.
    Kelvo::Template interAdPopupPrefab;
    Kelvo::Template bannerAdPopupPrefab;
    /// Its buttons, in tree order: skip; watch to the end; lose the report.
    Kelvo::Template rewardAdPopupPrefab;

private:
    using Action = std::function<void()>;

    void OnContentLoaded() override;

    static bool IsAvailable(std::string_view kind);
    void CloseLaterOnClick(Kelvo::Object& popup, int button, Action report);

    static inline int counter = 0;

    Kelvo::Ref<Kelvo::Object> bannerAdPopup;
    Kelvo::Ref<Kelvo::Object> interAdPopup;
    Kelvo::Ref<Kelvo::Object> rewardAdPopup;
};
BOOST_DESCRIBE_STRUCT(AdEditorHandler, (Handler), (interAdPopupPrefab, bannerAdPopupPrefab, rewardAdPopupPrefab))

} // namespace Zorva::Services
