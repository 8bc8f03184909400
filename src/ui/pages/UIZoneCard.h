#pragma once

#include "engine/scene/Node.h"

#include <functional>

class Button;
class Image;
class PuzzleScene;

// A scene's card on the category page: dark with a question mark while closed, else badged as new or as done.
class UIZoneCard final : public Component {
public:
    void ListFields(FieldList& fields) override;

    void Show(Ref<PuzzleScene> scene, bool isOpen, bool isCollected, std::function<void(Ref<PuzzleScene>)> onTapped);
    Ref<PuzzleScene> Scene() const { return _scene; }

private:
    void Awake() override;

    Ref<Image> _picture;
    Ref<Node> _veil;
    Ref<Node> _question;
    Ref<Node> _newBadge;
    Ref<Node> _doneBadge;
    Ref<Button> _button;

    Ref<PuzzleScene> _scene;
    std::function<void(Ref<PuzzleScene>)> _onTap;
};
