/*
 * Turns content paths into files on disk, and parses a JSON file when it is first asked for. Later
 * requests get the stored document by its normalised name.
 */
#include "engine/content/ContentFiles.h"

#include "engine/content/Field.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Kelvo {
namespace {

using Json = nlohmann::ordered_json;

/// Readers recurse, so a file must not be able to exhaust the stack.
constexpr int DeepestNesting = 100;

std::string DocumentFile(std::string_view path)
{
    // The ending is appended, not replaced: "maps/./level.1" becomes "maps/level.1.json".
    return std::filesystem::path(std::string(path) + ".json").lexically_normal();
}

Json Parse(const std::filesystem::path& file, const Place& place)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        place.Fail({}, "the file cannot be read");

    try
    {
        // Checked during parsing, so a file that is nested too deeply is given up before it is
        // read whole.
        return Json::parse(stream, [&](int depth, Json::parse_event_t, Json&) {
            if (depth > DeepestNesting)
                place.Fail({}, "the file is nested too deeply");
            return true;
        });
    }
    catch (const Json::exception& failure)
    {
        // The library's text starts with a tag such as "[json.exception.parse_error.101]", which
        // is cut off. Without a bracket, `npos + 1` is 0 and the text stays whole.
        const std::string_view text = failure.what();
        place.Fail({}, "broken JSON:" + std::string(text.substr(text.find(']') + 1)));
    }
}

} // namespace

std::optional<std::filesystem::path> ContentFiles::Find(std::string_view file) const
{
    std::error_code absent;
    for (const auto& folder : folders)
        if (std::filesystem::is_regular_file(folder / file, absent))
            return folder / file;
    return std::nullopt;
}

bool ContentFiles::HasDocument(std::string_view path) const
{
    return Find(DocumentFile(path)).has_value();
}

const Document& ContentFiles::ReadDocument(std::string_view path)
{
    const std::string file = DocumentFile(path);
    // Held while parsing, so two threads that want the same file parse it once. A failure stores
    // nothing, and the next call tries again.
    const std::scoped_lock lock(mutex);
    if (const auto known = documents.find(file); known != documents.end())
        return known->second;

    const Place place{.file = file};
    const auto found = Find(file);
    if (!found)
        place.Fail({}, "there is no such file");
    return documents.emplace(file, Document{file, std::make_shared<const Json>(Parse(*found, place))}).first->second;
}

} // namespace Kelvo
