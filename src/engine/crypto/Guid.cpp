/*
 * Fills 16 bytes at random, then overwrites the six bits that mark the version and the variant.
 */
#include "engine/crypto/Guid.h"

#include "engine/crypto/Crypto.h"

#include <fmt/format.h>

std::string NewGuid()
{
    Bytes bytes = Crypto::RandomBytes(16);
    bytes[6] = (bytes[6] & 0x0f) | 0x40; // the version
    bytes[8] = (bytes[8] & 0x3f) | 0x80; // the variant
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}
