#pragma once

#include "engine/base/Bytes.h"

#include <optional>
#include <string>

bool IsFile(const std::string& path);
// Nothing when the file is missing or cannot be read to its end.
std::optional<Bytes> ReadFile(const std::string& path);
