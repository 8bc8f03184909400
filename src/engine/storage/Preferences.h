#pragma once

#include "engine/storage/PreferenceStorage.h"

#include <memory>
#include <optional>

// Named texts and numbers that outlast the run, stored as one flat JSON object. A change is seen at once, and reaches
// the storage with the next Save or at shut-down. Trouble with the storage is a warning: the game plays on from memory.
class Preferences {
public:
    // Until this is called, the values live in memory only.
    static void Open(std::unique_ptr<PreferenceStorage> storage);

    static bool HasKey(const std::string& key);
    // A value of another type reads as the fallback.
    static std::string GetString(const std::string& key, std::string_view fallback = {});
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);

    static void SetString(const std::string& key, std::string_view value);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void DeleteKey(const std::string& key);

    // Writes only when something has changed.
    static void Save();
    // Copies the stored text to where no save will touch it, so that what a save is about to replace can still be
    // found, and says where: an empty text when nothing is stored that a save could replace. Nothing when the copy
    // failed, which is a warning until a copy is made again.
    static std::optional<std::string> KeepStoredCopy();
};
