#pragma once

#include "base/Describe.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace Zorva::Save {

struct SaveSettingsAttribute
{
    /// Names the record's folder and begins the names of its files.
    std::string_view fileName;
    /// How many files the record rotates through outside the editor.
    int backupNumber = 1;
};

/// One member of a save file, and the field that holds it.
struct SavedField
{
    std::string_view name;
    std::variant<bool*, std::int32_t*, std::uint32_t*, std::int64_t*, std::uint64_t*, float*, double*, std::string*>
        value;
};

/// What saving and loading need of a record. Derive from `SerializedData`.
class ISerializedData
{
public:
    virtual ~ISerializedData() = default;

    virtual SaveSettingsAttribute Settings() const = 0;
    /// In the order of the file, without the two below.
    virtual std::vector<SavedField> OwnFields() = 0;

    /// The index and the version are already those that will be written.
    virtual void OnBeforeSave() {}
    /// Throws if the values just read cannot be right. The file then counts as corrupted and an older one is tried.
    virtual void Validate() const {}
    /// The record is already in the cache. A failure takes it out again and counts the file as corrupted.
    virtual void OnAfterLoad() {}

    std::string applicationVersionAtLastSave;
    /// The rotation file that was last written or read.
    int currentFileIdx = 0;
};

/// Base of every saved record. T names its files and describes its own fields, without listing this base:
///
///     struct Progress : SerializedData<Progress>
///     {
///         static constexpr SaveSettingsAttribute SaveSettings{"progress", 3};
///         int level = 1;
///     };
///     BOOST_DESCRIBE_STRUCT(Progress, (), (level))
template <class T>
class SerializedData : public ISerializedData
{
public:
    SaveSettingsAttribute Settings() const final
    {
        static_assert(T::SaveSettings.backupNumber >= 1, "A record needs at least one file");
        return T::SaveSettings;
    }

    std::vector<SavedField> OwnFields() final
    {
        static_assert(Described<T>, "A record without a description would be saved empty");
        // Reserved, or g++ 14 sees the growing vector write past its end.
        std::vector<SavedField> fields;
        fields.reserve(FieldCount<T>);
        ForEachField(static_cast<T&>(*this),
                     [&](std::string_view name, auto& field) { fields.push_back({name, &field}); });
        return fields;
    }
};

} // namespace Zorva::Save
