#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where the preferences' one document lives between runs. A storage logs its own failures as warnings.
class IPreferenceStorage {
public:
    virtual ~IPreferenceStorage() = default;

    // Nothing on a first run.
    virtual std::optional<std::string> Read() = 0;
    // Replaces the document whole or not at all.
    virtual bool Write(std::string_view document) = 0;
    // Moves a damaged document to where no write will touch it.
    virtual void KeepAside() = 0;
};
