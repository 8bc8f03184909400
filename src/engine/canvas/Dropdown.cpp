/*
 * Shows the chosen option in a caption and, on a click, opens a list built from templates in an
 * overlay under the world's root. Open records itself in a shared slot, which keeps a single list
 * open at a time, then fills, places and scrolls the list. Picking an item or pressing the
 * backdrop closes it by destroying the overlay. The list is placed again in each LateUpdate, so it
 * follows a control that moves.
 */
#include "engine/canvas/Dropdown.h"

#include "engine/base/Lists.h"
#include "engine/base/Static.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/ScrollView.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace {

constexpr float ScreenMargin = 20;
constexpr float Gap = 8;

struct OpenDropdown {
    Ref<Dropdown> Current;
};

// Lies unseen behind the open list, and catches the presses beside it.
class Backdrop final : public Graphic, public IPressHandler {
public:
    explicit Backdrop(Dropdown& dropdown) : _dropdown(dropdown) {}

private:
    void FillMesh(Mesh&) override {}
    void OnPointerDown(const PointerEvent&) override { _dropdown->Close(); }

    Ref<Dropdown> _dropdown;
};

Rectangle UsableScreen()
{
    const Rectangle safe = Screen::SafeArea();
    const float scale = Screen::ScaleFactor();
    // Turns the safe area from pixels into canvas units before the margin is taken off.
    return Rectangle::FromCorners(safe.Min() / scale, safe.Max() / scale).Grown(-ScreenMargin);
}

} // namespace

void Dropdown::ListFields(FieldList& fields)
{
    Control::ListFields(fields);
    fields.Add("_caption", _caption);
    fields.Add("_listTemplate", _listTemplate);
    fields.Add("_itemTemplate", _itemTemplate);
}

Ref<Dropdown> Dropdown::FindOpen()
{
    return Static<OpenDropdown>().Current;
}

void Dropdown::SetOptions(std::vector<DropdownOption> options)
{
    // An open list still shows the old options, so it goes before they are replaced.
    Close();
    _options = std::move(options);
    SetValueWithoutNotify(_value);
}

void Dropdown::SetValue(int index)
{
    const int before = _value;
    SetValueWithoutNotify(index);
    // Compares the values after clamping, so an index out of range that ends at the same option
    // raises nothing.
    if (_value != before)
        ValueChanged.Raise(_value);
}

void Dropdown::SetValueWithoutNotify(int index)
{
    // With three options, 5 becomes 2. With none, the upper bound is -1 and the outer max gives 0,
    // so the caption must check for an empty list.
    _value = std::max(std::min(index, CountOf(_options) - 1), 0);
    if (_caption)
        _caption->Show(_options.empty() ? DropdownOption{} : _options[_value], false);
}

void Dropdown::Open()
{
    if (IsOpen() || _options.empty() || !IsActiveAndEnabled())
        return;
    if (const Ref<Dropdown> other = FindOpen())
        other->Close();
    Static<OpenDropdown>().Current = this;

    _overlay = World::Root().CreateChild("DropdownOverlay");
    _overlay->Stretch();
    Node& backdrop = _overlay->CreateChild("Backdrop");
    backdrop.Stretch();
    backdrop.Add<Backdrop>(*this);

    _list = _listTemplate->Instantiate<ScrollView>(*_overlay);
    AddItems();
    PlaceList();
    // Brings the middle of the chosen item to the middle of the viewport: for item 5 at height 40
    // in a viewport of 200, 220 - 100 = 120. It follows PlaceList, which sets the list's size.
    _list->SetOffset((_value + 0.5f) * _itemTemplate->Root().Size().y - _list->Viewport().Size().y / 2);
}

void Dropdown::Close()
{
    if (!IsOpen())
        return;
    Static<OpenDropdown>().Current = nullptr;
    _list = nullptr;
    std::exchange(_overlay, nullptr)->Destroy();
}

void Dropdown::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable())
        Open();
}

void Dropdown::LateUpdate()
{
    if (_list)
        PlaceList();
}

void Dropdown::AddItems()
{
    Node& content = _list->Content();
    const float height = _itemTemplate->Root().Size().y;
    content.SetAnchors({0, 1}, {1, 1});
    content.SetSizeDelta({0, height * CountOf(_options)});
    for (int i = 0; i < CountOf(_options); ++i) {
        Node& item = _itemTemplate->Instantiate(content);
        item.SetAnchors({0, 1}, {1, 1});
        // Items hang from the content's top edge: at height 40, item 2 reaches from -80 down to
        // -120.
        item.SetOffsets({0, -height * (i + 1)}, {0, -height * i});
        item.Get<DropdownItem>().Show(_options[i], i == _value);
        item.GetOrAdd<Button>().Clicked.Subscribe(*this, [this, i] { Pick(i); });
    }
}

// Below the control, or above it when there is more room there, and pushed back onto the screen if need be.
void Dropdown::PlaceList()
{
    Node& list = _list->GetNode();
    const auto corners = GetNode().WorldCorners();
    const Rectangle control = Rectangle::FromCorners(corners[0], corners[2]);
    const Rectangle screen = UsableScreen();
    // The lower limit keeps the division by scale below away from zero.
    const float scale = std::max(GetNode().WorldScale().y, 0.01f);

    // The part of the list's height that lies outside its viewport, which must be added to the
    // content's height.
    const float frame = list.Size().y - _list->Viewport().Size().y;
    const float wanted = std::min(_list->Content().Size().y + frame, _listTemplate->Root().Size().y);
    const Vec2 size(control.width, std::min(wanted * scale, screen.height));
    const float roomBelow = control.y - Gap - screen.y;
    // With the screen from 0 to 600, the control from 100 to 140 and a list of 300, there is 92
    // below and 452 above, so it goes above, at 148. If neither side has room enough, the larger
    // wins.
    const bool goesBelow = roomBelow >= std::min(size.y, screen.Top() - control.Top() - Gap);
    const Vec2 corner(control.x, goesBelow ? control.y - Gap - size.y : control.Top() + Gap);

    list.SetScale(scale);
    // The size was worked out in world units, and the node's own scale multiplies it again.
    list.SetSize(size / scale);
    // Limits the lower left corner so that the whole list stays on the screen, then moves from
    // that corner to the pivot.
    list.SetWorldPosition(Rectangle::FromCorners(screen.Min(), screen.Max() - size).Nearest(corner) +
                          size * list.Pivot());
}

void Dropdown::Pick(int index)
{
    // Closes first, so the list is gone when the handlers of ValueChanged run.
    Close();
    SetValue(index);
}
