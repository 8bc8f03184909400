#pragma once

#include <string>
#include <string_view>

class Text;

// The texts of the interface in the selected language, and the one way to put them on a label.
class LocalizationService {
public:
    static constexpr std::string_view Table = "PuzzleUI";

    static constexpr std::string_view KeyUpdateTitle = "update.title";
    static constexpr std::string_view KeyUpdateText = "update.text";
    static constexpr std::string_view KeyUpdateSoftTitle = "update.soft.title";
    static constexpr std::string_view KeyUpdateSoftText = "update.soft.text";
    static constexpr std::string_view KeyUpdateHold = "update.hold";
    static constexpr std::string_view KeyUpdateButton = "update.button";
    static constexpr std::string_view KeyLanguageName = "language.name";
    static constexpr std::string_view KeyParentsTitle = "parents.title";
    static constexpr std::string_view KeyParentsGroupGame = "parents.group.game";
    static constexpr std::string_view KeyParentsSound = "parents.sound";
    static constexpr std::string_view KeyParentsLanguage = "parents.language";
    static constexpr std::string_view KeyParentsOpenAllHint = "parents.open_all.hint";
    static constexpr std::string_view KeyParentsRate = "parents.rate";
    static constexpr std::string_view KeyParentsRateHint = "parents.rate.hint";
    static constexpr std::string_view KeyGateTitle = "gate.title";
    static constexpr std::string_view KeyGateHint = "gate.hint";
    static constexpr std::string_view KeyQuitTitle = "quit.title";
    static constexpr std::string_view KeyQuitStay = "quit.stay";
    static constexpr std::string_view KeyQuitExit = "quit.exit";
    static constexpr std::string_view KeyZoneNew = "zone.new";
    static constexpr std::string_view KeyCollectionScenesTitle = "collection.scenes.title";
    static constexpr std::string_view KeyCollectionEmpty = "collection.empty";

    // A text that is missing reads as its key.
    static std::string Get(std::string_view key);
    static std::string Get(std::string_view key, std::string_view locale);

    // Arabic is shaped, broken into the label's lines and put in visual order. A label that has no lines yet
    // is set again before the next drawing.
    static void SetText(Text& label, std::string_view text);

    // Once at start-up. From then on, selecting Japanese, Chinese or Korean puts its font first among the fallbacks,
    // since the three draw the characters that they share differently.
    static void InitFallbacks();
};
