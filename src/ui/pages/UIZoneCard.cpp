/*
 * Paints one card from the two flags given to Show, and hands a tap to the callback given there.
 * The click is subscribed to once, in Awake, and its handler reads the stored scene and callback
 * at the time of the tap. Show can therefore be called again for another scene without subscribing
 * anew.
 */
#include "ui/pages/UIZoneCard.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/scene/FieldList.h"
#include "game/PuzzleScene.h"

namespace {

constexpr Color ClosedTint{0.3f, 0.32f, 0.38f, 1};

} // namespace

void UIZoneCard::ListFields(FieldList& fields)
{
    fields.Add("_picture", _picture);
    fields.Add("_veil", _veil);
    fields.Add("_question", _question);
    fields.Add("_newBadge", _newBadge);
    fields.Add("_doneBadge", _doneBadge);
    fields.Add("_button", _button);
}

void UIZoneCard::Awake()
{
    _button->Clicked.Subscribe(*this, [this] {
        if (_onTap)
            _onTap(_scene);
    });
}

void UIZoneCard::Show(Ref<PuzzleScene> scene, bool isOpen, bool isCollected,
                      std::function<void(Ref<PuzzleScene>)> onTapped)
{
    _scene = scene;
    _onTap = std::move(onTapped);
    _picture->ShowSprite(scene->CardSprite());
    _picture->SetColor(isOpen ? Color::White : ClosedTint);
    _veil->SetActive(!isOpen);
    _question->SetActive(!isOpen);
    // At most one badge is lit: a closed scene gets neither, even when isCollected is true.
    _newBadge->SetActive(isOpen && !isCollected);
    _doneBadge->SetActive(isOpen && isCollected);
    _button->SetInteractable(isOpen);
}
