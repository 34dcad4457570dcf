#pragma once

#include "engine/EnginePart.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace Kelvo {

/// Numbers and texts that outlive the run, in one file of the data folder. It is read on first use; a damaged one
/// counts as empty. A change is not stored until `Flush`.
class StoredSettings : public EnginePart<StoredSettings>
{
public:
    explicit StoredSettings(const std::filesystem::path& dataFolder) : file(dataFolder / "settings.json") {}

    /// A value of the other kind counts as absent.
    static int GetInt(const std::string& key, int fallback);
    static std::string GetText(const std::string& key, const std::string& fallback = {});
    static void Set(const std::string& key, std::variant<int, std::string> value);

    /// An `IoError` leaves the file as it was, and the values in memory.
    static void Flush();

private:
    using Values = std::map<std::string, std::variant<int, std::string>>;

    template <class T>
    static T Get(const std::string& key, const T& fallback);
    Values& Loaded();
    void Read();

    std::filesystem::path file;
    std::optional<Values> values;
    /// The file may be good, so it must not be replaced.
    bool unreadable = false;
};

/// Tells this installation from others and says nothing about the machine. It is drawn on first use, and stored.
std::string DeviceIdentifier();

} // namespace Kelvo
