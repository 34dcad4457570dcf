/*
 * Turns a blueprint into objects in two passes. The first creates the tree depth first, applies
 * the properties of each object and attaches its behaviours, noting where their fields stand; the
 * second reads those fields once every object exists. `CreateObjects` therefore has to come before
 * `ReadFields`.
 */
#include "engine/content/TreeBuilder.h"

#include "engine/content/Registry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Stage.h"

#include <fmt/format.h>

#include <unordered_map>

namespace Kelvo {
namespace {

// The object must have at least `levels` ancestors, since the parent is dereferenced unchecked.
Object& Ancestor(Object& object, int levels)
{
    return levels == 0 ? object : Ancestor(*object.Parent(), levels - 1);
}

int ReadLayer(const Field& field)
{
    const int layer = Layers::IndexOf(field.Text());
    if (layer < 0)
        field.Fail(fmt::format("there is no layer \"{}\"", field.Text()));
    return layer;
}

} // namespace

Object& TreeBuilder::CreateObjects(const Blueprint& blueprint)
{
    return Create(blueprint, nullptr);
}

Object& TreeBuilder::Create(const Blueprint& blueprint, Object* parent)
{
    // A child starts in its parent's layer. Its own sources may change that, and since children
    // are created after the sources are read, they inherit the final layer.
    Object& object = Stage::Current().CreateOffStage(blueprint.name, parent);
    if (parent)
        object.SetLayer(parent->Layer());
    else
        root = object;

    // Sources are applied in order, so for a property that two of them set, the later value
    // stands. A source's `depth` counts the steps up to the object its place is relative to: 0 is
    // this object, 2 its grandparent.
    for (const Blueprint::Source& source : blueprint.sources)
    {
        const Place place{source.document->file, source.objectPath, &object, &Ancestor(object, source.depth)};
        const Field node(*source.node, place);
        for (const Field& property : node.Members())
            ReadProperty(property, object);
    }
    for (const Blueprint& child : blueprint.children)
        Create(child, &object);
    return object;
}

// The names in the last condition are accepted without effect here; any other unknown name fails,
// so a misspelt property is reported.
void TreeBuilder::ReadProperty(const Field& property, Object& object)
{
    const std::string_view name = property.Name();
    Transform& transform = object.GetTransform();
    if (name == "position")
        transform.SetLocalPosition(ReadAs<Vec3>(property));
    else if (name == "rotation")
        transform.SetLocalRotation(ReadAs<Quat>(property));
    else if (name == "scale")
        transform.SetLocalScale(ReadAs<Vec3>(property));
    else if (name == "layer")
        object.SetLayer(ReadLayer(property));
    else if (name == "active")
        object.SetActive(property.Bool());
    else if (name == "components")
        for (const Field& fields : property.Members())
            AddBehaviour(fields, object);
    else if (name != "name" && name != "template" && name != "children" && name != "overrides" && name != "note")
        property.Fail("there is no such field");
}

void TreeBuilder::AddBehaviour(const Field& fields, Object& object)
{
    const BehaviourClass* type = Registry::Current().FindClass(fields.Name());
    if (!type)
        fields.Fail("there is no such class");

    const auto& present = object.Behaviours();
    // Compares registry entries by address, so an alias finds the same class. A second source then
    // adds to the behaviour already present instead of attaching another.
    const auto same = std::ranges::find(present, type, [](auto& each) { return &Registry::Current().ClassOf(*each); });
    Behaviour& behaviour = same != present.end() ? **same : object.Attach(type->create());
    authored.push_back({&behaviour, fields.Where(), fields.Name(), &fields.Json()});
}

void TreeBuilder::ReadFields()
{
    // Later entries overwrite earlier ones, which leaves the last entry of each behaviour.
    std::unordered_map<const Behaviour*, const Authored*> lastWord;
    for (const Authored& entry : authored)
    {
        const Field fields(*entry.fields, entry.place, entry.className);
        for (const Field& field : fields.Members())
            if (field.Name() == "enabled")
                entry.behaviour->SetEnabled(field.Bool());
            else
                Registry::Current().ClassOf(*entry.behaviour).read(field, *entry.behaviour);
        lastWord[entry.behaviour] = &entry;
    }

    // A separate pass, so all fields of the whole tree are read before the first behaviour is
    // called. Each is called once: with entries 0 and 3, only entry 3 matches.
    for (const Authored& entry : authored)
        if (lastWord[entry.behaviour] == &entry)
            Field(*entry.fields, entry.place, entry.className).Blame([&] { entry.behaviour->OnContentLoaded(); });
}

// The root is unset if creation failed before the first object was made.
void TreeBuilder::Abandon()
{
    if (root)
        root->Destroy();
}

} // namespace Kelvo
