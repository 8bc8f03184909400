#pragma once

#include <string>
#include <typeinfo>

// A type's name as the source spells it, for messages.
std::string TypeName(const std::type_info& type);
