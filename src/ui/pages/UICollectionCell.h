#pragma once

#include "engine/canvas/PointerEvent.h"
#include "ui/pages/CollectionEntry.h"

class Button;

// One tile of the collection. A press that only stops the moving list is not a tap.
class UICollectionCell final : public Component, public IPressHandler {
public:
    void ListFields(FieldList& fields) override;

    void Bind(const CollectionEntry& entry, CollectionEntry::TapHandler onTap);
    void Clear();

private:
    void Awake() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnClick();

    Ref<Image> _tile;
    Ref<Image> _icon;
    Ref<Node> _hidden;
    Ref<Node> _lockVeil;
    Ref<Button> _button;

    CollectionEntry _entry;
    CollectionEntry::TapHandler _onTap;
    bool _pressedWhileScrolling = false;
};
