/*
 * Compares dotted versions piece by piece as numbers, so 1.10 comes after 1.9, and 1.2 equals
 * 1.2.0.
 */
#include "net/AppVersion.h"

#include <algorithm>
#include <charconv>

namespace {

// Nine digits fit a 32-bit int; a longer piece counts as 0.
constexpr std::size_t MaxDigits = 9;

// Removes the first piece and its dot.
int TakePart(std::string_view& version)
{
    const std::string_view piece = version.substr(0, version.find('.'));
    // The last piece has no dot behind it, and removing more than is left would be undefined.
    version.remove_prefix(std::min(piece.size() + 1, version.size()));
    int value = 0;
    if (piece.size() <= MaxDigits)
        std::from_chars(piece.data(), piece.data() + piece.size(), value);
    return value;
}

} // namespace

bool AppVersion::IsVersion(std::string_view text)
{
    return text.find_first_not_of("0123456789.") == text.npos && text.find_first_not_of('.') != text.npos;
}

int AppVersion::Compare(std::string_view a, std::string_view b)
{
    // An empty text yields 0 for every piece.
    a = IsVersion(a) ? a : "";
    b = IsVersion(b) ? b : "";
    while (!a.empty() || !b.empty()) {
        const int left = TakePart(a), right = TakePart(b);
        if (left != right)
            return left < right ? -1 : 1;
    }
    return 0;
}
