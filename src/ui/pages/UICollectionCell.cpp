/*
 * Shows one collection entry and passes a tap on to the handler it was bound with. Bind sets all
 * the visible parts anew, so a cell can go from one entry to another without Clear in between.
 * Whether a press counts as a tap is decided when the pointer goes down and read when the click
 * arrives.
 */
#include "ui/pages/UICollectionCell.h"

#include "engine/canvas/AspectFitter.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollView.h"

namespace {

// In canvas units a second.
constexpr float ScrollMovingSpeed = 100;

} // namespace

void UICollectionCell::ListFields(FieldList& fields)
{
    fields.Add("_tile", _tile);
    fields.Add("_icon", _icon);
    fields.Add("_hidden", _hidden);
    fields.Add("_lockVeil", _lockVeil);
    fields.Add("_button", _button);
}

void UICollectionCell::Awake()
{
    _button->Clicked.Subscribe(*this, &UICollectionCell::OnClick);
}

void UICollectionCell::Bind(const CollectionEntry& entry, CollectionEntry::TapHandler onTap)
{
    _entry = entry;
    _onTap = std::move(onTap);
    GetNode().SetActive(true);
    _tile->SetEnabled(true);
    _icon->ShowSprite(entry.Sprite);
    _icon->SetColor(Color::White);
    // Without a sprite the icon falls back to a square.
    if (AspectFitter* fitter = _icon->GetNode().TryGet<AspectFitter>())
        fitter->SetAspectRatio(entry.Sprite ? entry.Sprite->Aspect() : 1);

    const bool isHidden = entry.Status == CollectionStatus::Hidden;
    _hidden->SetActive(isHidden);
    _lockVeil->SetActive(isHidden);
    _button->SetInteractable(!isHidden);
}

void UICollectionCell::Clear()
{
    _entry = {};
    _onTap = nullptr;
    GetNode().SetActive(false);
}

void UICollectionCell::OnPointerDown(const PointerEvent&)
{
    // Judged at the press, because the list may have come to rest by the time of the click. At 150
    // units a second the press only stops the list, at 60 it counts. A cell with no scroll view
    // above it takes every press.
    const ScrollView* scroll = GetNode().FindAbove<ScrollView>();
    _pressedWhileScrolling = scroll && (scroll->IsDragging() || Length(scroll->Velocity()) > ScrollMovingSpeed);
}

void UICollectionCell::OnClick()
{
    // On copies, since the tap may bind this cell anew.
    if (const CollectionEntry::TapHandler onTap = _onTap; onTap && !_pressedWhileScrolling)
        onTap(CollectionEntry(_entry));
}
