/*
 * Builds the texts that are signed and checks signatures in two ways. Sign makes a keyed hash with
 * the key phrase from the current settings, while VerifyAnswer needs just a public modulus and
 * cannot sign. Both start from Join, so a change to how fields are joined alters every signature,
 * those beside stored progress included.
 */
#include "core/progress/PuzzleConfig.h"

#include "core/ServerSettings.h"
#include "core/progress/ContentCrypto.h"
#include "engine/crypto/Crypto.h"
#include "engine/platform/Application.h"

const std::string& PuzzleConfig::ServerHost()
{
    return ServerSettings::Current().ServerHost;
}

std::uint16_t PuzzleConfig::ServerPort()
{
    return static_cast<std::uint16_t>(ServerSettings::Current().ServerPort);
}

const std::string& PuzzleConfig::AnswerKeyModulus()
{
    return ServerSettings::Current().AnswerKeyModulus;
}

std::string PuzzleConfig::Join(Fields fields)
{
    std::string text;
    for (const SignedField& field : fields) {
        // Compares addresses rather than texts, so an empty or repeated field still gets its
        // separator: "Login", null and 7 give "Login||7".
        if (&field != fields.begin())
            text += '|';
        text += field.Text;
    }
    return text;
}

std::string PuzzleConfig::Sign(Fields fields)
{
    return ContentCrypto::ToHex(
        Crypto::HmacSha256(AsBytes(ServerSettings::Current().KeyPhrase), AsBytes(Join(fields))));
}

bool PuzzleConfig::SignatureEquals(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    int difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        difference |= a[i] ^ b[i];
    return difference == 0;
}

bool PuzzleConfig::VerifyAnswer(std::string_view sign, Fields fields)
{
    if (!sign.starts_with(AnswerSignPrefix))
        return false;
    const auto signature = Crypto::FromBase64(sign.substr(AnswerSignPrefix.size()));
    const auto modulus = Crypto::FromBase64(AnswerKeyModulus());
    // Base64 that does not decode leaves an empty optional, so both are tested before they are
    // dereferenced and a malformed answer simply fails.
    return signature && modulus &&
           Crypto::VerifyRsaSha256(*modulus, Crypto::FromBase64(AnswerKeyExponent).value(), AsBytes(AnswerText(fields)),
                                   *signature);
}

std::string PuzzleConfig::NewNonce()
{
    return ContentCrypto::ToHex(Crypto::RandomBytes(16));
}

int PuzzleConfig::UnixTime()
{
    return static_cast<int>(Application::UnixTime());
}
