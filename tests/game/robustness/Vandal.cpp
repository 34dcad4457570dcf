/*
 * Damages a file's text one or more times and notes each deed. Text that parses as JSON is mostly
 * changed as a tree, by dropping or replacing one place, and then written out again; anything else
 * is damaged byte by byte. All choices come from the caller's random stream, so their order
 * decides what a seed does.
 */
#include "game/robustness/Vandal.h"

#include "game/robustness/ShippedFiles.h"

#include <nlohmann/json.hpp>

namespace Testing {
namespace {

using Json = nlohmann::ordered_json;

/// Where a sound file says what it holds.
constexpr int HeaderSize = 48;

// Lists each place below `value`, but not `value` itself: {"a": [5]} gives /a and /a/0. A "note"
// is left out with all it holds.
void ListPlaces(const Json& value, const Json::json_pointer& place, std::vector<Json::json_pointer>& places)
{
    if (!value.is_structured())
        return;
    for (const auto& [key, item] : value.items())
    {
        if (key == "note")
            continue;
        places.push_back(place / key);
        ListPlaces(item, place / key, places);
    }
}

// `place` must not be the root, which has no parent to erase it from. An array needs its index as
// a number, though the pointer holds text.
void Drop(Json& document, const Json::json_pointer& place)
{
    Json& parent = document[place.parent_pointer()];
    if (parent.is_array())
        parent.erase(std::stoul(place.back()));
    else
        parent.erase(place.back());
}

} // namespace

std::string Vandal::Damage(std::string bytes)
{
    Json document = Json::parse(bytes, nullptr, false);
    // Nine in ten of the files that parse stay valid JSON.
    const bool keepValid = !document.is_discarded() && random.Between(0, 10) > 0;
    // Each round has a one in four chance of another, on top of the damage already done.
    do
        keepValid ? DamageStructure(document) : DamageBytes(bytes);
    while (random.Between(0, 4) == 0);
    return keepValid ? document.dump() : bytes;
}

void Vandal::DamageBytes(std::string& bytes)
{
    const int size = static_cast<int>(bytes.size());
    // In a sound file the damage starts within the header, because a changed sample would still be
    // a sample.
    const int at = random.Between(0, bytes.starts_with("RIFF") ? std::min(size, HeaderSize) : size);
    const int length = random.Between(1, 5);
    // Kinds 4 and 5 both replace the next digit. In "12" the 1 may become -1, which gives "-12".
    const int kind = random.Between(0, 6);
    deeds += fmt::format("bytes from {} damaged in way {}; ", at, kind);

    if (kind == 0)
        bytes.resize(at);
    else if (kind == 1)
        bytes.erase(at, length);
    else if (kind == 2)
        bytes.replace(at, length, length, random.Pick(std::array{'\0', '\x7F', '\xFF'}));
    else if (kind == 3)
        bytes.replace(at, 1, 1, static_cast<char>(random.Between(0, 256)));
    else if (const auto digit = bytes.find_first_of("0123456789", at); digit != std::string::npos)
        bytes.replace(digit, 1, random.Pick(std::array{"0", "-1", "99999", "999999999", "1e38", "1e-38"}));
}

void Vandal::DamageStructure(Json& document)
{
    std::vector<Json::json_pointer> places;
    ListPlaces(document, Json::json_pointer(), places);
    if (places.empty())
        return;

    // What is left of a file after the loss of a whole component is the most likely to load.
    std::vector<Json::json_pointer> components = places;
    std::erase_if(components,
                  [](const auto& each) { return !each.parent_pointer().to_string().ends_with("/components"); });
    if (!components.empty() && random.Between(0, 4) == 0)
        places = components;

    // Numbers far outnumber the members that hold them, so the damage often goes a level or two up.
    Json::json_pointer place = random.Pick(places);
    // The climb stops at a member of the root, so `place` never becomes the root itself.
    while (!place.parent_pointer().empty() && random.Between(0, 4) == 0)
        place.pop_back();

    // Objects and arrays are dropped half the time, single values one time in five.
    if (random.Between(0, document[place].is_structured() ? 2 : 5) == 0)
    {
        deeds += fmt::format("{} dropped; ", place.to_string());
        return Drop(document, place);
    }
    // The replacement is a copy made before the assignment, so the stranger may lie inside the
    // value that it replaces.
    document[place] = Replacement(document[place], document[random.Pick(places)]);
    deeds += fmt::format("{} set to {:.80}; ", place.to_string(), document[place].dump());
}

Json Vandal::Replacement(const Json& value, const Json& stranger)
{
    // Zero stands here twice, which makes it twice as likely as the other numbers.
    static const Json numbers = {0, 0, -1, 1, 1e-9, 1e-30, -1000, 1000, 100'000, 999'999'999, -999'999'999, 1e30};
    static const Json others = {nullptr, true, 0, "", Json::array(), Json::object()};
    static const Json objectPaths = {"", ".", "..", "/", "Nowhere"};

    // One time in eight the type may change. Otherwise a value mostly gets another of its own
    // type.
    if (random.Between(0, 8) == 0)
        return random.Between(0, 2) == 0 ? stranger : random.Pick(others);
    if (value.is_number())
        return random.Pick(numbers);
    if (value.is_boolean())
        return !value.get<bool>();
    if (!value.is_string())
        return value.is_array() ? Json::array() : Json::object();

    // A file is swapped for another from the same top folder, which is likely to be of the same kind.
    const std::string text = value;
    // For "templates/weapons/Arrow" these are the files under "templates/", without ".json". A
    // sound keeps its ending.
    std::vector<std::string> relatives;
    for (const std::string& file : ShippedFiles())
        if (text.find('/') != std::string::npos && file.starts_with(text.substr(0, text.find('/') + 1)))
            relatives.push_back(file.substr(0, file.rfind(".json")));
    if (!relatives.empty())
        return random.Pick(relatives);
    return stranger.is_string() ? stranger : random.Pick(objectPaths);
}

} // namespace Testing
