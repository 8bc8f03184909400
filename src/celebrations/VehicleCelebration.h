#pragma once

#include "celebrations/CelebrationGame.h"

// What the vehicle games have in common: a scene as their stage, presses anywhere on it, white sparkles, a hint for a
// child who has been idle, and a reward that the last vehicle brings. Each game follows the fingers in its own way.
class VehicleCelebration : public CelebrationGame, public IPressHandler {
public:
    void ListFields(FieldList& fields) override;

protected:
    static constexpr float FinishDelay = 1.2f;

    Ref<Sprite> StageBackground() const final { return _backgroundSprite; }
    // Fits the stage, covers it with the background, and tells where that lies.
    Rectangle SetUpStage(std::string backdropName);
    CelebrationSparkles& Sparkles() const { return *_whiteSparkles; }
    void RequirePositive(float value, std::string_view field) const { Require(value > 0, field, "a positive number"); }

    // The child has done something that counts.
    void NoteTouch();
    bool Touched() const { return _touched; }
    // Only for a child who has played, unless the reveal is forced.
    void LaunchSpecial(Vec2 at);

    bool IsHinting() const { return _hinting; }
    bool IsHintDue(bool firstTime) const { return !_hinting && (firstTime || _idleTime >= _idleToHint); }
    void ShowHint(Node& target, bool drag = false);
    // Hides a hint that is showing, and remembers that the child has understood it.
    void AnswerHint();
    // Leads the hand along `path`, a point for each moment, until a touch, the end of `duration` or of `isNeeded`.
    Routine ShowTheWay(float duration, std::function<Vec2(float)> path, std::function<bool()> isNeeded);

    float _idleToHint = 4;
    float _idleTime = 0;

private:
    Ref<Sprite> _backgroundSprite;
    Ref<Sprite> _sparkleSprite;
    Ref<Template> _popEffectTemplate;

    CelebrationSparkles* _whiteSparkles = nullptr;
    bool _touched = false;
    bool _touchedInHint = false;
    bool _hinting = false;
};
