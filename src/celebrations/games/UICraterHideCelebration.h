#pragma once

#include "celebrations/Choosing.h"
#include "celebrations/MagicCelebration.h"

// Hide-and-seek on an asteroid: one alien at a time peeks out of a crater, and jumps for joy when it is tapped.
// After enough finds they all come out and dance, and the reward rises above them.
class UICraterHideCelebration final : public MagicCelebration {
public:
    void ListFields(FieldList& fields) override;
    int SecretSlotsNeeded(std::string_view field) const override;

private:
    enum class State { Empty, Peeking, Out, Hiding, Dancing };

    struct Crater {
        Vec2 At;
        Ref<Node> Window; // clips the alien, which waits below its lower edge
        Ref<Node> Hint;
        Ref<UIPooledImage> Alien;
        UICraterHideCelebration::State State = State::Empty;
        float Time = 0;   // seconds in the state
        float Offset = 0; // the height of the alien's centre above At
        float Phase = 0;

        void Enter(UICraterHideCelebration::State state);
    };

    Ref<Sprite> StageBackground() const override { return _backgroundSprite; }
    void OnStart() override;
    bool IsHit(Vec2 at) override { return PeekingCraterAt(at) != nullptr; }
    void OnPress(Vec2 at) override;
    void Tick(float dt) override;

    void DigCrater(Vec2 spot);
    void Fill(Crater& crater);
    void PeekSomewhere();
    void Peek(Crater& crater);
    void JumpOut(Crater& crater);
    void Duck(Crater& crater);
    void Dance(Crater& crater);
    void Pose(Crater& crater, float offset, float degrees, float stretch = 0);
    void JoinParty(Crater& crater);
    Routine PartyRoutine();

    Crater* PeekingCraterAt(Vec2 at);
    float CraterHeight() const { return _craterSprite->SizeInSquare(_craterSize).y; }
    float HiddenOffset() const { return -(CraterHeight() + _alienSize) / 2; }
    float PeekOffset() const { return -_alienSize * (0.45f - _peekShare); }
    float OutOffset() const { return 0.45f * _alienSize - 0.15f * CraterHeight(); }
    Vec2 Above(const Crater& crater, float alienSizes) const { return crater.At + Vec2(0, _alienSize * alienSizes); }

    Ref<Sprite> _backgroundSprite;
    Ref<Sprite> _craterSprite;
    Ref<Sprite> _rimSprite;
    float _craterSize = 400;
    Vec2 _rimSize; // zero fits the rim into the crater's square
    Vec2 _rimOffset;
    float _maskDepth = 0.32f; // how far below its centre a crater's window ends, in crater heights
    std::vector<Vec2> _spots{{0.16f, 0.22f}, {0.37f, 0.33f}, {0.56f, 0.20f}, {0.76f, 0.32f}, {0.88f, 0.18f}};
    Sprites _alienSprites;
    float _alienSize = 320;
    float _peekShare = 0.24f;
    float _peekTime = 3.5f;
    float _outTime = 1;
    int _findCount = 6;
    Ref<Template> _foundEffectTemplate;
    Color _heartColor = Color::FromBytes(255, 138, 181);

    std::vector<Crater> _craters; // from far to near
    CelebrationSparkles* _hearts = nullptr;
    FreshPick _craterPick;
    FreshPick _spritePick;
    int _found = 0;
    bool _done = false;
};
