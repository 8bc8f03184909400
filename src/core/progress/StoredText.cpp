/*
 * Reads and writes the plain text forms of stored numbers and lists.
 */
#include "core/progress/StoredText.h"

#include <algorithm>
#include <charconv>

std::optional<int> StoredText::ParseInt(std::string_view text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    // The parser stops at the first character it cannot use, so "12a" yields 12 without an error;
    // the end check refuses it.
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

std::vector<std::string> StoredText::Split(std::string_view text)
{
    std::vector<std::string> entries;
    for (std::size_t start = 0; start < text.size();) {
        // Without another separator the entry runs to the end of the text. "a||b" gives "a" and
        // "b".
        const std::size_t end = std::min(text.find(Separator, start), text.size());
        if (end > start)
            entries.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return entries;
}

std::string StoredText::Join(const std::vector<std::string>& entries)
{
    std::string text;
    for (const std::string& entry : entries) {
        if (!text.empty() && !entry.empty())
            text += Separator;
        text += entry;
    }
    return text;
}
