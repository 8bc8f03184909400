#pragma once

#include "engine/storage/PreferenceStorage.h"

// Keeps the preferences in a directory's preferences.json. A new text is written beside that file, synced and then
// renamed over it, so losing power at any moment leaves the old text or the new one.
class FilePreferenceStorage : public PreferenceStorage {
public:
    enum class Step { Created, Written, Synced, Renamed };

    // The directory is made by the first write.
    explicit FilePreferenceStorage(std::string directory);

    std::optional<std::string> Read() override;
    void Write(std::string_view text) override;
    std::string KeepAside() override;
    std::string KeepCopy() override;

protected:
    // Lets a test cut a write or a copy short.
    virtual void AfterStep(Step) {}

private:
    // The one way that this storage writes a file: a draft beside it, synced, renamed over it, and the directory
    // synced. A draft that fails is removed again.
    void WriteWhole(const std::string& path, std::string_view text);
    // preferences.json.damaged, else the first of -2, -3 and so on that is free.
    std::string FreeAsidePath() const;

    std::string _directory;
    std::string _file;
};
