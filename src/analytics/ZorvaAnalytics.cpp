/*
 * Keeps the one analytics client behind static functions. Init picks the address and creates the
 * dispatcher, whose thread does the sending, and Reset destroys it. The short SendEvent gathers
 * the standard values and passes them to the long one, which adds them to the event and queues it.
 */
#include "analytics/ZorvaAnalytics.h"

#include "analytics/Dispatcher.h"
#include "base/Log.h"
#include "engine/content/Reading.h"
#include "engine/device/Application.h"
#include "engine/device/StoredSettings.h"

namespace Zorva::ZorvaAnalytics {
namespace {

using Kelvo::Application;
using Kelvo::StoredSettings;

constexpr const char* EditorPackageName = "ved.overarovar.arar";
constexpr const char* EventCounter = "zorvaanalytics_eventcounter";

/// Beyond the dispatcher's limit from the start, so the first dropped batch ends the run's analytics.
constexpr int FirstFailedEventCounter = 500;

struct AnalyticsSettings
{
    /// With an empty address the blocked-state query fails at once, and nothing leaves the machine.
    std::string releaseAddress;
    std::string developmentAddress;
    std::uint16_t requestTimeoutSeconds = 20;
};
// Boost.Describe sees only the fields listed here, so a new setting has to be added to this list
// too.
BOOST_DESCRIBE_STRUCT(AnalyticsSettings, (), (releaseAddress, developmentAddress, requestTimeoutSeconds))

std::optional<std::string> addressOverride;
/// Stays when it stops itself, which tells a stopped client from one that was never initialized.
std::unique_ptr<Dispatcher> dispatcher;

// Only a client that was never created is logged. One that has stopped itself turns events away
// silently.
bool TakesEvents()
{
    if (!dispatcher)
        Log::Error("[ZorvaAnalytics] Not Initialized, call ZorvaAnalytics.Init() first");
    return ZorvaAnalytics::IsRunning();
}

std::int64_t UtcTicks()
{
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // The year 1 lies before the system clock's epoch of 1970, so its count is negative and
    // subtracting it adds the days between. At the epoch itself the result is
    // 621,355,968,000,000,000.
    return (time_point_cast<Ticks>(system_clock::now()) - sys_days(year(1) / January / 1)).count();
}

int NextEventNumber()
{
    const int counter = StoredSettings::GetInt(EventCounter, 1);
    // What is stored is the next number: the first call returns 1 and stores 2. Adding in 64 bits
    // avoids signed overflow, and after 2,147,483,647 the cast wraps to the lowest int.
    StoredSettings::Set(EventCounter, static_cast<int>(counter + std::int64_t{1}));
    return counter;
}

/// A full disk must not break the game code that merely reports an event.
void StoreEventCounter()
try
{
    StoredSettings::Flush();
}
catch (const IoError& failure)
{
    Log::Warning("[ZorvaAnalytics] The event counter is not stored: {}", failure.what());
}

} // namespace

void ZorvaAnalytics::Init(bool forceRelease)
{
    // A client that has stopped itself does not count as running, so a later Init replaces it.
    if (IsRunning())
    {
        Log::Warning("[ZorvaAnalytics] Already Initialized");
        return;
    }
    Log::Info("[ZorvaAnalytics] Initialize");

    const auto settings = Kelvo::LoadSettings<AnalyticsSettings>("Analytics");
    const bool editor = Application::IsEditor();
    const std::string address =
        addressOverride.value_or(editor && !forceRelease ? settings.developmentAddress : settings.releaseAddress);
    // `forceRelease` changes the address only. Events from the editor keep the editor's package
    // name.
    const std::string packageName = editor ? EditorPackageName : Application::Settings().identifier;
    dispatcher = std::make_unique<Dispatcher>(DispatcherSettings{
        .packageName = packageName,
        .eventUrl = address + "/Event/SendEvent",
        .blockCheckUrl = address + "/Event/IsBlocked/" + packageName,
        .requestTimeout = std::chrono::seconds(settings.requestTimeoutSeconds),
        .failedEventCounter = FirstFailedEventCounter,
    });
}

bool ZorvaAnalytics::IsRunning()
{
    return dispatcher && dispatcher->IsRunning();
}

void ZorvaAnalytics::SendEvent(Event e)
{
    // Checked before a number is taken, so that a dropped event leaves no gap in the count.
    if (!TakesEvents())
        return;

    const std::string userId = Kelvo::DeviceIdentifier();
    const int counter = NextEventNumber();
    SendEvent(std::move(e), userId, Application::PlatformName(), Application::Settings().version, counter, UtcTicks());
    StoreEventCounter();
}

void ZorvaAnalytics::SendEvent(Event e, std::string userId, std::string platform, std::string version, int counter,
                               std::int64_t localTime)
{
    if (!TakesEvents())
        return;

    // The type picks the overload of Set: the int counter gets the prefix "i_", the 64-bit time
    // "l_".
    e.SetHashedString("platform", std::move(platform))
        .SetHashedString("version", std::move(version))
        .SetString("user_id", std::move(userId))
        .Set("counter", counter)
        .Set("local_time", localTime);
    dispatcher->Enqueue(std::move(e));
}

void ZorvaAnalytics::OverrideBaseAddress(std::optional<std::string> address)
{
    // The paths bring their own slash.
    if (address && address->ends_with('/'))
        address->pop_back();
    addressOverride = std::move(address);
}

void ZorvaAnalytics::Reset()
{
    // Waits for the dispatcher's thread to end. The address override stays for the next Init.
    dispatcher.reset();
}

} // namespace Zorva::ZorvaAnalytics
