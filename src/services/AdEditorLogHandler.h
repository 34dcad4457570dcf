#pragma once

#include "services/Handler.h"
#include "services/IAdHandler.h"

namespace Zorva::Services {

/// Shows nothing: it logs each request and reports success at once.
class AdEditorLogHandler : public Handler, public Sample::IAdHandler
{
public:
    void ShowInter(const ParameterMap& parameterMap, InterClosedCallback interClosedCallback) override;
    void ShowRewarded(const ParameterMap& parameterMap, RewardedCallback rewardedCallback) override;
    void ShowBanner() override;
    void HideBanner() override;
    bool HasRewarded() override { return true; }
    bool HasInter() override { return true; }
};
BOOST_DESCRIBE_STRUCT(AdEditorLogHandler, (Handler), ())

} // namespace Zorva::Services
