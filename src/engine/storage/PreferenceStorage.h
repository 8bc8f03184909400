#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where the preferences are kept between runs, as one text. Each operation throws when it fails.
class PreferenceStorage {
public:
    virtual ~PreferenceStorage() = default;

    // Nothing when no text was ever written.
    virtual std::optional<std::string> Read() = 0;
    // Replaces the text whole or not at all.
    virtual void Write(std::string_view text) = 0;
    // Moves a damaged text to where no write will touch it, and says where that is.
    virtual std::string KeepAside() = 0;
    // Puts a copy of the stored text in the same kind of place, and leaves the text itself where it is.
    virtual std::string KeepCopy() = 0;
};
