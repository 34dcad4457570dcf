/*
 * Sends queued events over HTTP from a background thread. The thread asks the server once whether
 * it may send, then takes batch after batch and posts each with retries. It ends when a stop is
 * requested, the server refuses or too many batches are dropped, and `running` then turns false.
 */
#include "analytics/Dispatcher.h"

#include "base/Log.h"

#include <condition_variable>

namespace Zorva::ZorvaAnalytics {
namespace {

constexpr std::size_t LargestBatch = 100;
constexpr int TriesPerBatch = 5;
constexpr int DroppedBatchesToStop = 11;
constexpr std::chrono::seconds PauseAfterDroppedBatch{5};

// No reply and a server error are failures. Any other reply counts as delivered and is not
// retried.
bool Succeeded(const std::optional<Kelvo::HttpReply>& reply)
{
    return reply && !reply->IsServerError();
}

} // namespace

void SleepFor(std::chrono::seconds duration, std::stop_token stop)
{
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // The predicate is always false, so only the timeout or a stop ends the wait, never a spurious
    // wake-up.
    std::condition_variable_any().wait_for(lock, stop, duration, [] { return false; });
}

Dispatcher::Dispatcher(DispatcherSettings dispatcherSettings)
    : settings(std::move(dispatcherSettings)),
      httpClient(std::in_place, settings.requestTimeout),
      eventDispatcher(&Dispatcher::EventDispatcher, this)
{
}

Dispatcher::~Dispatcher()
{
    // Must come before the event that wakes the thread, which could otherwise send it and block on
    // the empty queue again.
    stop.request_stop();
    // Only an event wakes the queue. This one is never sent.
    Enqueue(Event("stop"));
    eventDispatcher.join();
}

void Dispatcher::EventDispatcher()
{
    try
    {
        bool goOn = IsAllowed();
        while (goOn && !stop.stop_requested())
            goOn = SendNextBatch();
    }
    catch (const std::exception& failure)
    {
        Log::Error("[ZorvaAnalytics] {}", failure.what());
    }
    httpClient.reset();
    running = false;
}

bool Dispatcher::IsAllowed()
{
    const auto reply = httpClient->Get(settings.blockCheckUrl, stop.get_token());
    if (!Succeeded(reply))
        return false;

    const bool allowed = reply->body == "0";
    if (!allowed)
        Log::Error("[ZorvaAnalytics] Blocked by server");
    return allowed;
}

bool Dispatcher::SendNextBatch()
{
    EventList batch{.gamePackage = settings.packageName};
    // Blocks until there is at least one event, then takes what is waiting, up to 100, without
    // holding out for a full batch.
    events.wait_dequeue_bulk(std::back_inserter(batch.events), LargestBatch);
    return Deliver(batch.ToJson()) || (!stop.stop_requested() && SurviveDroppedBatch());
}

bool Dispatcher::Deliver(const std::string& body)
{
    for (int attempt = 1; attempt <= TriesPerBatch; ++attempt)
    {
        if (Succeeded(httpClient->Post(settings.eventUrl, body, "application/json; charset=utf-8", stop.get_token())))
            return true;
        // A request that was cut short by quitting is no failure to report.
        if (stop.stop_requested())
            break;

        // The waits grow with the square of the attempt: 1, 4, 9, 16 and 25 seconds.
        const std::chrono::seconds delay(attempt * attempt);
        Log::Error("[ZorvaAnalytics] failed to send event, try again in {} seconds", delay.count());
        settings.sleep(delay, stop.get_token());
    }
    return false;
}

bool Dispatcher::SurviveDroppedBatch()
{
    Log::Error("[ZorvaAnalytics] failed to send event, skip events");
    // A delivered batch does not set the count back. Starting from 0, the eleventh dropped batch
    // is the last.
    if (++settings.failedEventCounter >= DroppedBatchesToStop)
    {
        Log::Error("[ZorvaAnalytics] failed to send event multiple times, stopping zorva analytics");
        return false;
    }
    settings.sleep(PauseAfterDroppedBatch, stop.get_token());
    return true;
}

} // namespace Zorva::ZorvaAnalytics
