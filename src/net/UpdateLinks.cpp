#include "net/UpdateLinks.h"

#include "engine/base/Unseen.h"
#include "engine/text/Utf8.h"
#include "net/Utf16.h"

#include <algorithm>
#include <string>

bool UpdateLinks::IsAllowed(std::string_view url)
{
    if (!url.starts_with("https://") && !url.starts_with("itms-apps://"))
        return false;
    if (!IsValidUtf8(url) || ToUtf16(url).size() > MaxLength)
        return false;
    const std::u32string characters = DecodeUtf8(url);
    return std::none_of(characters.begin(), characters.end(), IsUnseen);
}

bool UpdateLinks::IsUnseen(char32_t character)
{
    return UnseenKind(character) != Unseen::No;
}
