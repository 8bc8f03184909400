/*
 * Hands the cryptography to the host's crypto object. Inputs are lent as views, and results are
 * copied into the module's memory.
 */
#include "engine/crypto/Crypto.h"
#include "engine/platform/web/Host.h"

using emscripten::val;

Bytes Crypto::HmacSha256(ByteView key, ByteView message)
{
    // A null from the script makes value throw std::bad_optional_access.
    return CopyBytes(Host()["crypto"].call<val>("hmacSha256", LendBytes(key), LendBytes(message))).value();
}

bool Crypto::VerifyRsaSha256(ByteView modulus, ByteView exponent, ByteView message, ByteView signature)
{
    return Host()["crypto"].call<bool>("verifyRsaSha256", LendBytes(modulus), LendBytes(exponent), LendBytes(message),
                                       LendBytes(signature));
}

Bytes Crypto::RandomBytes(std::size_t count)
{
    return CopyBytes(Host()["crypto"].call<val>("randomBytes", count)).value();
}

std::string Crypto::ToBase64(ByteView bytes)
{
    return Host()["crypto"].call<std::string>("toBase64", LendBytes(bytes));
}

std::optional<Bytes> Crypto::FromBase64(std::string_view text)
{
    // Here null is an expected answer, and reaches the caller as nothing.
    return CopyBytes(Host()["crypto"].call<val>("fromBase64", std::string(text)));
}
