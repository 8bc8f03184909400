#pragma once

#include "celebrations/MagicCelebration.h"

// Tapping or rubbing the lamp makes it glow and smoke, until the genie grows out of it and hands over the reward.
class UIGenieLampCelebration final : public MagicCelebration {
public:
    void ListFields(FieldList& fields) override;

private:
    Ref<Sprite> StageBackground() const override { return _backgroundSprite; }
    void OnStart() override;
    void Tick(float dt) override;
    bool IsHit(Vec2 at) override { return OnLamp(at); }
    void OnPress(Vec2 at) override;
    void OnMove(Vec2 at) override;

    Vec2 LampSize() const { return _lampSprite->SizeForWidth(_lampSize); }
    Vec2 LampFoot() const { return OnStage({_lampX, _groundY}); }
    Vec2 LampCenter() const { return LampFoot() + Vec2(0, LampSize().y / 2); }
    Vec2 Spout() const { return LampCenter() + _spout * LampSize(); }
    Vec2 StarPoint() const { return _genie->Position() + (_genieStar - _genieLamp) * _genie->Size(); }
    bool OnLamp(Vec2 at) const;
    void Rub();
    void SpawnPuff(Vec2 at, float size);
    Routine GenieRoutine();
    void BurstIntoSmoke();
    Routine FadeLamp();
    void WobbleAndGlow(float dt);
    void GrowGenie(float dt);
    void DriftSmoke(float dt);

    Ref<Sprite> _backgroundSprite;
    Ref<Sprite> _lampSprite;
    float _lampSize = 420; // its width
    float _groundY = 0.2f;
    float _lampX = 0.5f;
    Vec2 _spout{-0.43f, 0.25f}; // in fractions of the lamp from its centre
    int _rubCount = 5;
    float _rubDistance = 260;
    Ref<Sprite> _glowSprite;
    Color _glowColor{1, 0.85f, 0.35f, 1};
    Ref<Sprite> _smokeSprite;
    Color _smokeColor{0.55f, 0.75f, 1, 0.85f};
    float _smokeSize = 120;
    Ref<Sprite> _genieSprite;
    float _genieSize = 640;        // his height
    Vec2 _genieLamp{0.72f, 0.07f}; // the point of his picture that sits on the lamp
    Vec2 _genieStar{0.86f, 0.74f}; // and the one that the reward comes from
    Ref<Template> _magicEffectTemplate;

    std::vector<Fleeting> _puffs;
    Ref<Image> _lamp;
    Ref<Image> _glow;
    Ref<Node> _genie;
    Vec2 _finger;
    int _rubs = 0;
    float _rubbed = 0; // the finger's path since the last rub
    float _wobble = 0;
    float _genieGrow = 0;
    bool _released = false;
};
