#pragma once

#include "engine/EnginePart.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Field.h"
#include "engine/content/Template.h"

#include <typeindex>

namespace Kelvo {

struct Blueprint;

/// Loads templates and assets by their path in the content folder, and keeps them for the run. Paths of JSON files
/// have no ending. Every failure is a `ContentError`. Assets are loaded with `LoadAsset`, from Reading.h.
class Content : public EnginePart<Content>
{
public:
    explicit Content(std::vector<std::filesystem::path> folders) : files(std::move(folders)) {}

    static Template LoadTemplate(std::string_view path);

    /// The template "resources/<name>", or an empty one if there is no such file.
    static Template FindResource(std::string_view name);
    static Template LoadResource(std::string_view name);

    static ContentFiles& Files() { return Current().files; }

    /// Makes the objects of `blueprint`, off stage.
    static Object& Build(const Blueprint& blueprint);

    using AssetLoader = std::shared_ptr<const void> (*)(std::string_view path);
    static std::shared_ptr<const void> CachedAsset(std::type_index type, std::string_view path, AssetLoader load);

private:
    ContentFiles files;
    std::map<const Document*, Template> templates;
    /// An entry is empty while its asset is being loaded.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> assets;
};

} // namespace Kelvo
