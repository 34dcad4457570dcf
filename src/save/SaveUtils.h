#pragma once

#include "base/Errors.h"
#include "save/SerializedData.h"

#include <filesystem>
#include <memory>

namespace Kelvo {
class Registry;
}

namespace Zorva::Save {

/// Keeps each kind of record in a folder of rotating files, so that a damaged file costs one save at most.
class SaveUtils
{
public:
    /// The cached record, else that of the newest sound file, else a new one. Trouble is logged, never raised.
    /// The record is shared, and saved by itself when the game loses focus, is paused or quits. The exception is a
    /// new record that stands in for files which could not be read: those may still be good, so it is not cached.
    template <std::derived_from<ISerializedData> T>
    static std::shared_ptr<T> Load()
    {
        return std::static_pointer_cast<T>(RawLoad(typeid(T), []() -> Record { return std::make_shared<T>(); }));
    }

    /// Writes the next file of the rotation and leaves the cache alone. An `IoError` leaves every file whole.
    static void Save(ISerializedData& serializedData);

    /// Saves every cached record that it can, and then raises the first failure.
    static void SaveAll();

    static std::filesystem::path RootPath();
    static std::filesystem::path GetDirectory(std::string_view directoryName);

private:
    friend void Register(Kelvo::Registry& registry);

    using Record = std::shared_ptr<ISerializedData>;
    class AutoSaveMono;

    static Record RawLoad(const std::type_info& type, Record (*create)());
    static void RawSave(ISerializedData& record);
    static std::filesystem::path GetFilePath(std::string_view fileName, int fileIdx);

    static void Reset();
    static void Instantiate();
    /// Once a run: a save that was killed in mid-write leaves its draft behind.
    static void RemoveAbandonedDrafts();
};

} // namespace Zorva::Save
