#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Kelvo {

/// A parsed content file.
struct Document
{
    /// Relative to the content folder, with its ending.
    std::string file;
    std::shared_ptr<const nlohmann::ordered_json> json;
};

/// Finds and parses files in the content folders, of which the first that has a file wins. Any thread may use it.
class ContentFiles
{
public:
    explicit ContentFiles(std::vector<std::filesystem::path> contentFolders) : folders(std::move(contentFolders)) {}

    std::optional<std::filesystem::path> Find(std::string_view file) const;
    bool HasDocument(std::string_view path) const;

    /// `path` has no ending. A document is parsed once and lives as long as this object.
    const Document& ReadDocument(std::string_view path);

private:
    std::vector<std::filesystem::path> folders;
    std::mutex mutex;
    std::map<std::string, Document> documents;
};

} // namespace Kelvo
