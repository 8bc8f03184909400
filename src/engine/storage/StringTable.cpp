/*
 * Loads tables of texts by locale and key from JSON, keeps each under its name for later calls,
 * and looks up texts with a fallback locale.
 */
#include "engine/storage/StringTable.h"

#include "engine/base/Static.h"
#include "engine/scene/FieldValue.h"
#include "engine/storage/Locales.h"

const StringTable& StringTable::Load(std::string_view name)
{
    auto& tables = Static<ByName<StringTable>>();
    if (const auto found = tables.find(name); found != tables.end())
        return found->second;

    StringTable table;
    FieldValue::ReadFile(fmt::format("Strings/{}.json", name), [&](const FieldValue& file) {
        file.ForEachMember([&](const std::string& locale, const FieldValue& texts) {
            texts.ForEachMember(
                [&](const std::string& key, const FieldValue& text) { table._texts[locale][key] = text.AsText(); });
        });
    });
    // Stored only after the file has been gone through, so an exception on the way leaves no
    // half-filled table behind.
    return tables.emplace(name, std::move(table)).first->second;
}

std::string_view StringTable::Find(std::string_view key, std::string_view locale) const
{
    // Tries the exact locale, then the fallback: "de-AT" does not try "de" but goes on to "en". An
    // empty text counts as missing. The result views the table's own string.
    for (const std::string_view code : {locale, Locales::Fallback})
        if (const auto texts = _texts.find(code); texts != _texts.end())
            if (const auto text = texts->second.find(key); text != texts->second.end() && !text->second.empty())
                return text->second;
    return {};
}
