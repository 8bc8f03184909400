/*
 * Checks language choice, text lookup and Arabic layout against a headless engine that each test
 * configures, restarts and then queries. The system language and the text table are read when the
 * engine starts, so a test that changes either calls Restart before it looks. Selecting a locale,
 * by contrast, reaches live labels and dropdowns at once. Expected Arabic is run through the same
 * shaper as the labels, so those tests check where lines break and when shaping happens, not the
 * letter forms themselves.
 */
#include "core/localization/ArabicShaper.h"
#include "core/localization/LocalizationService.h"
#include "engine/canvas/Dropdown.h"
#include "engine/scene/FieldValue.h"
#include "engine/storage/Locales.h"
#include "engine/text/Fonts.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Utf8.h"
#include "support/TreeTest.h"

namespace {

// Label builds a text at font size 100 that is tied to a key, so it follows the locale until
// SetText gives it something else. The width decides where Arabic breaks, and 0 stands for a label
// that has not been laid out.
struct Localization : TreeTest {
    Text& Label(float width)
    {
        Node& node = Build(R"({"name": "Label",
            "components": {"Text": {"_fontSize": 100}, "UILocalizedText": {"_key": "collection.scenes.title"}}})");
        node.SetSize({width, 300});
        return node.Get<Text>();
    }

    static std::string Visual(std::string_view text) { return ArabicShaper::ShapeSingleLine(text); }
};

TEST_F(Localization, TheLocaleIsTheStoredChoiceElseTheSystemsLanguageElseEnglish)
{
    // A region is dropped ("pt-BR" gives "pt") or turned into a script ("zh-CN" gives "zh-Hans"),
    // and a language that is not offered gives English. These cases have to run before the first
    // Select, because a stored choice outranks the system's language.
    const std::pair<const char*, const char*> cases[] = {
        {"pt-BR", "pt"}, {"zh-CN", "zh-Hans"}, {"fi", "en"}, {"", "en"}};
    for (const auto& [system, locale] : cases) {
        Headless().Device.Language = system;
        Restart();
        EXPECT_EQ(Locales::Selected(), locale);
    }
    Locales::Select("sv");
    // An unknown locale must not replace the stored one, so "sv" still wins after the restart,
    // over both "xx" and the device's "de".
    Locales::Select("xx");
    Headless().Device.Language = "de";
    Restart();
    EXPECT_EQ(Locales::Selected(), "sv");
}

TEST_F(Localization, AMissingTextFallsBackToEnglishAndThenToItsKey)
{
    UseTempContent();
    ExpectLog("Localization key 'a' is not available: ");
    EXPECT_EQ(LocalizationService::Get(""), "");
    EXPECT_EQ(LocalizationService::Get("language.name", "ar"), "العربية");
    EXPECT_EQ(LocalizationService::Get("a"), "a");
    // Neither the empty key nor the language's own name counts as unavailable, so the lookup of
    // "a" is the only one that warns.
    EXPECT_EQ(CountInLog("is not available"), 1);

    WriteContent("Strings/PuzzleUI.json", R"({"en": {"a": "A", "b": "B", "c": "C"}, "de": {"a": "Ä", "b": ""}})");
    Restart();
    std::string texts;
    // German has "a"; its "b" is empty and its "c" absent, so both come from English; "d" is in
    // neither and comes back as the key. Together that gives "ÄBCd".
    for (const char* key : {"a", "b", "c", "d"})
        texts += LocalizationService::Get(key, "de");
    EXPECT_EQ(texts, "ÄBCd");
}

TEST_F(Localization, ADamagedTableIsReadOnceAndWarnsOnce)
{
    // The table is cut off after "b", yet "a", which stands complete before the cut, is not used
    // either. Four lookups in two languages share one warning.
    WriteContent("Strings/PuzzleUI.json", R"({"en": {"a": "A", "b": )");
    ExpectLog("Localization key 'a' is not available: ");
    for (const char* key : {"a", "b", "a"})
        EXPECT_EQ(LocalizationService::Get(key), key);
    EXPECT_EQ(LocalizationService::Get("b", "de"), "b");
    EXPECT_EQ(CountInLog("is not available"), 1);

    // Mended during the run, it is read at the next start.
    WriteContent("Strings/PuzzleUI.json", R"({"en": {"a": "A"}})");
    EXPECT_EQ(LocalizationService::Get("a"), "a");
    Restart();
    EXPECT_EQ(LocalizationService::Get("a"), "A");
}

TEST_F(Localization, TheWarningOfADamagedTableEscapesWhatIsNotPrintable)
{
    WriteContent("Strings/PuzzleUI.json", "{\"en\": {\"a\": \"Eng\xff\x9b[2J");
    ExpectLog("Localization key 'a\\x1b[2J' is not available: ");
    ExpectLog("last read: '\"Eng\\xff'");
    EXPECT_EQ(LocalizationService::Get("a\x1b[2J"), "a\x1b[2J");
    // The log may hold these bytes only in escaped form, whether they came from the key or from
    // the table.
    for (const char* raw : {"\x1b", "\xff", "\x9b"})
        EXPECT_EQ(CountInLog(raw), 0);
}

TEST_F(Localization, EveryCharacterOfEveryTextHasAGlyphAndRoomInTheAtlas)
{
    // All 18 locales share this one atlas, so their glyphs must fit together and not just one
    // language at a time. A failed ASSERT leaves only the lambda, and the remaining texts are
    // still checked.
    GlyphAtlas atlas;
    const auto check = [&](const std::string& text) {
        for (const char32_t code : DecodeUtf8(ArabicShaper::Shape(text))) {
            Glyph* glyph = Fonts::Find(code);
            ASSERT_TRUE(glyph) << text;
            if (!glyph->IsInAtlas)
                atlas.Add(*glyph);
        }
    };
    LocalizationService::InitFallbacks();
    ASSERT_EQ(Locales::Available().size(), 18u);
    FieldValue::ReadFile("Strings/PuzzleUI.json", [&](const FieldValue& table) {
        for (const std::string& locale : Locales::Available()) {
            Locales::Select(locale);
            check(LocalizationService::Get("language.name", locale));
            table.Member(locale).ForEachMember(
                [&](const std::string&, const FieldValue& text) { check(text.AsText()); });
        }
    });
}

TEST_F(Localization, AFarEasternLocalePutsItsFontFirstAndLeavesItThere)
{
    LocalizationService::InitFallbacks();
    for (const char* locale : {"ja", "zh-Hans", "en"})
        Locales::Select(locale);
    // "ja" moves the Japanese font to the front, "zh-Hans" then puts the Chinese one before it,
    // and "en" moves nothing back.
    EXPECT_EQ(Fonts::FallbackNames(), (std::vector<std::string>{"NotoSansSC-Puzzle SDF", "NotoSansJP-Puzzle SDF",
                                                                "NotoSansArabic-Puzzle SDF", "NotoSansKR-Puzzle SDF"}));
}

TEST_F(Localization, ALabelFollowsTheLocaleAndBreaksArabicAnewAtANewWidth)
{
    Text& label = Label(1000);
    Locales::Select("ar");
    EXPECT_EQ(label.GetText(), Visual("كل المشاهد"));
    label.GetNode().SetSize({450, 300});
    // Each line is shaped by itself after the break, with the first word on top. Breaking the
    // already reordered text would put the last word there instead.
    EXPECT_EQ(label.GetText(), Visual("كل") + "\n" + Visual("المشاهد"));

    // The locale changes while the node is inactive, so the label has to catch up when it is
    // activated again.
    label.GetNode().SetActive(false);
    Locales::Select("en");
    label.GetNode().SetActive(true);
    EXPECT_EQ(label.GetText(), LocalizationService::Get("collection.scenes.title"));
}

TEST_F(Localization, ArabicOnALabelWithoutAWidthWaitsForOneUnlessItIsReplaced)
{
    Text& waiting = Label(0);
    Text& replaced = Label(0);
    Text& destroyed = Label(0);
    for (Text* label : {&waiting, &replaced, &destroyed})
        LocalizationService::SetText(*label, "تحديث 12");
    // Its text is still waiting for a width here, and the following steps must cope with the label
    // being gone.
    destroyed.GetNode().Destroy();
    Step(2);
    EXPECT_TRUE(waiting.IsRightToLeft());

    LocalizationService::SetText(replaced, "Update");
    waiting.GetNode().SetSize({1000, 300});
    Step();
    // Once shaped, the text is stored in the order it is drawn, with the number on the left, and
    // so no longer counts as right to left. The replaced label must not get its old Arabic back.
    EXPECT_EQ(waiting.GetText(), "12 " + Visual("تحديث"));
    EXPECT_FALSE(waiting.IsRightToLeft());
    EXPECT_EQ(replaced.GetText(), "Update");
}

TEST_F(Localization, TheLanguageListOffersWhatIsAvailableAndKeepsInStepWithTheLocale)
{
    Dropdown& list = Build(R"({"name": "Languages", "components": {"Dropdown": {}, "UILanguageDropdown":
        {"_languages": [{"Code": "ar"}, {"Code": "xx"}, {"Code": "en"}, {"Code": "ja"}]}}})")
                         .Get<Dropdown>();
    // "xx" is not available and is left out, so the options are ar, en and ja at 0, 1 and 2, and
    // the current English is 1.
    ASSERT_EQ(list.Options().size(), 3u);
    EXPECT_EQ(list.Options()[0].Label, Visual("العربية"));
    EXPECT_EQ(list.Value(), 1);

    list.SetValue(2);
    EXPECT_EQ(Locales::Selected(), "ja");
    Locales::Select("de");
    // German is not in the list, which then shows option 0. That must not select Arabic in turn,
    // so the locale is checked again afterwards.
    EXPECT_EQ(list.Value(), 0);
    EXPECT_EQ(Locales::Selected(), "de");
}

} // namespace
