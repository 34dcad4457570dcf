#pragma once

#include "engine/scene/Behaviour.h"

namespace Zorva::Services {

/// Talks to one back end for the service above it. A subclass implements that service's handler interface.
class Handler : public Kelvo::Behaviour
{
public:
    /// Outside the editor the service ignores this handler. Its own hooks still run.
    bool editorOnly = false;
};
BOOST_DESCRIBE_STRUCT(Handler, (), (editorOnly))

/// A `Ref` to a handler, seen through its interface.
template <class Interface>
class HandlerRef
{
public:
    HandlerRef() = default;
    explicit HandlerRef(Handler& implementer) : handler(implementer) {}

    Interface* operator->() const { return &dynamic_cast<Interface&>(*handler); }

private:
    Kelvo::Ref<Handler> handler;
};

} // namespace Zorva::Services
