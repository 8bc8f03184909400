#pragma once

#include "engine/canvas/Image.h"

#include <functional>

class Button;
class PuzzleItem;

// A bubble on the category page, with a picture that the child has earned or a question mark for one still to come.
class UIItemBubble final : public Component {
public:
    void ListFields(FieldList& fields) override;

    // A picture that is still loading pops in when it is there.
    void ShowItem(Ref<PuzzleItem> item, std::function<void(Ref<PuzzleItem>)> onTapped);
    void ShowHidden();
    void Hide();
    Ref<PuzzleItem> Item() const { return _item; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Apply();
    void ApplyPicture();

    Ref<Image> _back;
    Ref<Image> _picture;
    Ref<Node> _question;
    Ref<Button> _button;
    Color _openColor{1, 1, 1, 1};
    Color _hiddenColor{0.25f, 0.28f, 0.36f, 0.85f};

    Ref<PuzzleItem> _item;
    std::function<void(Ref<PuzzleItem>)> _onTap;
};
