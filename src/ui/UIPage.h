#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Node.h"

// The base of every full-screen page. A page is shown exactly while its node is active.
class UIPage : public Component {
public:
    void ListFields(FieldList& fields) override;

    bool IsShown() const { return GetNode().IsActive(); }
    void Show();
    void Hide();
    // The system's Back key, when this is the topmost page.
    virtual void OnBackPressed() { Hide(); }

    Event<> Shown;
    Event<> Hidden;

protected:
    virtual void OnBeforeShow() {}
    virtual void OnHidden() {}

private:
    void OnEnable() final;
    void OnDisable() final;
    void FrameBackdrop();
};
