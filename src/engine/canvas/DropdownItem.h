#pragma once

#include "engine/canvas/Image.h"
#include "engine/text/Text.h"

struct DropdownOption {
    std::string Label;
    Ref<Sprite> Picture;
};

// Shows one option of a dropdown: as a line of its open list, which also has a Button, or as its caption.
class DropdownItem final : public Component {
public:
    void ListFields(FieldList& fields) override;

    void Show(const DropdownOption& option, bool isChosen);

private:
    Ref<Text> _text;
    Ref<Image> _image;
    Ref<Node> _chosenMark;
};
