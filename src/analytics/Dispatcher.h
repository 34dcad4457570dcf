#pragma once

#include "analytics/Event.h"
#include "engine/device/HttpClient.h"

#include <blockingconcurrentqueue.h>

#include <atomic>
#include <functional>
#include <thread>

namespace Zorva::ZorvaAnalytics {

/// Returns early once `stop` is requested.
void SleepFor(std::chrono::seconds duration, std::stop_token stop);

struct DispatcherSettings
{
    std::string packageName;
    std::string eventUrl;
    std::string blockCheckUrl;
    std::chrono::milliseconds requestTimeout;
    /// What the count of dropped batches starts from.
    int failedEventCounter = 0;
    std::function<void(std::chrono::seconds, std::stop_token)> sleep = SleepFor;
};

/// Posts queued events in batches from a thread of its own, until the server blocks the game or delivery keeps
/// failing. Destroying it interrupts whatever it is waiting for and drops what has not been sent.
class Dispatcher
{
public:
    explicit Dispatcher(DispatcherSettings dispatcherSettings);
    ~Dispatcher();

    bool IsRunning() const { return running; }

    /// From one thread only, or the order is lost.
    void Enqueue(Event event) { events.enqueue(std::move(event)); }

private:
    void EventDispatcher();
    bool IsAllowed();
    bool SendNextBatch();
    bool Deliver(const std::string& body);
    bool SurviveDroppedBatch();

    DispatcherSettings settings;
    std::optional<Kelvo::HttpClient> httpClient;
    moodycamel::BlockingConcurrentQueue<Event> events;
    std::atomic<bool> running = true;
    std::stop_source stop;
    /// Last, so that everything else is ready when it starts.
    std::thread eventDispatcher;
};

} // namespace Zorva::ZorvaAnalytics
