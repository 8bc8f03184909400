#pragma once

#include "net/Utf16.h"

// Decides which of the server's update links the game will ever open.
class UpdateLinks {
public:
    static constexpr std::size_t MaxLength = 256;

    static bool IsAllowed(std::string_view url)
    {
        return (url.starts_with("https://") || url.starts_with("itms-apps://")) && ToUtf16(url).size() <= MaxLength;
    }
};
