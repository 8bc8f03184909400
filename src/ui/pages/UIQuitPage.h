#pragma once

#include "ui/UIPage.h"

class Image;

// Asks whether to leave the game, beside the picture of one of its categories.
class UIQuitPage final : public UIPage {
public:
    // On an iPhone and in a browser it is not the game's business to quit.
    static bool IsOffered();

    void ListFields(FieldList& fields) override;

    void OnStayPressed() { Hide(); }
    void OnQuitPressed();

private:
    void OnBeforeShow() override;

    Ref<Image> _picture;
};
