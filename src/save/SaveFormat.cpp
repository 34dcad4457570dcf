/*
 * Converts records to and from JSON by walking lists of SavedField, each a name with a typed
 * pointer into the record. The base fields must be present when reading, while a record's own
 * fields may be missing. Values are checked against their C++ type before they are read or
 * written.
 */
#include "save/SaveFormat.h"

#include "base/Errors.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>

namespace Zorva::Save {
namespace {

using nlohmann::json;

constexpr int DeepestNesting = 32;
constexpr int Indent = 4;

std::array<SavedField, 2> BaseFields(ISerializedData& record)
{
    return {{{"applicationVersionAtLastSave", &record.applicationVersionAtLastSave},
             {"currentFileIdx", &record.currentFileIdx}}};
}

// Guards against silent conversion: 4294967296 would otherwise become 0 in a 32-bit int. A whole
// number fits a floating-point field, but 1.0 does not fit an integer one. Unsigned values are
// handled apart, since those above the signed 64-bit maximum would turn negative.
template <class T>
bool Fits(const json& member)
{
    if constexpr (std::same_as<T, bool>)
        return member.is_boolean();
    else if constexpr (std::same_as<T, std::string>)
        return member.is_string();
    else if constexpr (std::floating_point<T>)
        return member.is_number() && std::abs(member.get<double>()) <= std::numeric_limits<T>::max();
    else if (member.is_number_unsigned())
        return std::in_range<T>(member.get<std::uint64_t>());
    else
        return member.is_number_integer() && std::in_range<T>(member.get<std::int64_t>());
}

template <class T>
void CheckFits(const json& member, std::string_view name)
{
    if (!Fits<T>(member))
        throw CastError(fmt::format("The value of \"{}\" does not fit its field", name));
}

void Read(const json& object, const SavedField& field)
{
    // Throws if the name is missing, which is what makes the base fields compulsory.
    const json& member = object.at(std::string(field.name));
    const auto read = [&]<class T>(T* value) {
        CheckFits<T>(member, field.name);
        member.get_to(*value);
    };
    std::visit(read, field.value);
}

void Write(nlohmann::ordered_json& object, const SavedField& field)
{
    const auto write = [&]<class T>(const T* value) {
        // JSON has no infinity and no NaN: the file could never be read back.
        CheckFits<T>(*value, field.name);
        object[std::string(field.name)] = *value;
    };
    std::visit(write, field.value);
}

json ParseObject(std::string_view text)
{
    // The callback ends the parse at the first level beyond the limit, instead of measuring a
    // finished tree.
    json object = json::parse(text, [](int depth, json::parse_event_t, json&) {
        if (depth > DeepestNesting)
            throw OverflowError("The text is nested too deeply");
        return true;
    });
    if (!object.is_object())
        throw CastError("The text is not a JSON object");
    return object;
}

} // namespace

std::string ToJson(ISerializedData& record, Layout layout)
{
    // The ordered type keeps the fields in the order of writing, base fields first.
    nlohmann::ordered_json object;
    for (const SavedField& field : BaseFields(record))
        Write(object, field);
    for (const SavedField& field : record.OwnFields())
        Write(object, field);
    // An indent of -1 puts everything on one line. Bytes that are not valid UTF-8 are replaced,
    // where the default handler would throw and the save would fail.
    return object.dump(layout == Layout::Indented ? Indent : -1, ' ', false, json::error_handler_t::replace);
}

void FromJson(std::string_view text, ISerializedData& record)
{
    const json object = ParseObject(text);
    for (const SavedField& field : BaseFields(record))
        Read(object, field);
    for (const SavedField& field : record.OwnFields())
        if (object.contains(std::string(field.name)))
            Read(object, field);
}

} // namespace Zorva::Save
