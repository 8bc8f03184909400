#pragma once

#include <string_view>

// Dotted version numbers, such as "1.10.2".
class AppVersion {
public:
    // Only digits and dots, and at least one digit.
    static bool IsVersion(std::string_view text);
    // -1, 0 or 1. A missing or unreadable piece counts as 0, and so does a text that is no version.
    static int Compare(std::string_view a, std::string_view b);
};
