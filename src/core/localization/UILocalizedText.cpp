/*
 * Keeps the label on its node showing the text of a key, setting it again when the key, the
 * language or, for Arabic, the width changes.
 */
#include "core/localization/UILocalizedText.h"

#include "core/localization/LocalizationService.h"
#include "engine/scene/FieldList.h"
#include "engine/storage/Locales.h"
#include "engine/text/Text.h"

void UILocalizedText::ListFields(FieldList& fields)
{
    fields.Add("_key", _key);
}

void UILocalizedText::SetKey(std::string_view key)
{
    _key = key;
    Apply();
}

void UILocalizedText::OnEnable()
{
    Locales::Changed().Subscribe(*this, &UILocalizedText::Apply);
    // Also catches up with a language chosen while this was disabled.
    Apply();
}

void UILocalizedText::OnDisable()
{
    Locales::Changed().Unsubscribe(*this);
}

// Arabic carries its line breaks in its text, so it has to be broken anew.
void UILocalizedText::OnRectResized()
{
    // The stored width moves only past the threshold, so small steps add up: from 100, 100.3 is
    // ignored, but 100.6 counts.
    if (std::abs(GetNode().Size().x - _width) < 0.5f)
        return;
    _width = GetNode().Size().x;
    if (Locales::Selected() == "ar")
        Apply();
}

void UILocalizedText::Apply()
{
    // Without a key the label keeps the text it has.
    if (_key.empty())
        return;
    _width = GetNode().Size().x;
    LocalizationService::SetText(GetNode().Get<Text>(), LocalizationService::Get(_key));
}
