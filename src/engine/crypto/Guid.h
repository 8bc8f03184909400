#pragma once

#include <string>

// A random (version 4) GUID as 32 lower-case hexadecimal digits, without hyphens.
std::string NewGuid();
