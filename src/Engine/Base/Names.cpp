/*
 * Demangles a type's name and cuts off the scope in front of it.
 */
#include "Engine/Base/Names.h"

#include <boost/core/demangle.hpp>

namespace Ember {

std::string TypeName(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    // The backward search starts at the first '<', so scopes inside template arguments are left
    // alone: "A::List<B::Item>" becomes "List<B::Item>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace Ember
