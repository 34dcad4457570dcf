/*
 * Answers ad requests synchronously: a callback runs inside the show call, before that returns,
 * and no state is kept. Callers must therefore have their own state ready before they ask for an
 * ad.
 */
#include "services/AdEditorLogHandler.h"

#include "base/Log.h"

namespace Zorva::Services {

void AdEditorLogHandler::ShowInter(const ParameterMap& parameterMap, InterClosedCallback interClosedCallback)
{
    Log::Info("[AdEditorLogHandler] ShowInter {}", parameterMap.ToString());
    if (interClosedCallback)
        interClosedCallback();
}

void AdEditorLogHandler::ShowRewarded(const ParameterMap& parameterMap, RewardedCallback rewardedCallback)
{
    Log::Info("[AdEditorLogHandler] ShowRewarded {}", parameterMap.ToString());
    // The ad counts as watched.
    if (rewardedCallback)
        rewardedCallback(true);
}

void AdEditorLogHandler::ShowBanner()
{
    Log::Info("[AdEditorLogHandler] ShowBanner");
}

void AdEditorLogHandler::HideBanner()
{
    Log::Info("[AdEditorLogHandler] HideBanner");
}

} // namespace Zorva::Services
