#pragma once

#include "celebrations/CelebrationGame.h"

// The base of the mini-games that are played with one finger. It turns the newest pointer into presses, moves and
// releases on the stage, and shows the hint when the child is new to the game or has been idle.
// A game builds its scene in OnStart, animates it in Tick and reacts to the hooks.
class MagicCelebration : public CelebrationGame, public IPressHandler, public IDragHandler {
public:
    void ListFields(FieldList& fields) override;

protected:
    virtual void OnStart() = 0;
    virtual void Tick(float dt) = 0;
    // Only a hit answers the hint and counts as activity, but OnPress hears of every press.
    virtual bool IsHit(Vec2 /*at*/) { return true; }
    virtual void OnPress(Vec2 /*at*/) {}
    virtual void OnMove(Vec2 /*at*/) {}
    virtual void OnRelease(Vec2 /*at*/) {}

    bool Touched() const { return _touched; }
    bool Pressing() const { return _pointerId != NoPointer; }
    float IdleTime() const { return _idleTime; }
    CelebrationSparkles& Sparkles() const { return *_whiteSparkles; }
    CelebrationSparkles& MakeSparkles(Color color) { return MakeSparkles(_sparkleSprite, color); }
    using CelebrationGame::MakeSparkles;

    // What the hand points at when it is due; null for no hint.
    void SetHint(Ref<Node> target, bool drag);
    // Counts the current press as a hit after all.
    void MarkHit();
    // Reveals the reward, if there is one and the child has touched the game.
    void LaunchSpecial(Vec2 at);
    Routine FinishRoutine(float pause, float finishDelay);

private:
    void OnInit() final;
    void Update() final;
    void OnPointerDown(const PointerEvent& event) final;
    void OnDrag(const PointerEvent& event) final;
    void OnPointerUp(const PointerEvent& event) final;
    void OnApplicationPause(bool paused) final;
    void OnApplicationFocus(bool focused) final;

    bool Track(const PointerEvent& event);
    void DropPointer();
    void ShowHintWhenDue();

    Ref<Sprite> _sparkleSprite;
    float _idleToHint = 4;
    Ref<Template> _popEffectTemplate;

    CelebrationSparkles* _whiteSparkles = nullptr;
    Ref<Node> _hintTarget;
    bool _hintDrag = false;
    bool _hintVisible = false;
    bool _needsHint = false;
    bool _touched = false;
    float _idleTime = 0;
    int _pointerId = NoPointer;
    Vec2 _pointerAt;
    bool _pressHit = false;
};
