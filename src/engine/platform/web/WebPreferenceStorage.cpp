/*
 * Keeps the preferences as one text through the page's preferences object. The script reports a
 * refusal as false or null, which becomes an exception here.
 */
#include "engine/platform/web/WebPreferenceStorage.h"

#include "engine/platform/web/Host.h"

#include <stdexcept>

using emscripten::val;

namespace {

constexpr const char* Refusal = "the browser's storage is blocked or full";

std::string AsideKey(const val& key)
{
    // Null means that nothing was kept, so there is no key to tell the caller.
    if (key.isNull())
        throw std::runtime_error(Refusal);
    return key.as<std::string>();
}

} // namespace

std::optional<std::string> WebPreferenceStorage::Read()
{
    const val text = Host()["preferences"].call<val>("read");
    // Null, for no stored text, stays distinct from a stored text that is empty.
    return text.isNull() ? std::nullopt : std::optional(text.as<std::string>());
}

void WebPreferenceStorage::Write(std::string_view text)
{
    if (!Host()["preferences"].call<bool>("write", std::string(text)))
        throw std::runtime_error(Refusal);
}

std::string WebPreferenceStorage::KeepAside()
{
    return AsideKey(Host()["preferences"].call<val>("keepAside"));
}

std::string WebPreferenceStorage::KeepCopy()
{
    return AsideKey(Host()["preferences"].call<val>("keepCopy"));
}
