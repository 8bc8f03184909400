#pragma once

#include "engine/base/Bytes.h"

#include <optional>
#include <string>

// The few primitives that the game takes from a cryptographic library.
class Crypto {
public:
    static Bytes HmacSha256(ByteView key, ByteView message);
    // PKCS #1 v1.5 with SHA-256; the key's numbers are big-endian. False, too, for an unusable key.
    static bool VerifyRsaSha256(ByteView modulus, ByteView exponent, ByteView message, ByteView signature);
    // From the system's secure generator.
    static Bytes RandomBytes(std::size_t count);

    static std::string ToBase64(ByteView bytes);
    // Nothing unless the text is standard, padded Base64.
    static std::optional<Bytes> FromBase64(std::string_view text);
};
