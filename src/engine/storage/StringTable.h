#pragma once

#include <map>
#include <string>

// The texts of Strings/NAME.json, by locale and key.
class StringTable {
public:
    // Read once and kept. A ContentError when the file is missing or malformed.
    static const StringTable& Load(std::string_view name);

    // The English text when the locale has none; empty when that is missing too.
    std::string_view Find(std::string_view key, std::string_view locale) const;

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    ByName<ByName<std::string>> _texts;
};
