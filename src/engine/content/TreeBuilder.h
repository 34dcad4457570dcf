#pragma once

#include "engine/content/Blueprint.h"
#include "engine/scene/Object.h"

namespace Kelvo {

/// Makes the objects of a blueprint, off stage. The two steps are apart so that a template can be known by its
/// root before its fields, which may lead back to it, are read.
class TreeBuilder
{
public:
    /// Creates the objects and their behaviours. `blueprint` must outlive the builder.
    Object& CreateObjects(const Blueprint& blueprint);

    /// Reads every authored field, then lets each behaviour fill in and check its own.
    void ReadFields();

    /// Gets rid of a tree that could not be finished.
    void Abandon();

private:
    struct Authored
    {
        Behaviour* behaviour;
        Place place;
        std::string_view className;
        const nlohmann::ordered_json* fields;
    };

    Object& Create(const Blueprint& blueprint, Object* parent);
    void ReadProperty(const Field& property, Object& object);
    void AddBehaviour(const Field& fields, Object& object);

    Ref<Object> root;
    /// A behaviour has one entry for each file that says something about it, the overriding one last.
    std::vector<Authored> authored;
};

} // namespace Kelvo
