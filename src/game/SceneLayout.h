#pragma once

#include "engine/scene/Node.h"

// Splits the screen between a scene's picture and its bank, which lies at the left or, on a narrow screen, at the
// bottom. Its own node is the bank's tray.
class SceneLayout final : public Component {
public:
    void ListFields(FieldList& fields) override;

    bool BankAtBottom() const { return _atBottom; }
    void Apply();

private:
    void LateUpdate() override { Apply(); }
    void CoverBankArea();

    Ref<Node> _background;
    Ref<Node> _area;
    bool _atBottom = false;
};
