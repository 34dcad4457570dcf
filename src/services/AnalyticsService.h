#pragma once

#include "services/ParameterMap.h"
#include "services/Service.h"

namespace Sample {

class IAnalyticsHandler
{
public:
    /// The map is valid during this call only.
    virtual void SendEvent(const Zorva::Services::ParameterMap& parameterMap) = 0;

protected:
    ~IAnalyticsHandler() = default;
};

/// Hands each event to every handler below it. One that raises keeps the event from those after it.
class AnalyticsService : public Zorva::Services::Service<AnalyticsService>, public IAnalyticsHandler
{
public:
    void SendEvent(const Zorva::Services::ParameterMap& parameterMap) override
    {
        for (const auto& handler : handlers)
            handler->SendEvent(parameterMap);
    }

private:
    void OnCreate() override { handlers = GetHandlers<IAnalyticsHandler>(); }

    std::vector<Zorva::Services::HandlerRef<IAnalyticsHandler>> handlers;
};

} // namespace Sample
