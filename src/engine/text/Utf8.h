#pragma once

#include <string>
#include <string_view>

// Takes the first character off a text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeCharacter(std::string_view& utf8);
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view characters);
// Whether the text is well-formed UTF-8: no stray, overlong or surrogate bytes, nothing past U+10FFFF.
bool IsValidUtf8(std::string_view utf8);
