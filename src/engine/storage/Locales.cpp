/*
 * Keeps the list of available locales and the selected one in a static state that is built on
 * first use. Building it reads the list and then picks a locale by way of Preferences, so the
 * preferences should be opened before anything here is asked for. Select updates that state,
 * stores the choice and then tells the listeners.
 */
#include "engine/storage/Locales.h"

#include "engine/base/Lists.h"
#include "engine/base/Static.h"
#include "engine/platform/Application.h"
#include "engine/scene/FieldList.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"

namespace {

constexpr const char* ListFile = "locales.json";
constexpr const char* ChoiceKey = "selected_locale";

struct LocaleState {
    LocaleState()
    {
        if (Resources::Exists(ListFile))
            CallLogged([this] {
                FieldValue::ReadFile(ListFile, [this](const FieldValue& list) { ReadField(list, Available); });
            });
        // Needs the list to be filled first, as each candidate is looked up in it.
        Selected = FirstChoice();
    }

    std::string FirstChoice() const
    {
        const std::string system = Application::SystemLanguage();
        for (const std::string& code : {Preferences::GetString(ChoiceKey), system})
            if (Contains(Available, code))
                return code;
        // With "zh-Hans" available and a system language of "zh-TW", both shorten to "zh", so
        // "zh-Hans" is taken. The first match in the list's order wins.
        const std::string* sameLanguage = FindIf(Available, [&](const std::string& code) {
            return Locales::LanguageOf(code) == Locales::LanguageOf(system);
        });
        return sameLanguage ? *sameLanguage : std::string(Locales::Fallback);
    }

    std::vector<std::string> Available;
    std::string Selected;
    Event<> Changed;
};

} // namespace

const std::vector<std::string>& Locales::Available()
{
    return Static<LocaleState>().Available;
}

const std::string& Locales::Selected()
{
    return Static<LocaleState>().Selected;
}

void Locales::Select(std::string_view code)
{
    if (!Contains(Available(), code) || code == Selected())
        return;
    Static<LocaleState>().Selected = code;
    Preferences::SetString(ChoiceKey, code);
    Preferences::Save();
    // Raised last, so that listeners already see the new locale from Selected.
    Changed().Raise();
}

Event<>& Locales::Changed()
{
    return Static<LocaleState>().Changed;
}

std::string_view Locales::LanguageOf(std::string_view code)
{
    // A code that starts with "-" is returned whole, since cutting it there would leave nothing.
    return code.starts_with('-') ? code : code.substr(0, code.find('-'));
}
