#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8 in the game and UTF-16 on the wire. What is malformed in either becomes U+FFFD.

std::u16string ToUtf16(std::string_view utf8);
std::string FromUtf16(std::u16string_view units);
