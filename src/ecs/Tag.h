#pragma once

#include "ecs/Component.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>

namespace Zorva::Ecs {

/// Tells entities of one component set apart. A filter with a tag visits only those that carry it.
struct TagComp : IComponent
{
    int tagHash = 0;
};
BOOST_DESCRIBE_STRUCT(TagComp, (), (tagHash))

/// Numbers tag names from 1 in the order in which the run first sees them, so an id must never be stored.
namespace Tag {

/// A start-up hook.
void Reset();

int Hash(std::string_view tagName);
/// A `NullReferenceError` for no name at all. An empty one is an ordinary name.
int Hash(const char* tagName);

/// A `KeyError` for an id that was never handed out.
std::string TagHashToTagName(int hash);

} // namespace Tag

} // namespace Zorva::Ecs
