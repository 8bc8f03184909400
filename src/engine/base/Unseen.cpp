/*
 * Sorts a character into one of the unseen kinds by a binary search through a constant table of
 * code point ranges. The search relies on the table's order, which is checked when the code is
 * compiled, so a range added in the wrong place stops the build.
 */
#include "engine/base/Unseen.h"

#include <algorithm>
#include <iterator>

namespace {

struct UnseenRange {
    char32_t First;
    char32_t Last;
    Unseen Kind;
};

// As of Unicode 15, in order.
constexpr UnseenRange Ranges[] = {
    {0x0000, 0x001F, Unseen::Control}, {0x0020, 0x0020, Unseen::Blank},   {0x007F, 0x009F, Unseen::Control},
    {0x00A0, 0x00A0, Unseen::Blank},   {0x00AD, 0x00AD, Unseen::Blank},   {0x034F, 0x034F, Unseen::Blank},
    {0x0600, 0x0605, Unseen::Blank},   {0x061C, 0x061C, Unseen::Control}, {0x06DD, 0x06DD, Unseen::Blank},
    {0x070F, 0x070F, Unseen::Blank},   {0x0890, 0x0891, Unseen::Blank},   {0x08E2, 0x08E2, Unseen::Blank},
    {0x115F, 0x1160, Unseen::Blank},   {0x1680, 0x1680, Unseen::Blank},   {0x17B4, 0x17B5, Unseen::Blank},
    {0x180B, 0x180F, Unseen::Blank},   {0x2000, 0x200D, Unseen::Blank},   {0x200E, 0x200F, Unseen::Control},
    {0x2028, 0x202E, Unseen::Control}, {0x202F, 0x202F, Unseen::Blank},   {0x205F, 0x2065, Unseen::Blank},
    {0x2066, 0x2069, Unseen::Control}, {0x206A, 0x206F, Unseen::Blank},   {0x2800, 0x2800, Unseen::Blank},
    {0x3000, 0x3000, Unseen::Blank},   {0x3164, 0x3164, Unseen::Blank},   {0xFE00, 0xFE0F, Unseen::Blank},
    {0xFEFF, 0xFEFF, Unseen::Blank},   {0xFFA0, 0xFFA0, Unseen::Blank},   {0xFFF0, 0xFFFB, Unseen::Blank},
    {0x110BD, 0x110BD, Unseen::Blank}, {0x110CD, 0x110CD, Unseen::Blank}, {0x13430, 0x1343F, Unseen::Blank},
    {0x1BCA0, 0x1BCA3, Unseen::Blank}, {0x1D173, 0x1D17A, Unseen::Blank}, {0xE0000, 0xE0FFF, Unseen::Blank},
};

// Both ends belong to a range. Neighbours may touch but not overlap: 0x2000 to 0x200D followed by
// 0x200E passes, and a second range starting at 0x200D would not.
constexpr bool IsInOrder()
{
    for (std::size_t i = 0; i < std::size(Ranges); ++i)
        if (Ranges[i].First > Ranges[i].Last || (i > 0 && Ranges[i - 1].Last >= Ranges[i].First))
            return false;
    return true;
}

static_assert(IsInOrder(), "the search needs the ranges in order, apart from each other");

} // namespace

Unseen UnseenKind(char32_t character)
{
    // Finds the first range that starts after the character, so only the one before it can hold
    // the character. For 0x200E that is the range before 0x2028, which gives Control; for 0x41 it
    // is the blank at 0x20, which ends too early, so the answer is No.
    const auto after = std::upper_bound(std::begin(Ranges), std::end(Ranges), character,
                                        [](char32_t code, const UnseenRange& range) { return code < range.First; });
    return after != std::begin(Ranges) && character <= std::prev(after)->Last ? std::prev(after)->Kind : Unseen::No;
}
