#pragma once

#include "base/Describe.h"
#include "engine/content/Content.h"
#include "engine/math/Color.h"

#include <limits>
#include <optional>

// How content becomes C++ values. A type is authorable if it is a described record or enumeration, or has a
// `ReadContent(const Field&, T&)` here or in its own namespace. A described field of any other type is run-time
// state: content cannot name it and cloning leaves it alone.
//
// A record may have `OnContentLoaded()`, to fill in and check its fields once they are read, and
// `static constexpr std::string_view InlinedField`, naming a field whose own fields are written beside the record's.

namespace Kelvo {

template <class T>
concept Authorable = requires(const Field& field, T& value) { ReadContent(field, value); };

template <Authorable T>
T ReadAs(const Field& field)
{
    T value{};
    ReadContent(field, value);
    return value;
}

void ReadContent(const Field& field, bool& value);
void ReadContent(const Field& field, float& value);
void ReadContent(const Field& field, std::string& value);
/// A list of numbers, or one number for every axis.
void ReadContent(const Field& field, Vec2& value);
void ReadContent(const Field& field, Vec3& value);
void ReadContent(const Field& field, Vec4& value);
/// Three Euler angles, or x, y, z and w.
void ReadContent(const Field& field, Quat& value);
/// "#RRGGBB", "#RRGGBBAA", or three or four numbers.
void ReadContent(const Field& field, Color& value);
void ReadContent(const Field& field, Template& value);

namespace Detail {

/// The object at a path that starts from the field's own object or, with a leading slash, from its file's root.
Object& ReadObject(const Field& field);
[[noreturn]] void FailForLackOf(const Field& field, const std::type_info& type);
[[noreturn]] void FailForChoice(const Field& field, const std::vector<std::string_view>& choices);
std::filesystem::path FindAssetFile(std::string_view path);

template <class T>
constexpr bool IsInlined(std::string_view field)
{
    if constexpr (requires { T::InlinedField; })
        return field == T::InlinedField;
    return false;
}

template <class T>
bool TryReadMember(const Field& member, T& record)
{
    bool found = false;
    Zorva::ForEachFieldOf<T>([&]<class Descriptor>(Descriptor) {
        auto& value = record.*Descriptor::pointer;
        if constexpr (Authorable<std::remove_reference_t<decltype(value)>> && !IsInlined<T>(Descriptor::name))
            if (!found && (found = member.Name() == Descriptor::name))
                ReadContent(member, value);
    });
    Zorva::ForEachFieldOf<T>([&]<class Descriptor>(Descriptor) {
        if constexpr (IsInlined<T>(Descriptor::name))
            found = found || TryReadMember(member, record.*Descriptor::pointer);
    });
    return found;
}

} // namespace Detail

/// Reads one member of a content record into the field of that name.
template <class T>
void ReadMember(const Field& member, T& record)
{
    if (member.Name() != "note" && !Detail::TryReadMember(member, record))
        member.Fail("there is no such field");
}

/// Fields that are left out keep their values.
template <Zorva::Described T>
void ReadContent(const Field& field, T& record)
{
    for (const Field& member : field.Members())
        ReadMember(member, record);
    if constexpr (requires { record.OnContentLoaded(); })
        field.Blame([&] { record.OnContentLoaded(); });
}

template <std::integral T>
void ReadContent(const Field& field, T& value)
{
    constexpr auto highest = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
    value = static_cast<T>(field.Integer(std::numeric_limits<T>::min(), static_cast<std::int64_t>(highest)));
}

template <class T>
    requires boost::describe::has_describe_enumerators<T>::value
void ReadContent(const Field& field, T& value)
{
    if (boost::describe::enum_from_string(field.Text().c_str(), value))
        return;
    std::vector<std::string_view> choices;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
        [&](auto each) { choices.push_back(each.name); });
    Detail::FailForChoice(field, choices);
}

/// The path of an object; T says whether the object itself, its transform or one of its behaviours is meant.
template <class T>
void ReadContent(const Field& field, Ref<T>& value)
{
    if (field.IsNull())
        value = nullptr;
    else if constexpr (std::same_as<T, Object>)
        value = Detail::ReadObject(field);
    else if constexpr (std::same_as<T, Transform>)
        value = Detail::ReadObject(field).GetTransform();
    else if (!(value = Detail::ReadObject(field).Get<T>()))
        Detail::FailForLackOf(field, typeid(T));
}

template <Authorable T>
void ReadContent(const Field& field, std::vector<T>& values)
{
    values.clear();
    for (const Field& item : field.Items())
        values.push_back(ReadAs<T>(item));
}

template <Authorable T, class Compare>
void ReadContent(const Field& field, std::map<std::string, T, Compare>& values)
{
    for (const Field& member : field.Members())
        ReadContent(member, values[std::string(member.Name())]);
}

template <Authorable T>
void ReadContent(const Field& field, std::optional<T>& value)
{
    value = field.IsNull() ? std::nullopt : std::optional(ReadAs<T>(field));
}

/// An asset with a file format of its own. Its path has its ending.
template <class T>
concept FileAsset = requires(const std::filesystem::path& file) {
    { T::LoadFile(file) } -> std::convertible_to<Asset<T>>;
};

namespace Detail {

template <class T>
Asset<T> ReadAsset(const Field& field)
{
    const auto asset = std::make_shared<T>();
    ReadContent(field, *asset);
    return asset;
}

} // namespace Detail

/// Loads an asset, once a run: with `T::LoadFile` if there is one, or else as a record from a JSON file.
template <class T>
Asset<T> LoadAsset(std::string_view assetPath)
{
    const auto load = [](std::string_view path) -> std::shared_ptr<const void> {
        if constexpr (FileAsset<T>)
        {
            return T::LoadFile(Detail::FindAssetFile(path));
        }
        else
        {
            const Document& document = Content::Files().ReadDocument(path);
            return Detail::ReadAsset<T>(Field(*document.json, Place{.file = document.file}));
        }
    };
    return std::static_pointer_cast<const T>(Content::CachedAsset(typeid(T), assetPath, load));
}

/// The record in "settings/<name>", or its defaults if there is no such file.
template <class T>
T LoadSettings(std::string_view name)
{
    const std::string path = "settings/" + std::string(name);
    return Content::Files().HasDocument(path) ? *LoadAsset<T>(path) : T{};
}

template <class T>
    requires FileAsset<T> || Zorva::Described<T>
void ReadContent(const Field& field, Asset<T>& asset)
{
    if constexpr (!FileAsset<T>)
    {
        if (field.IsRecord())
        {
            asset = Detail::ReadAsset<T>(field);
            return;
        }
    }
    const std::string* path = field.IsNull() ? nullptr : &field.Text();
    asset = path ? field.Blame([&] { return LoadAsset<T>(*path); }) : nullptr;
}

} // namespace Kelvo
