/*
 * Looks up interface texts by key and locale, and puts them on labels in an order that a
 * left-to-right renderer can draw. Arabic needs two passes: the shaped text is laid out to find
 * its line breaks, then each line is reversed and set with fixed breaks. A label that yields no
 * lines waits in a shared list, which is worked off once before the next drawing. The same shared
 * state remembers a table that failed to load and subscribes to changes of language.
 */
#include "core/localization/LocalizationService.h"

#include "core/localization/ArabicShaper.h"
#include "engine/base/Static.h"
#include "engine/scene/World.h"
#include "engine/storage/Locales.h"
#include "engine/storage/StringTable.h"
#include "engine/text/Fonts.h"
#include "engine/text/LineBreaking.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"

namespace {

struct Named {
    std::string_view Code;
    std::string_view Name;
};

constexpr Named NativeNames[] = {
    {"ru", "Русский"},          {"en", "English"},    {"es", "Español"}, {"pt", "Português"},     {"fr", "Français"},
    {"de", "Deutsch"},          {"it", "Italiano"},   {"tr", "Türkçe"},  {"zh-Hans", "简体中文"}, {"ja", "日本語"},
    {"ko", "한국어"},           {"ar", "العربية"},    {"pl", "Polski"},  {"nl", "Nederlands"},    {"uk", "Українська"},
    {"id", "Bahasa Indonesia"}, {"vi", "Tiếng Việt"}, {"sv", "Svenska"},
};

// The codes are bare languages and are compared with the language part of the locale, so "zh" also
// serves "zh-Hans".
constexpr Named PreferredFallback[] = {
    {"ja", "NotoSansJP-Puzzle SDF"},
    {"zh", "NotoSansSC-Puzzle SDF"},
    {"ko", "NotoSansKR-Puzzle SDF"},
};

struct WaitingLabel {
    Ref<Text> Label;
    // The text as it was given, because setting the label again shapes it from the start.
    std::string Unshaped;
};

struct LocalizationState : Object {
    std::vector<WaitingLabel> PendingRelayout;
    // A table that cannot be read is not read again in this run: every key shows as itself, with one warning.
    bool IsTableUnreadable = false;
};

std::string VisualOrder(const std::string& shaped, std::span<const TextLine> lines)
{
    // Lines count in characters, not bytes, so the text is decoded before it is cut.
    const std::u32string characters = DecodeUtf8(shaped);
    std::u32string visual;
    for (const TextLine& line : lines) {
        std::u32string_view part = std::u32string_view(characters).substr(line.First, line.Last - line.First + 1);
        while (!part.empty() && IsSpace(part.front()))
            part.remove_prefix(1);
        while (!part.empty() && IsSpace(part.back()))
            part.remove_suffix(1);
        if (&line != &lines.front())
            visual += U'\n';
        visual.append(part.rbegin(), part.rend());
    }
    return EncodeUtf8(visual);
}

void RelayoutPending()
{
    LocalizationState& state = Static<LocalizationState>();
    // Unsubscribing comes before the loop, because a label that still has no lines subscribes
    // again from within it, and that must last.
    World::BeforeDraw().Unsubscribe(state);
    // The list is taken out first, since SetText erases from the shared one and may add to it.
    // Labels that are gone or disabled by now are dropped.
    for (const WaitingLabel& waiting : std::exchange(state.PendingRelayout, {}))
        if (waiting.Label && waiting.Label->IsActiveAndEnabled())
            LocalizationService::SetText(*waiting.Label, waiting.Unshaped);
}

void RelayoutBeforeDrawing(Text& label, std::string unshaped)
{
    LocalizationState& state = Static<LocalizationState>();
    // However many labels wait, there is one subscription, so the list is worked off once.
    World::BeforeDraw().Unsubscribe(state);
    World::BeforeDraw().Subscribe(state, RelayoutPending);
    state.PendingRelayout.push_back({label, std::move(unshaped)});
}

void ApplyFallbacks()
{
    // A language without an entry moves nothing, so the font put in front last stays there.
    for (const Named& font : PreferredFallback)
        if (font.Code == Locales::LanguageOf(Locales::Selected()))
            Fonts::MoveFallbackToFront(font.Name);
}

} // namespace

std::string LocalizationService::Get(std::string_view key)
{
    return key.empty() ? std::string() : Get(key, Locales::Selected());
}

std::string LocalizationService::Get(std::string_view key, std::string_view locale)
{
    // Languages listed here are named without the table, so their names show even when it cannot
    // be read. Other locales go on to the table.
    if (key == KeyLanguageName)
        for (const Named& language : NativeNames)
            if (language.Code == locale)
                return std::string(language.Name);
    LocalizationState& state = Static<LocalizationState>();
    if (state.IsTableUnreadable)
        return std::string(key);
    try {
        const std::string_view text = StringTable::Load(Table).Find(key, locale);
        return std::string(text.empty() ? key : text);
    } catch (const std::exception& error) {
        state.IsTableUnreadable = true;
        Log::Warning("Localization key '{}' is not available: {}", key, error.what());
        return std::string(key);
    }
}

void LocalizationService::SetText(Text& label, std::string_view text)
{
    // An older text that still waits for its layout must not come back over this one.
    std::erase_if(Static<LocalizationState>().PendingRelayout,
                  [&](const WaitingLabel& waiting) { return waiting.Label.Get() == &label; });
    // An earlier text may have left the label right-to-left while it waited, which would turn
    // visual order round again.
    label.SetRightToLeft(false);
    if (!ArabicShaper::HasArabic(text)) {
        label.SetText(text);
        return;
    }

    std::string unshaped(text);
    // The shaped text goes on the label first, so that the lines are measured with the letters
    // that will be drawn.
    label.SetText(ArabicShaper::Shape(unshaped));
    const std::string visual = VisualOrder(label.GetText(), label.ForceLayout());
    if (visual.empty()) {
        // Until there are lines to reverse, the label itself is told to run right to left.
        label.SetRightToLeft(true);
        RelayoutBeforeDrawing(label, std::move(unshaped));
    } else {
        label.SetText(visual);
    }
}

void LocalizationService::InitFallbacks()
{
    Locales::Changed().Subscribe(Static<LocalizationState>(), ApplyFallbacks);
    // The event tells only of later changes, so the language already selected is handled here.
    ApplyFallbacks();
}
