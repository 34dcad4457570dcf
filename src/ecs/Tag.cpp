#include "ecs/Tag.h"

#include "base/Errors.h"

#include <fmt/format.h>

#include <map>
#include <vector>

namespace Zorva::Ecs::Tag {

namespace {

std::map<std::string, int, std::less<>> tagNameToTagHash;
/// Entry k is the name of id k + 1.
std::vector<std::string> tagHashToTagName;

} // namespace

void Reset()
{
    tagNameToTagHash.clear();
    tagHashToTagName.clear();
}

int Hash(std::string_view tagName)
{
    if (const auto found = tagNameToTagHash.find(tagName); found != tagNameToTagHash.end())
        return found->second;

    tagHashToTagName.emplace_back(tagName);
    const int hash = static_cast<int>(tagHashToTagName.size());
    tagNameToTagHash.emplace(tagName, hash);
    return hash;
}

int Hash(const char* tagName)
{
    // A view of a null pointer would be undefined behaviour.
    if (!tagName)
        ThrowNullReference("The tag name");
    return Hash(std::string_view(tagName));
}

std::string TagHashToTagName(int hash)
{
    if (hash < 1 || hash > std::ssize(tagHashToTagName))
        throw KeyError(fmt::format("no tag has the id {}", hash));
    return tagHashToTagName[hash - 1];
}

} // namespace Zorva::Ecs::Tag
