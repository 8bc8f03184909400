/*
 * Implements hashing, signature checks, random bytes and Base64 with Mbed TLS. Library contexts
 * live in Context, which frees them on each way out, exceptions included. Check turns a failed
 * status into an exception, whereas VerifyRsaSha256 and FromBase64 answer bad input with false or
 * nothing.
 */
#include "engine/crypto/Crypto.h"

#include <mbedtls/base64.h>
#include <mbedtls/ctr_drbg.h>
#include <mbedtls/entropy.h>
#include <mbedtls/md.h>
#include <mbedtls/rsa.h>

#include <stdexcept>

namespace {

constexpr std::size_t Sha256Size = 32;

const mbedtls_md_info_t* Sha256()
{
    return mbedtls_md_info_from_type(MBEDTLS_MD_SHA256);
}

void Check(int status, const char* operation)
{
    if (status != 0)
        throw std::runtime_error(std::string(operation) + " failed with code " + std::to_string(status));
}

// A context of the library for the length of a scope.
template <class T, auto Init, auto Free>
struct Context : T {
    template <class... Args>
    explicit Context(Args... args)
    {
        Init(this, args...);
    }
    // A copy would free the same library memory twice.
    Context(const Context&) = delete;
    ~Context() { Free(this); }
};

} // namespace

Bytes Crypto::HmacSha256(ByteView key, ByteView message)
{
    Bytes mac(Sha256Size);
    Check(mbedtls_md_hmac(Sha256(), key.data(), key.size(), message.data(), message.size(), mac.data()), "HMAC");
    return mac;
}

bool Crypto::VerifyRsaSha256(ByteView modulus, ByteView exponent, ByteView message, ByteView signature)
{
    Context<mbedtls_rsa_context, mbedtls_rsa_init, mbedtls_rsa_free> key(MBEDTLS_RSA_PKCS_V15, 0);
    std::uint8_t hash[Sha256Size];
    // Only modulus and exponent are imported, which makes a public key. The steps depend on each
    // other and stop at the first failure: the key's length is known only after the import, and
    // the hash must be filled before it is compared. A malformed key thus gives false, like a
    // wrong signature.
    return mbedtls_rsa_import_raw(&key, modulus.data(), modulus.size(), nullptr, 0, nullptr, 0, nullptr, 0,
                                  exponent.data(), exponent.size()) == 0 &&
           mbedtls_rsa_complete(&key) == 0 && mbedtls_rsa_check_pubkey(&key) == 0 &&
           // The library reads as many bytes of the signature as the key has, whatever its real length.
           signature.size() == mbedtls_rsa_get_len(&key) &&
           mbedtls_md(Sha256(), message.data(), message.size(), hash) == 0 &&
           mbedtls_rsa_pkcs1_verify(&key, nullptr, nullptr, MBEDTLS_RSA_PUBLIC, MBEDTLS_MD_SHA256, Sha256Size, hash,
                                    signature.data()) == 0;
}

Bytes Crypto::RandomBytes(std::size_t count)
{
    // Declared before the generator, which keeps a pointer to it and so must be destroyed first.
    Context<mbedtls_entropy_context, mbedtls_entropy_init, mbedtls_entropy_free> entropy;
    Context<mbedtls_ctr_drbg_context, mbedtls_ctr_drbg_init, mbedtls_ctr_drbg_free> generator;
    Check(mbedtls_ctr_drbg_seed(&generator, mbedtls_entropy_func, &entropy, nullptr, 0), "Seeding the generator");
    Bytes bytes(count);
    // The library refuses more than MBEDTLS_CTR_DRBG_MAX_REQUEST bytes in one call, and then this
    // throws.
    Check(mbedtls_ctr_drbg_random(&generator, bytes.data(), count), "Drawing random bytes");
    return bytes;
}

std::string Crypto::ToBase64(ByteView bytes)
{
    // Four characters for each started group of three bytes, and one for the terminating zero: 5
    // bytes need 2 * 4 + 1 = 9. The length that comes back leaves out the zero.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    std::size_t length = 0;
    Check(mbedtls_base64_encode(text.data(), text.size(), &length, bytes.data(), bytes.size()), "Base64");
    return std::string(AsText(text).substr(0, length));
}

std::optional<Bytes> Crypto::FromBase64(std::string_view text)
{
    // Decoding gives at most three bytes for four characters, so this is room enough.
    Bytes bytes(text.size());
    std::size_t size = 0;
    // The library would quietly drop an unfinished group at the end.
    if (text.size() % 4 != 0 ||
        mbedtls_base64_decode(bytes.data(), bytes.size(), &size, AsBytes(text).data(), text.size()) != 0)
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}
