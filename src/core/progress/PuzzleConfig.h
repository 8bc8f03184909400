#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// One field of a signed text: a text, a whole number, or null, which is written as nothing.
struct SignedField {
    SignedField(std::nullptr_t) {}
    SignedField(const char* text) : Text(text) {}
    SignedField(std::string_view text) : Text(text) {}
    SignedField(std::string text) : Text(std::move(text)) {}
    SignedField(int number) : Text(std::to_string(number)) {}

    std::string Text;
};

// The constants of the server protocol, and the signing that it shares with the stored progress.
class PuzzleConfig {
public:
    using Fields = std::initializer_list<SignedField>;

    static constexpr int HelloFormat = 105;
    static constexpr std::string_view AnswerSignPrefix = "rsa:";
    static constexpr std::string_view AnswerKeyExponent = "AQAB";

    static const std::string& ServerHost();
    static std::uint16_t ServerPort();
    static const std::string& AnswerKeyModulus();

    // The text that is signed: the fields with a "|" between them.
    static std::string Join(Fields fields);
    // The HMAC-SHA256 under the key phrase, as 64 hexadecimal digits.
    static std::string Sign(Fields fields);
    // Takes the same time wherever the two differ.
    static bool SignatureEquals(std::string_view a, std::string_view b);

    static std::string AnswerText(Fields fields) { return Join(fields); }
    // Whether the server's answer key signed these fields.
    static bool VerifyAnswer(std::string_view sign, Fields fields);
    static std::string LoginHash(std::string_view deviceId) { return Sign({"Login", deviceId}); }
    static std::string NewNonce();
    static int UnixTime();
};
