/*
 * Offers the listed languages that are also available, and keeps the dropdown and the selected
 * locale in step both ways. Enabling rebuilds the options, a pick selects a locale, and a change
 * of locale from elsewhere moves the shown value.
 */
#include "core/localization/UILanguageDropdown.h"

#include "core/localization/ArabicShaper.h"
#include "core/localization/LocalizationService.h"
#include "engine/base/Lists.h"
#include "engine/scene/FieldList.h"
#include "engine/storage/Locales.h"

void UILanguageDropdown::Language::ListFields(FieldList& fields)
{
    fields.Add("Code", Code);
    fields.Add("Flag", Flag);
}

void UILanguageDropdown::ListFields(FieldList& fields)
{
    fields.Add("_languages", _languages);
}

void UILanguageDropdown::Awake()
{
    _dropdown = GetNode().Get<Dropdown>();
    _dropdown->ValueChanged.Subscribe(*this, &UILanguageDropdown::OnPicked);
}

void UILanguageDropdown::OnEnable()
{
    Locales::Changed().Subscribe(*this, &UILanguageDropdown::ShowSelection);
    Fill();
}

void UILanguageDropdown::OnDisable()
{
    Locales::Changed().Unsubscribe(*this);
}

void UILanguageDropdown::Fill()
{
    _shown.clear();
    std::vector<DropdownOption> options;
    for (const Language& language : _languages) {
        // Skipped before either list grows, so that an option and its locale keep the same index.
        if (!Contains(Locales::Available(), language.Code))
            continue;
        const std::string name = LocalizationService::Get(LocalizationService::KeyLanguageName, language.Code);
        // An option's text does not pass through LocalizationService::SetText, so it is shaped and
        // reversed here.
        options.push_back({ArabicShaper::ShapeSingleLine(name), language.Flag});
        _shown.push_back(language.Code);
    }
    _dropdown->SetOptions(std::move(options));
    ShowSelection();
}

void UILanguageDropdown::ShowSelection()
{
    // Without notice, or showing the selection would count as a pick. A locale that is not offered
    // shows the first option but does not select it.
    _dropdown->SetValueWithoutNotify(std::max(IndexOf(_shown, Locales::Selected()), 0));
}

void UILanguageDropdown::OnPicked(int index)
{
    if (index >= 0 && index < CountOf(_shown))
        Locales::Select(_shown[index]);
}
