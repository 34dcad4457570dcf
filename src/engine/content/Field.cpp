/*
 * Checks and converts single JSON values, and composes the message when one is wrong. Each item or
 * member points to the field it came from, and a failure follows these links upwards to name the
 * value, so the path is built when something fails and not before.
 */
#include "engine/content/Field.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Kelvo {

// A full message reads `maps/cave.json, object "Cave/Door", field "size[1]": expected a number,
// found string`.
void Place::Fail(std::string_view field, std::string_view problem) const
{
    std::string message(file);
    if (!objectPath.empty())
        message += fmt::format(", object \"{}\"", objectPath);
    if (!field.empty())
        message += fmt::format(", field \"{}\"", field);
    throw Zorva::ContentError(fmt::format("{}: {}", message, problem));
}

bool Field::IsNull() const
{
    return value->is_null();
}

bool Field::IsNumber() const
{
    return value->is_number();
}

bool Field::IsText() const
{
    return value->is_string();
}

bool Field::IsList() const
{
    return value->is_array();
}

bool Field::IsRecord() const
{
    return value->is_object();
}

bool Field::Bool() const
{
    Expect(value->is_boolean(), "true or false");
    return value->get<bool>();
}

std::int64_t Field::Integer(std::int64_t lowest, std::int64_t highest) const
{
    Expect(value->is_number_integer(), "a whole number");
    const auto number = value->get<std::int64_t>();
    // Numbers above the signed range are held as unsigned and turn negative in the conversion:
    // 2^63 becomes the lowest 64-bit value, which the range check alone could let through.
    const bool wrapped = value->is_number_unsigned() && number < 0;
    if (wrapped || number < lowest || number > highest)
        Fail(fmt::format("expected a number from {} to {}", lowest, highest));
    return number;
}

float Field::Number() const
{
    // Far beyond any use, yet small enough for its square and cube to stay finite.
    constexpr double largest = 1e9;

    Expect(IsNumber(), "a number");
    const auto number = value->get<double>();
    if (std::abs(number) > largest)
        Fail("the number is too large");
    return static_cast<float>(number);
}

const std::string& Field::Text() const
{
    Expect(IsText(), "a text");
    // Refers to the string inside the document, without a copy.
    return value->get_ref<const std::string&>();
}

std::vector<Field> Field::Items() const
{
    Expect(IsList(), "a list");
    std::vector<Field> items;
    items.reserve(value->size());
    for (const auto& item : *value)
    {
        // Items keep the address of this field, so it must stay in place while they are used.
        Field& field = items.emplace_back(item, *place);
        field.parent = this;
        field.index = static_cast<int>(items.size()) - 1;
    }
    return items;
}

std::vector<Field> Field::Members() const
{
    Expect(IsRecord(), "a record");
    std::vector<Field> members;
    members.reserve(value->size());
    for (auto member = value->begin(); member != value->end(); ++member)
        members.emplace_back(member.value(), *place, member.key()).parent = this;
    return members;
}

void Field::Fail(std::string_view problem) const
{
    place->Fail(Path(), problem);
}

void Field::Expect(bool holds, std::string_view kind) const
{
    if (!holds)
        Fail(fmt::format("expected {}, found {}", kind, value->type_name()));
}

// Joins names with dots and puts indexes in brackets: member "delay" of item 2 of "waves" gives
// "waves[2].delay". A parent with an empty path adds no dot.
std::string Field::Path() const
{
    const std::string above = parent ? parent->Path() : "";
    if (index >= 0)
        return fmt::format("{}[{}]", above, index);
    return above.empty() ? std::string(name) : fmt::format("{}.{}", above, name);
}

} // namespace Kelvo
