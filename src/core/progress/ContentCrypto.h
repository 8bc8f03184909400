#pragma once

#include "engine/base/Bytes.h"

#include <fmt/format.h>

#include <string>

// Writes signatures and nonces as text.
class ContentCrypto {
public:
    // Two lower-case digits for each byte.
    static std::string ToHex(ByteView bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }
};
