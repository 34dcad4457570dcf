/*
 * Keeps the settings as a map in memory, filled from a JSON file by the first call that needs it
 * and written back whole by `Flush`. Getters and `Set` all go through `Loaded`, so a change always
 * lands on top of what the file held. `DeviceIdentifier` is built on the same calls.
 */
#include "engine/device/StoredSettings.h"

#include "base/Log.h"
#include "engine/device/Files.h"

#include <nlohmann/json.hpp>

#include <random>

namespace Kelvo {
namespace {

using nlohmann::json;

// Unsigned values are tested apart, since reading a huge one as signed could wrap it into range.
// 3000000000 is refused, and so is 1.0, which is a floating-point number.
bool IsInt(const json& value)
{
    return value.is_number_unsigned() ? std::in_range<int>(value.get<std::uint64_t>())
                                      : value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

} // namespace

template <class T>
T StoredSettings::Get(const std::string& key, const T& fallback)
{
    const Values& all = Current().Loaded();
    const auto found = all.find(key);
    const T* value = found == all.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int StoredSettings::GetInt(const std::string& key, int fallback)
{
    return Get(key, fallback);
}

std::string StoredSettings::GetText(const std::string& key, const std::string& fallback)
{
    return Get(key, fallback);
}

void StoredSettings::Set(const std::string& key, std::variant<int, std::string> value)
{
    Current().Loaded()[key] = std::move(value);
}

void StoredSettings::Flush()
{
    StoredSettings& self = Current();
    json object = json::object();
    for (const auto& [key, value] : self.Loaded())
        std::visit([&member = object[key]](const auto& held) { member = held; }, value);

    // Tested after the loop above, whose call to `Loaded` may be what reads the file and sets the
    // flag.
    if (self.unreadable)
        throw Zorva::IoError(self.file.string() + " could not be read and is left as it is");
    // Text that is not valid UTF-8 gets replacement characters; by default `dump` would throw.
    WriteFileSafely(self.file, object.dump(-1, ' ', false, json::error_handler_t::replace),
                    {.scratchFolder = self.file.parent_path()});
}

StoredSettings::Values& StoredSettings::Loaded()
{
    if (!values)
        Read();
    return *values;
}

void StoredSettings::Read()
try
{
    // Comes first, so that after a failure the map exists and is empty, and `Loaded` does not read
    // again.
    values.emplace();
    if (std::error_code ignored; status(file, ignored).type() == std::filesystem::file_type::not_found)
        return;

    // Malformed text, or a top level that is not an object, throws here and ends in the handler
    // below. Members of other kinds are skipped, so the next `Flush` writes the file without them.
    const json object = json::parse(ReadSmallFile(file));
    for (const auto& [key, value] : object.get_ref<const json::object_t&>())
        if (value.is_string())
            values->emplace(key, value.get<std::string>());
        else if (IsInt(value))
            values->emplace(key, value.get<int>());
}
catch (const std::exception& failure)
{
    // Only an `IoError` blocks later writing; after malformed JSON, `Flush` may replace the file.
    unreadable = dynamic_cast<const Zorva::IoError*>(&failure) != nullptr;
    Zorva::Log::Warning("The stored settings in {} are ignored: {}", file.string(), failure.what());
}

std::string DeviceIdentifier()
{
    const std::string key = "device_identifier";
    if (std::string stored = StoredSettings::GetText(key); !stored.empty())
        return stored;

    // Not from the run's own stream: a seed would give every player the same one.
    std::random_device draw;
    // Four 32-bit draws, each padded to eight digits, give 32 hexadecimal digits.
    const std::string identifier = fmt::format("{:08x}{:08x}{:08x}{:08x}", draw(), draw(), draw(), draw());
    // Stored in memory before the write, so later calls in this run get the same one even if
    // `Flush` fails.
    StoredSettings::Set(key, identifier);
    try
    {
        StoredSettings::Flush();
    }
    catch (const Zorva::IoError& failure)
    {
        Zorva::Log::Warning("The device identifier will last for this run only: {}", failure.what());
    }
    return identifier;
}

} // namespace Kelvo
