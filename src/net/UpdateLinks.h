#pragma once

#include <cstddef>
#include <string_view>

// Decides which of the server's update links the game will ever open. A link goes to the platform's opener as it
// stands, so it must be well-formed UTF-8 and hold nothing that an opener could read as the end of the link or as a
// second argument, nor anything that shows as nothing and so hides what the link really is.
class UpdateLinks {
public:
    static constexpr std::size_t MaxLength = 256;

    static bool IsAllowed(std::string_view url);

private:
    static bool IsUnseen(char32_t character);
};
