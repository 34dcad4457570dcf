/*
 * Builds the exceptions for component types that are unregistered, mismatched or uncopyable. The
 * templates pass a `typeid`, from which each message takes the type's name.
 */
#include "ecs/Component.h"

#include "base/Describe.h"
#include "base/Errors.h"

namespace Zorva::Ecs {

void ThrowUnregistered(const std::type_info& type)
{
    throw InvalidOperationError(SimpleName(type) + " was not registered as a component before the world was made");
}

void ThrowWrongPool(const std::type_info& expected)
{
    throw CastError("the pool does not hold " + SimpleName(expected));
}

void ThrowUncopyable(const std::type_info& type)
{
    throw InvalidOperationError(SimpleName(type) + " cannot be copied");
}

} // namespace Zorva::Ecs
