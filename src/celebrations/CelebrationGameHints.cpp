// The hand that shows a child how a celebration is played.
#include "celebrations/CelebrationBalloon.h"
#include "celebrations/CelebrationGame.h"
#include "core/progress/ProgressService.h"
#include "ui/widgets/UITapHint.h"

// The looks of one game share their hint: "Animals_Wipe" and "Fairy_Wipe" are both "Wipe".
std::string CelebrationGame::HintKey() const
{
    const std::string& name = GetNode().Name();
    const std::size_t underscore = name.find('_');
    // Cuts at the first underscore only: "A_B_C" becomes "B_C".
    return underscore == name.npos ? name : name.substr(underscore + 1);
}

const std::string& CelebrationGame::CachedHintKey() const
{
    // Worked out at first use and then kept, so renaming the node later does not change the key
    // under which the hint is marked.
    if (_hintKey.empty())
        _hintKey = HintKey();
    return _hintKey;
}

bool CelebrationGame::NeedsTapHint() const
{
    return !ProgressService::IsHintShown(CachedHintKey());
}

void CelebrationGame::MarkHintShown()
{
    ProgressService::MarkHintShown(CachedHintKey());
}

UITapHint& CelebrationGame::ShowTapHint(Node& follow)
{
    if (!_tapHint)
        _tapHint = UITapHint::Create(GetNode());
    _tapHint->GetNode().SetActive(true);
    // Pieces added since the last hint would otherwise cover it.
    BringToFront(_tapHint->GetNode());
    _tapHint->SetDragging(false);
    _tapHint->Follow(follow);
    return *_tapHint;
}

UITapHint& CelebrationGame::ShowDragHint(Node& follow)
{
    UITapHint& hint = ShowTapHint(follow);
    // Must follow ShowTapHint, which switches dragging off on the shared hint.
    hint.SetDragging(true);
    return hint;
}

void CelebrationGame::HideTapHint()
{
    if (_tapHint)
        _tapHint->GetNode().SetActive(false);
}

Routine CelebrationGame::TapHintRoutine(std::function<CelebrationBalloon&()> spawn)
{
    if (!NeedsTapHint())
        co_return;

    const Ref<CelebrationBalloon> piece = spawn();
    const Object listening; // ends the subscription with this routine
    bool popped = false;
    piece->Popped.Subscribe(listening, [&popped] { popped = true; });
    ShowTapHint(piece->GetNode());
    // Also ends when the piece is destroyed, disabled or moved to another parent, so the hint does
    // not keep pointing at a piece that has left the game.
    while (!popped && piece && piece->IsActiveAndEnabled() && piece->GetNode().Parent() == &GetNode())
        co_await NextFrame();
    HideTapHint();
    // A piece that got away does not mark the hint as shown, so it will appear again next time.
    if (!popped)
        co_return;
    MarkHintShown();
    // Holds back whoever awaits this routine for a moment after the pop.
    co_await WaitSeconds(_afterHintDelay);
}
