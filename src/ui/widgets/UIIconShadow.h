#pragma once

#include "engine/canvas/Image.h"

// Keeps the image on its node showing whatever picture another image shows.
class UIIconShadow final : public Component {
public:
    void ListFields(FieldList& fields) override;

private:
    void Awake() override;
    void LateUpdate() override;

    Ref<Image> _source;
    Ref<Image> _image;
};
