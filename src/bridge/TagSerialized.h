/*
 * Lets content author a tag by name: each binding hashes `tagName` afresh into the component,
 * overwriting whatever hash it held.
 */
#pragma once

#include "bridge/SerializedComponent.h"
#include "ecs/Tag.h"

namespace Zorva::EcsKelvo {

class TagSerialized : public SerializedComponent<Ecs::TagComp>
{
public:
    Ecs::TagComp GetComponent() override
    {
        component.tagHash = Ecs::Tag::Hash(tagName);
        return component;
    }

    std::string tagName;
};
BOOST_DESCRIBE_STRUCT(TagSerialized, (SerializedComponent<Ecs::TagComp>), (tagName))

} // namespace Zorva::EcsKelvo
