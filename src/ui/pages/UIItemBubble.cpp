/*
 * Draws a bubble as an item, as a question mark, or not at all. _item decides which: Apply derives
 * the colour, the mark and the button from whether it is null. While the bubble is enabled, each
 * report of a loaded sprite draws the picture again.
 */
#include "ui/pages/UIItemBubble.h"

#include "core/content/PuzzleItem.h"
#include "engine/canvas/Button.h"
#include "engine/scene/FieldList.h"

void UIItemBubble::ListFields(FieldList& fields)
{
    fields.Add("_back", _back);
    fields.Add("_picture", _picture);
    fields.Add("_question", _question);
    fields.Add("_button", _button);
    fields.Add("_openColor", _openColor);
    fields.Add("_hiddenColor", _hiddenColor);
}

void UIItemBubble::Awake()
{
    // Looks up _onTap at the time of the click, so this one subscription serves whatever ShowItem
    // sets later.
    _button->Clicked.Subscribe(*this, [this] {
        if (_onTap)
            _onTap(_item);
    });
}

void UIItemBubble::OnEnable()
{
    SecretContent::SpriteLoaded().Subscribe(*this, &UIItemBubble::ApplyPicture);
}

void UIItemBubble::OnDisable()
{
    SecretContent::SpriteLoaded().Unsubscribe(*this);
}

void UIItemBubble::ShowItem(Ref<PuzzleItem> item, std::function<void(Ref<PuzzleItem>)> onTapped)
{
    _item = item;
    _onTap = std::move(onTapped);
    Apply();
}

void UIItemBubble::ShowHidden()
{
    _item = nullptr;
    Apply();
}

void UIItemBubble::Hide()
{
    // Emptied before the picture is applied, so that no old sprite is left on it.
    _item = nullptr;
    ApplyPicture();
    GetNode().SetActive(false);
}

void UIItemBubble::Apply()
{
    GetNode().SetActive(true);
    ApplyPicture();
    _back->SetColor(_item ? _openColor : _hiddenColor);
    _question->SetActive(!_item);
    _button->SetInteractable(!!_item);
}

void UIItemBubble::ApplyPicture()
{
    _picture->ShowSprite(_item ? _item->LoadedSprite() : nullptr);
}
