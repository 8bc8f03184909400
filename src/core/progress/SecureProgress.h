#pragma once

#include <string>
#include <string_view>

// Preferences that are each kept beside a signature. A value whose signature does not verify counts as absent.
// Every change is saved at once, unless a batch is open.
class SecureProgress {
public:
    static constexpr std::string_view SignSuffix = "_sig";
    static constexpr const char* KeyInstallId = "progress_install_id";

    // Changes made while one exists reach the disk together, however its scope is left.
    class [[nodiscard]] Batch {
    public:
        Batch() { BeginBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch() { EndBatch(); }
    };

    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    // The value without a copy, good until the key is next written; empty when it is absent.
    static std::string_view Peek(std::string_view key);

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void Delete(std::string_view key);

    // They nest, and the outermost end saves.
    static void BeginBatch();
    static void EndBatch();

    // For moving values between installations: the id that signs here, the signature of a value under any id, and
    // storing a value that was signed elsewhere.
    static const std::string& SignDeviceId();
    static std::string SignValue(std::string_view signDeviceId, std::string_view key, std::string_view value);
    static void SetSigned(std::string_view key, std::string_view value, std::string_view signature);
};
