#pragma once

#include "engine/scene/Component.h"

#include <string>

// Keeps the label on its node showing the text of a key, in the selected language.
class UILocalizedText final : public Component {
public:
    void ListFields(FieldList& fields) override;

    const std::string& Key() const { return _key; }
    void SetKey(std::string_view key);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectResized() override;
    void Apply();

    std::string _key;
    float _width = -1;
};
