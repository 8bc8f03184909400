#pragma once

#include "engine/canvas/Dropdown.h"

// Fills the dropdown on its node with the languages on offer, each under its own name, and selects the one picked.
class UILanguageDropdown final : public Component {
public:
    struct Language {
        std::string Code;
        Ref<Sprite> Flag;

        void ListFields(FieldList& fields);
    };

    void ListFields(FieldList& fields) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Fill();
    void ShowSelection();
    void OnPicked(int index);

    std::vector<Language> _languages;

    Ref<Dropdown> _dropdown;
    std::vector<std::string> _shown; // the locale of each option
};
