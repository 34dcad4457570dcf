/*
 * Expands a content file and the templates it names into one tree of blueprints. Reading a node
 * first builds the tree of its template, if it names one, through the same recursion, then lays
 * the node itself over the result: its children are added and its overrides are applied to
 * descendants by path. The list of files being read and the object count are shared by the whole
 * recursion, to stop cycles and runaway growth.
 */
#include "engine/content/Blueprint.h"

#include <fmt/format.h>

#include <algorithm>

namespace Kelvo {
namespace {

using Source = Blueprint::Source;

/// A few templates that each hold the next many times would otherwise fill the memory.
constexpr int MostObjects = 200'000;

// The result points into `members`, which must outlive it; it is null if the name is absent.
const Field* FindMember(const std::vector<Field>& members, std::string_view name)
{
    const auto found = std::ranges::find(members, name, &Field::Name);
    return found == members.end() ? nullptr : &*found;
}

Blueprint& FindDescendant(Blueprint& root, const Field& patch)
{
    Blueprint* object = &root;
    for (const auto& name : std::filesystem::path(patch.Name()))
    {
        const auto child = std::ranges::find(object->children, name.string(), &Blueprint::name);
        if (child == object->children.end())
            patch.Fail("there is no such object to override");
        object = &*child;
    }
    return *object;
}

class BlueprintReader
{
public:
    explicit BlueprintReader(ContentFiles& contentFiles) : files(contentFiles) {}

    Blueprint ReadFile(const Document& document)
    {
        open.push_back(&document);
        Blueprint root = ReadNode({&document, document.json.get()});
        open.pop_back();
        return root;
    }

private:
    /// `source` comes with the path of the parent.
    Blueprint ReadNode(Source source)
    {
        // A copy, because `parentPlace` holds a view of it and `source.objectPath` is overwritten
        // below.
        const std::string parentPath = source.objectPath;
        const Place parentPlace{source.document->file, parentPath};
        const Field node(*source.node, parentPlace, source.depth > 0 ? "children" : "");
        const std::vector<Field> members = node.Members();
        if (++objectCount > MostObjects)
            node.Fail("there are too many objects");

        const Field* name = FindMember(members, "name");
        const Field* base = FindMember(members, "template");
        // Without a name of its own, the root or an object with a template is called after the
        // file: "units/orc" gives "orc". Others become "Object".
        const std::string fileName = std::filesystem::path(base ? base->Text() : source.document->file).stem();
        const std::string objectName = name ? name->Text() : (base || source.depth == 0 ? fileName : "Object");
        source.objectPath = source.depth > 0 ? parentPath + "/" + objectName : objectName;

        // The path now ends in the object's own name, so a failure here names the object and not
        // its parent.
        Blueprint object = base ? ReadTemplate(Field(base->Json(), source.Where(), "template")) : Blueprint{};
        object.name = objectName;
        Extend(object, source);
        return object;
    }

    Blueprint ReadTemplate(const Field& path)
    {
        const std::string& text = path.Text();
        const Document* document = path.Blame([&] { return &files.ReadDocument(text); });
        // A document is kept once, so its address identifies it. A file leaves `open` when it is
        // done, so two siblings may share a template.
        if (std::ranges::count(open, document) > 0)
            path.Fail(fmt::format("the template \"{}\" contains itself", text));
        return ReadFile(*document);
    }

    void Extend(Blueprint& object, const Source& source)
    {
        object.sources.push_back(source);

        const Place place = source.Where();
        const Field node(*source.node, place);
        const std::vector<Field> members = node.Members();
        // Children come before overrides, so a node can override what it has just added.
        if (const Field* children = FindMember(members, "children"))
            for (const Field& child : children->Items())
                object.children.push_back(
                    ReadNode({source.document, &child.Json(), source.objectPath, source.depth + 1}));
        if (const Field* overrides = FindMember(members, "overrides"))
            for (const Field& patch : overrides->Members())
                Override(object, patch, source);
    }

    void Override(Blueprint& object, const Field& patch, const Source& source)
    {
        for (const Field& member : patch.Members())
            if (member.Name() == "name" || member.Name() == "template")
                member.Fail("this cannot be overridden");

        // For a source at depth 1, the patch "Arm/Hand" applies at depth 3.
        const auto levels = static_cast<int>(std::ranges::distance(std::filesystem::path(patch.Name())));
        Extend(FindDescendant(object, patch),
               {source.document, &patch.Json(), fmt::format("{}/{}", source.objectPath, patch.Name()),
                source.depth + levels});
    }

    ContentFiles& files;
    std::vector<const Document*> open;
    int objectCount = 0;
};

} // namespace

Blueprint ReadBlueprint(ContentFiles& files, std::string_view path)
{
    return BlueprintReader(files).ReadFile(files.ReadDocument(path));
}

} // namespace Kelvo
