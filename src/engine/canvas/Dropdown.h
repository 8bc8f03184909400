#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/DropdownItem.h"
#include "engine/canvas/PointerEvent.h"

class ScrollView;
class Template;

// A choice among options. A click opens their list above everything else, scrolled to the chosen one;
// picking one, or pressing anywhere outside, closes it.
class Dropdown final : public Control, public IClickHandler {
public:
    void ListFields(FieldList& fields) override;

    // The one whose list is open, or null.
    static Ref<Dropdown> FindOpen();

    const std::vector<DropdownOption>& Options() const { return _options; }
    void SetOptions(std::vector<DropdownOption> options);
    int Value() const { return _value; }
    void SetValue(int index);
    // Also refreshes the caption.
    void SetValueWithoutNotify(int index);

    bool IsOpen() const { return bool(_overlay); }
    void Open();
    void Close();

    Event<int> ValueChanged;

private:
    void OnPointerClick(const PointerEvent&) override;
    void OnDisable() override { Close(); }
    void LateUpdate() override;
    void AddItems();
    void PlaceList();
    void Pick(int index);

    Ref<DropdownItem> _caption;
    Ref<Template> _listTemplate; // a vertical ScrollView, at the greatest height that the list may have
    Ref<Template> _itemTemplate;

    std::vector<DropdownOption> _options;
    int _value = 0;
    Ref<Node> _overlay;
    Ref<ScrollView> _list;
};
