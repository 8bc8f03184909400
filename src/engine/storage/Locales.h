#pragma once

#include "engine/base/Event.h"

#include <string>
#include <vector>

// The locales that the content lists in locales.json, by codes such as "de" or "zh-Hans", and the selected one:
// the stored choice, else the system's language, else English. They are read on first use.
class Locales {
public:
    static constexpr std::string_view Fallback = "en";

    static const std::vector<std::string>& Available();
    static const std::string& Selected();
    // Stores the choice. A code that is not available is ignored.
    static void Select(std::string_view code);
    static Event<>& Changed();

    // The code up to its first "-".
    static std::string_view LanguageOf(std::string_view code);
};
