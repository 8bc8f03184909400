#pragma once

#include "ui/widgets/UIPressable.h"

class Image;

// A thick button whose body drops onto its edge while it is held.
class UIToyButton final : public UIPressable {
public:
    void ListFields(FieldList& fields) override;

private:
    void Awake() override { ShowPressed(false); }
    void ShowPressed(bool pressed) override;

    Ref<Node> _body;
    Ref<Image> _edge;
    float _edgeShare = 0.09f;
};
