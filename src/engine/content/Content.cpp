/*
 * Builds templates and assets from content and caches them by file. A tree is built in steps: its
 * objects are created, its root is announced, and its fields are read last, as these may load
 * further templates and assets.
 */
#include "engine/content/Content.h"

#include "engine/content/TreeBuilder.h"

namespace Kelvo {
namespace {

std::string ResourcePath(std::string_view name)
{
    return "resources/" + std::string(name);
}

/// `announce` is handed the root before any field is read.
template <class Announce>
Object& BuildTree(const Blueprint& blueprint, Announce&& announce)
{
    TreeBuilder builder;
    try
    {
        Object& root = builder.CreateObjects(blueprint);
        announce(root);
        builder.ReadFields();
        return root;
    }
    catch (...)
    {
        builder.Abandon();
        throw;
    }
}

} // namespace

Template Content::LoadTemplate(std::string_view path)
{
    // Keyed by document, so different spellings of a path share an entry. The root is stored
    // before the fields are read, so a template whose fields name itself finds it there.
    Template& known = Current().templates[&Files().ReadDocument(path)];
    if (!known || known.Root().IsBeingDestroyed())
        BuildTree(ReadBlueprint(Files(), path), [&](Object& root) { known = Template(root); });
    return known;
}

Template Content::FindResource(std::string_view name)
{
    return Files().HasDocument(ResourcePath(name)) ? LoadResource(name) : Template();
}

Template Content::LoadResource(std::string_view name)
{
    return LoadTemplate(ResourcePath(name));
}

Object& Content::Build(const Blueprint& blueprint)
{
    return BuildTree(blueprint, [](Object&) {});
}

std::shared_ptr<const void> Content::CachedAsset(std::type_index type, std::string_view path, AssetLoader load)
{
    auto& assets = Current().assets;
    // An empty entry means a load in progress, so `load` must not return null.
    const auto [entry, isNew] = assets.try_emplace({type, std::filesystem::path(path).lexically_normal()});
    if (!isNew && !entry->second)
        Place{.file = path}.Fail({}, "the asset contains itself");

    try
    {
        return isNew ? entry->second = load(path) : entry->second;
    }
    catch (...)
    {
        // If the empty entry stayed, a later try would report a cycle instead of the real failure.
        assets.erase(entry);
        throw;
    }
}

} // namespace Kelvo
