/*
 * Keeps one shared FontSet and looks characters up in it, first in the main font and then in the
 * fallbacks. Moving a fallback to the front raises the version, by which TextLayout notices that
 * its glyphs may be outdated. The main font may be null, and the lookups allow for that.
 */
#include "engine/text/Fonts.h"

#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/scene/FieldValue.h"

namespace {

struct FontSet {
    FontSet()
    {
        CallLogged([this] { FieldValue::ReadFile("fonts.json", [this](const FieldValue& file) { Load(file); }); });
    }

    void Load(const FieldValue& file)
    {
        Main = Font::Load(file.Member("main").AsText());
        const FieldValue names = file.Member("fallbacks");
        // Fonts that fail to load are skipped, so Fallbacks never holds a null.
        for (std::size_t i = 0; i < names.Count(); ++i)
            if (auto font = Font::Load(names[i].AsText()))
                Fallbacks.push_back(std::move(font));
    }

    std::unique_ptr<Font> Main;
    std::vector<std::unique_ptr<Font>> Fallbacks;
    int Version = 0;
};

} // namespace

std::vector<std::string> Fonts::FallbackNames()
{
    std::vector<std::string> names;
    for (const auto& font : Static<FontSet>().Fallbacks)
        names.push_back(font->Name());
    return names;
}

void Fonts::MoveFallbackToFront(std::string_view name)
{
    FontSet& fonts = Static<FontSet>();
    if (auto* found = FindIf(fonts.Fallbacks, [&](const auto& font) { return font->Name() == name; })) {
        // Moving C in A, B, C, D gives C, A, B, D. Just the owning pointers move, so glyphs
        // already handed out stay valid.
        std::rotate(fonts.Fallbacks.data(), found, found + 1);
        ++fonts.Version;
    }
}

int Fonts::Version()
{
    return Static<FontSet>().Version;
}

Glyph* Fonts::Find(char32_t code)
{
    const FontSet& fonts = Static<FontSet>();
    Glyph* glyph = fonts.Main ? fonts.Main->Find(code) : nullptr;
    for (std::size_t i = 0; !glyph && i < fonts.Fallbacks.size(); ++i)
        glyph = fonts.Fallbacks[i]->Find(code);
    return glyph;
}

Glyph* Fonts::MissingGlyph()
{
    const FontSet& fonts = Static<FontSet>();
    return fonts.Main ? &fonts.Main->MissingGlyph() : nullptr;
}
