/*
 * Formats the message and throws, on behalf of the inline checks that come here only after they
 * have failed.
 */
#include "base/Errors.h"

#include <fmt/format.h>

namespace Zorva {

void ThrowNullReference(std::string_view what)
{
    throw NullReferenceError(fmt::format("{} is missing or destroyed", what));
}

void ThrowIndexError(std::ptrdiff_t index, std::size_t size)
{
    throw IndexError(fmt::format("index {} is outside a range of {}", index, size));
}

} // namespace Zorva
