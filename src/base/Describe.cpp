/*
 * Demangles a type's name and cuts off the qualifiers in front of it.
 */
#include "base/Describe.h"

#include <boost/core/demangle.hpp>

namespace Zorva {

std::string SimpleName(const std::type_info& type)
{
    const std::string name = boost::core::demangle(type.name());
    // Searching back from the first '<' leaves template arguments whole: A::B<C::D> gives B<C::D>.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace Zorva
