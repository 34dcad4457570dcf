#pragma once

#include "engine/content/ContentFiles.h"
#include "engine/content/Field.h"

#include <string>
#include <vector>

namespace Kelvo {

/// One object of a scene or template, with nested templates expanded. It only points into documents, so it can be
/// made on any thread.
struct Blueprint
{
    /// A node of some file that says something about this object.
    struct Source
    {
        Place Where() const { return {document->file, objectPath}; }

        const Document* document = nullptr;
        const nlohmann::ordered_json* node = nullptr;
        std::string objectPath;
        /// How many levels below the root of its file the object is.
        int depth = 0;
    };

    std::string name;
    /// The innermost template first; each later one overrides what it names.
    std::vector<Source> sources;
    std::vector<Blueprint> children;
};

Blueprint ReadBlueprint(ContentFiles& files, std::string_view path);

} // namespace Kelvo
