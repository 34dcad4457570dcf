#pragma once

#include "services/ParameterMap.h"

#include <functional>

namespace Sample {

/// An ad back end. It may report a close at once, late, twice or never.
class IAdHandler
{
public:
    using InterClosedCallback = std::function<void()>;
    using RewardedCallback = std::function<void(bool watched)>;

    virtual void ShowInter(const Zorva::Services::ParameterMap& parameterMap,
                           InterClosedCallback interClosedCallback) = 0;
    virtual void ShowRewarded(const Zorva::Services::ParameterMap& parameterMap, RewardedCallback rewardedCallback) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool HasRewarded() = 0;
    virtual bool HasInter() = 0;

protected:
    ~IAdHandler() = default;
};

} // namespace Sample
