#pragma once

#include "net/Utf16.h"

#include <algorithm>

// Decides which of the server's update links the game will ever open. A link goes to the platform's opener as it
// stands, so it may hold nothing that an opener could read as the end of the link or as a second argument.
class UpdateLinks {
public:
    static constexpr std::size_t MaxLength = 256;

    static bool IsAllowed(std::string_view url)
    {
        if (!url.starts_with("https://") && !url.starts_with("itms-apps://"))
            return false;
        const std::u16string units = ToUtf16(url);
        return units.size() <= MaxLength && std::none_of(units.begin(), units.end(), IsControlOrSpace);
    }

private:
    static bool IsControlOrSpace(char16_t unit) { return unit <= u' ' || (unit >= 0x7F && unit <= 0x9F); }
};
