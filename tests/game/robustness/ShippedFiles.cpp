/*
 * Lists the shipped content files and finds those that a given file leads to, taking each string
 * in a JSON file as a possible file name and searching the matches in turn.
 */
#include "game/robustness/ShippedFiles.h"

#include "support/TestRun.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Testing {
namespace {

void Reach(const std::string& file, std::set<std::string>& reached);

void FollowNames(const nlohmann::json& value, std::set<std::string>& reached)
{
    if (value.is_structured())
    {
        for (const nlohmann::json& item : value)
            FollowNames(item, reached);
    }
    else if (value.is_string())
    {
        // Listed at the first string and then kept for the whole process.
        static const std::set<std::string> shipped = ShippedFiles();
        // A name may lack its ending: "templates/enemies/Soldier" finds
        // "templates/enemies/Soldier.json".
        for (const std::string& file : {value.get<std::string>(), value.get<std::string>() + ".json"})
            if (shipped.contains(file))
                Reach(file, reached);
    }
}

void Reach(const std::string& file, std::set<std::string>& reached)
{
    // The insertion also ends cycles, since a file that was reached before is not opened again.
    // Files of other kinds are recorded but not searched.
    if (reached.insert(file).second && file.ends_with(".json"))
        FollowNames(nlohmann::json::parse(ReadBytes(ShippedContent() / file)), reached);
}

} // namespace

std::set<std::string> ShippedFiles()
{
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ShippedContent()))
        if (entry.is_regular_file())
            files.insert(entry.path().lexically_relative(ShippedContent()));
    return files;
}

std::set<std::string> FilesReachedFrom(const std::string& file)
{
    std::set<std::string> reached;
    Reach(file, reached);
    return reached;
}

std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

} // namespace Testing
