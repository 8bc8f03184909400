/*
 * Declares the drawbridge game, whose places are stored as fractions and turned into stage
 * positions by OnBackground on each use. OnInit has to set _background before any of these helpers
 * gives a useful result. The tunable fields come first, and the running state shared by Update and
 * the routines follows.
 */
#pragma once

#include "celebrations/Choosing.h"
#include "celebrations/VehicleCelebration.h"

// Ships wait in front of a drawbridge until the child has pushed its two leaves up, then sail away beneath them.
// The last ship leaves the reward where it fades from sight.
class UIBridgeCelebration final : public VehicleCelebration, public IDragHandler {
public:
    void ListFields(FieldList& fields) override;

private:
    void OnInit() override;
    void Update() override;
    void OnPointerDown(const PointerEvent&) override { NoteTouch(); }
    void OnDrag(const PointerEvent& event) override;

    void BuildLeaves();
    // The pivot is the hinge's point in the whole picture, and share is the part shown, counted
    // from side.
    Node& MakeLeaf(std::string name, Vec2 size, Vec2 hinge, Vec2 pivot, FillOrigin side, float share);
    void BuildTower(std::string name, Ref<Sprite> sprite, float height, Vec2 deckPoint, Vec2 hinge);
    void TurnLeaves();

    Routine PlayRoutine();
    Routine Arrive();
    Routine WaitForTheBridge();
    Routine OpenAndHonk();
    Routine SailAway();
    void Recede(float progress);
    // Takes the point where the ship meets the water, not its centre, and stores it in _shipWater.
    void PlaceShip(Vec2 water);

    Vec2 OnBackground(Vec2 fraction) const { return _background.PointAt(fraction); }
    Vec2 LeftDeck() const { return OnBackground(_leftDeck); }
    Vec2 RightDeck() const { return OnBackground(_rightDeck); }
    Vec2 GapDeck() const { return (LeftDeck() + RightDeck()) / 2.f; }
    Node& Ship() const { return _ship->GetNode(); }
    Vec2 OnShip(Vec2 offset) const;

    // Places and heights are fractions of the background, and points in a picture are fractions of that picture.
    Vec2 _leftDeck{0.28f, 0.62f};
    Vec2 _rightDeck{0.87f, 0.42f};
    Ref<Sprite> _leafSprite;
    Vec2 _leafStart{0.1f, 0.674f};
    Vec2 _leafEnd{0.893f, 0.435f};
    // Flattens the deck's picture before it is fitted between the hinges.
    float _leafSquash = 0.33f;
    float _leafCut = 0.5f;
    float _openAngle = 65;
    // Once pushed this far, in degrees, the leaves go on to _openAngle by themselves.
    float _passAngle = 55;
    // Degrees for each unit of upward drag.
    float _dragGain = 0.28f;
    float _autoSpeed = 45;
    float _closeSpeed = 70;
    Sprites _shipSprites;
    float _shipSize = 0.26f;
    // A negative x starts the ship left of the background.
    Vec2 _shipFrom{-0.25f, 0.08f};
    Vec2 _shipWait{0.24f, 0.12f};
    Vec2 _shipAway{0.72f, 0.62f};
    float _shipShrink = 0.5f;
    float _shipTurnAngle = 6;
    float _shipTurnWidth = 0.85f;
    Vec2 _shipStern{-0.26f, -0.42f};
    Vec2 _shipFunnel{-0.16f, 0.16f};
    float _shipSpeed = 420;
    int _shipCount = 3;
    float _shipWaterline = 0.3f;
    Ref<Sprite> _leftTowerSprite;
    Ref<Sprite> _rightTowerSprite;
    float _leftTowerHeight = 0.42f;
    float _rightTowerHeight = 0.62f;
    Vec2 _leftTowerDeck{0.5f, 0.3f};
    Vec2 _rightTowerDeck{0.5f, 0.52f};
    Ref<Sprite> _waveSprite;
    Ref<Template> _honkEffectTemplate;
    float _hintDuration = 5;

    Rectangle _background;
    Ref<Node> _leftLeaf;
    Ref<Node> _rightLeaf;
    // The leaves' rotation when the bridge is closed; _angle is added on the left and subtracted
    // on the right.
    float _leafBase = 0;
    float _angle = 0;
    bool _opened = false;

    Ref<Image> _ship;
    FreshPick _shipPick;
    // The ship's full side in stage units, before _shipScale.
    float _shipPixels = 0;
    Vec2 _shipWater;
    float _shipScale = 1;
    // From 0 when facing the bridge to 1 when turned away and faded out.
    float _shipTurning = 0;
    bool _shipWaiting = false;
    CelebrationSparkles* _foam = nullptr;
    float _foamTimer = 0;
};
