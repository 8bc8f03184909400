#pragma once

#include "engine/scene/FieldList.h"
#include "ui/UIPage.h"

class Button;
class Text;

// Keeps small children out of what is meant for parents, with a multiplication question.
// A wrong answer locks it for a moment and a second one shuts it for a minute, so that tapping away does not pass.
class UIParentGatePage final : public UIPage {
public:
    void ListFields(FieldList& fields) override;

    // A correct answer then runs the action, once, in place of opening the next page.
    void ShowThen(std::function<void()> onPassed);
    void OnClosePressed() { Hide(); }

private:
    void Awake() override;
    void Update() override;
    void OnBeforeShow() override;
    void OnHidden() override;

    void NewQuestion();
    void OnAnswer(int index);
    void Pass();
    void Fail();
    void ApplyLock();
    Routine ShakeRoutine();
    void SetPanelShift(float x);

    Ref<Text> _question;
    std::vector<Ref<Button>> _answers;
    std::vector<Ref<Text>> _answerLabels;
    Ref<Node> _panel;
    Ref<UIPage> _nextPage;
    std::vector<BoundAction> _onPassed;

    bool _openNextOnHide = false;
    int _correctIndex = 0;
    RoutineHandle _shake;
    std::function<void()> _onPassedOnce;
};
