#pragma once

#include <string>
#include <typeinfo>

namespace vandrel {

/// A class's name with its namespace.
std::string FullTypeName(const std::type_info& type);
/// A class's name without its namespace.
std::string TypeName(const std::type_info& type);

}  // namespace vandrel
