/*
 * Asks for the product of two random factors and lets through whoever picks it among near misses.
 * The question and what follows a pass belong to the page, while mistakes and locks sit in one
 * static record. OnBeforeShow turns a closure still running into a lock, Update lifts locks as
 * they run out, and OnAnswer leads to Pass or Fail.
 */
#include "ui/pages/UIParentGatePage.h"

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/base/Static.h"
#include "engine/base/Time.h"
#include "engine/canvas/Button.h"
#include "engine/text/Text.h"

#include <limits>

namespace {

// The smallest product is 9, so even 9 - 6 is positive and all 13 offsets from -6 to 6 are usable.
// With a factor of 2 allowed, 2 × 2 would leave too few, and the search in NewQuestion might never
// end.
constexpr int MinFactor = 3;
constexpr int MaxFactor = 9;
constexpr float WrongPause = 3;
constexpr int MaxMistakes = 2;
constexpr float ClosedPause = 60;
constexpr float ShakeDuration = 0.35f;
// Every product has this many different answers near it, itself included.
constexpr std::size_t MaxAnswers = 13;

// For the whole run, so that closing the gate and opening it again forgives nothing. The times are real ones.
struct GateRecord {
    int Mistakes = 0;
    float LastMistakeAt = std::numeric_limits<float>::lowest();
    float LockedUntil = 0; // 0 while it is not locked
    float ClosedUntil = 0;
};

// For 7 × 8 this gives 48 or 64, 49 or 63, or anything from 50 to 62. That can be 56 itself, which
// the caller drops as a duplicate.
int NearMiss(int a, int b)
{
    const int kind = Random::Integer(0, 3);
    if (kind == 2)
        return a * b + Random::Integer(-6, 7);
    const int slip = Random::Chance(0.5f) ? -1 : 1;
    return kind == 0 ? b * (a + slip) : a * (b + slip);
}

// Keeps the sum in reading order even where the language runs from right to left.
void SetLeftToRight(Text& label, const std::string& text)
{
    label.SetRightToLeft(false);
    label.SetText(text);
}

} // namespace

void UIParentGatePage::ListFields(FieldList& fields)
{
    UIPage::ListFields(fields);
    fields.Add("_question", _question);
    fields.Add("_answers", _answers);
    fields.Add("_answerLabels", _answerLabels);
    fields.Add("_panel", _panel);
    fields.Add("_nextPage", _nextPage);
    fields.Add("_onPassed", _onPassed);
    fields.AddAction("OnClosePressed", *this, &UIParentGatePage::OnClosePressed);
}

void UIParentGatePage::Awake()
{
    for (int i = 0; i < CountOf(_answers); ++i)
        _answers[i]->Clicked.Subscribe(*this, [this, i] { OnAnswer(i); });
}

void UIParentGatePage::ShowThen(std::function<void()> onPassed)
{
    GetNode().SetAsLastSibling();
    // Comes before the action is stored, since OnBeforeShow clears _onPassedOnce.
    Show();
    _onPassedOnce = std::move(onPassed);
}

void UIParentGatePage::OnBeforeShow()
{
    _onPassedOnce = nullptr;
    _openNextOnHide = false;

    GateRecord& record = Static<GateRecord>();
    const float now = Time::RealNow();
    if (now - record.LastMistakeAt > ClosedPause)
        record.Mistakes = 0;
    // Closed at 100, the gate has ClosedUntil at 160, so opening it at 110 locks the answers until
    // 160. A value from a closure long over does no harm, as ApplyLock sets it back to 0 at once.
    record.LockedUntil = std::max(record.LockedUntil, record.ClosedUntil);
    ApplyLock();
    NewQuestion();
}

void UIParentGatePage::Update()
{
    if (Static<GateRecord>().LockedUntil > 0)
        ApplyLock();
}

void UIParentGatePage::OnHidden()
{
    // A shake stopped halfway would leave the panel off its place.
    _shake.Stop();
    SetPanelShift(0);
    // Only a pass without a ShowThen action sets the flag, so the close button opens nothing.
    if (std::exchange(_openNextOnHide, false) && _nextPage)
        _nextPage->Show();
}

void UIParentGatePage::ApplyLock()
{
    float& lockedUntil = Static<GateRecord>().LockedUntil;
    if (Time::RealNow() >= lockedUntil)
        lockedUntil = 0;
    for (const Ref<Button>& answer : _answers)
        answer->SetInteractable(lockedUntil == 0);
}

void UIParentGatePage::NewQuestion()
{
    if (_answers.size() > MaxAnswers || _answers.size() != _answerLabels.size())
        throw ContentError(fmt::format("The parent gate needs at most {} _answers, each with a label", MaxAnswers));

    const int a = Random::Integer(MinFactor, MaxFactor + 1);
    const int b = Random::Integer(MinFactor, MaxFactor + 1);
    std::vector<int> values{a * b};
    while (values.size() < _answers.size())
        if (const int value = NearMiss(a, b); value > 0 && !Contains(values, value))
            values.push_back(value);
    Random::Shuffle(values);
    _correctIndex = IndexOf(values, a * b);

    SetLeftToRight(*_question, fmt::format("{} × {} = ?", a, b));
    for (std::size_t i = 0; i < _answerLabels.size(); ++i)
        SetLeftToRight(*_answerLabels[i], std::to_string(values[i]));
}

void UIParentGatePage::OnAnswer(int index)
{
    if (_openNextOnHide || Static<GateRecord>().LockedUntil > 0)
        return;
    if (index == _correctIndex)
        Pass();
    else
        Fail();
}

void UIParentGatePage::Pass()
{
    Static<GateRecord>().Mistakes = 0;
    // Taken out first, so that it runs once at most. The flag below must be set before Hide,
    // because OnHidden reads it. With such an action, neither the next page nor the _onPassed
    // actions follow.
    const std::function<void()> once = std::exchange(_onPassedOnce, nullptr);
    _openNextOnHide = !once;
    Hide();
    if (once)
        return once();
    for (const BoundAction& action : _onPassed)
        action();
}

void UIParentGatePage::Fail()
{
    GateRecord& record = Static<GateRecord>();
    record.LastMistakeAt = Time::RealNow();
    // The first mistake locks the answers for 3 seconds and brings a new question; the second
    // hides the page and closes the gate for 60.
    if (++record.Mistakes >= MaxMistakes) {
        record.ClosedUntil = record.LastMistakeAt + ClosedPause;
        Hide();
        return;
    }
    record.LockedUntil = record.LastMistakeAt + WrongPause;
    ApplyLock();
    NewQuestion();
    _shake.Stop();
    _shake = StartRoutine(ShakeRoutine());
}

Routine UIParentGatePage::ShakeRoutine()
{
    for (float time = 0; time < ShakeDuration; time += Time::RealDelta()) {
        // The swing shrinks evenly from 18 units to none, and is at most 9 halfway through.
        SetPanelShift((1 - time / ShakeDuration) * std::sin(60 * time) * 18);
        co_await NextFrame();
    }
    SetPanelShift(0);
}

void UIParentGatePage::SetPanelShift(float x)
{
    _panel->SetPosition({x, _panel->Position().y});
}
