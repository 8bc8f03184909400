#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The forms in which the progress records keep numbers and lists.
class StoredText {
public:
    static constexpr char Separator = '|';

    // Nothing unless the whole text is a decimal number that fits.
    static std::optional<int> ParseInt(std::string_view text);

    // Both leave empty entries out.
    static std::vector<std::string> Split(std::string_view text);
    static std::string Join(const std::vector<std::string>& entries);
};
