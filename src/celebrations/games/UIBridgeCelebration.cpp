/*
 * Plays a drawbridge game in which PlayRoutine takes one reused ship image through arriving,
 * waiting, honking and sailing away, once for each ship. The routine and Update share two flags:
 * while _shipWaiting is set the angle belongs to the child's drags, while _opened is set Update
 * raises the leaves, and with neither it lowers them. The ship's place is kept as a point on the
 * water, _shipWater, from which PlaceShip derives the image's position, size and tilt.
 */
#include "celebrations/games/UIBridgeCelebration.h"

#include "celebrations/Driving.h"
#include "celebrations/Motion.h"
#include "core/sound/SoundService.h"
#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

void UIBridgeCelebration::ListFields(FieldList& fields)
{
    VehicleCelebration::ListFields(fields);
    fields.Add("_leftDeck", _leftDeck);
    fields.Add("_rightDeck", _rightDeck);
    fields.Add("_leafSprite", _leafSprite);
    fields.Add("_leafStart", _leafStart);
    fields.Add("_leafEnd", _leafEnd);
    fields.Add("_leafSquash", _leafSquash);
    fields.Add("_leafCut", _leafCut);
    fields.Add("_openAngle", _openAngle);
    fields.Add("_passAngle", _passAngle);
    fields.Add("_dragGain", _dragGain);
    fields.Add("_autoSpeed", _autoSpeed);
    fields.Add("_closeSpeed", _closeSpeed);
    fields.Add("_shipSprites", _shipSprites);
    fields.Add("_shipSize", _shipSize);
    fields.Add("_shipFrom", _shipFrom);
    fields.Add("_shipWait", _shipWait);
    fields.Add("_shipAway", _shipAway);
    fields.Add("_shipShrink", _shipShrink);
    fields.Add("_shipTurnAngle", _shipTurnAngle);
    fields.Add("_shipTurnWidth", _shipTurnWidth);
    fields.Add("_shipStern", _shipStern);
    fields.Add("_shipFunnel", _shipFunnel);
    fields.Add("_shipSpeed", _shipSpeed);
    fields.Add("_shipCount", _shipCount);
    fields.Add("_shipWaterline", _shipWaterline);
    fields.Add("_leftTowerSprite", _leftTowerSprite);
    fields.Add("_rightTowerSprite", _rightTowerSprite);
    fields.Add("_leftTowerHeight", _leftTowerHeight);
    fields.Add("_rightTowerHeight", _rightTowerHeight);
    fields.Add("_leftTowerDeck", _leftTowerDeck);
    fields.Add("_rightTowerDeck", _rightTowerDeck);
    fields.Add("_waveSprite", _waveSprite);
    fields.Add("_honkEffectTemplate", _honkEffectTemplate);
    fields.Add("_hintDuration", _hintDuration);
}

void UIBridgeCelebration::OnInit()
{
    Require(_shipSprites, "_shipSprites");
    Require(_leafSprite, "_leafSprite");
    Require(_leftTowerSprite, "_leftTowerSprite");
    Require(_rightTowerSprite, "_rightTowerSprite");
    RequireEffect(_honkEffectTemplate, "_honkEffectTemplate");
    // OnDrag stops at _openAngle, so a larger _passAngle would keep WaitForTheBridge waiting for
    // ever.
    Require(_passAngle <= _openAngle, "_passAngle", "an angle that the leaves can reach");
    RequirePositive(_dragGain, "_dragGain");
    // PlayRoutine ends only once the leaves are down, and the sailing loops only once the ship
    // arrives, so neither speed may be zero.
    RequirePositive(_closeSpeed, "_closeSpeed");
    RequirePositive(_shipSpeed, "_shipSpeed");

    // The decks, the towers and the ship are all measured on this rectangle, so it has to be set
    // first.
    _background = SetUpStage("Background");
    _foam = &MakeSparkles(_waveSprite, Color::White.WithAlpha(0.8f));
    BuildLeaves();
    BuildTower("LeftTower", _leftTowerSprite, _leftTowerHeight, _leftTowerDeck, LeftDeck());
    BuildTower("RightTower", _rightTowerSprite, _rightTowerHeight, _rightTowerDeck, RightDeck());
    _shipPixels = _background.height * _shipSize;
    _ship = MakeImage("Ship", _shipSprites[0], Color::White, Vec2(_shipPixels), OnBackground(_shipFrom));
    StartRoutine(PlayRoutine());
}

// Each leaf shows its own share of one picture of the whole deck, scaled and turned to reach from hinge to hinge.
void UIBridgeCelebration::BuildLeaves()
{
    const Vec2 picture = _leafSprite->Size() * Vec2(1, _leafSquash);
    // The way from hinge to hinge as drawn in the picture, after the squash.
    const Vec2 drawnSpan = picture * (_leafEnd - _leafStart);
    RequirePositive(drawnSpan.x, "_leafEnd");
    const Vec2 span = RightDeck() - LeftDeck();
    const Vec2 size = picture * (Length(span) / Length(drawnSpan));
    // Makes up for the slope already in the picture: if the drawn deck falls by 5.7 degrees and
    // the hinges by 9.6, the leaves start out turned by -3.9.
    _leafBase = Degrees(AngleOf(span) - AngleOf(drawnSpan));
    _leftLeaf = MakeLeaf("LeftLeaf", size, LeftDeck(), _leafStart, FillOrigin::Left, _leafCut);
    // Both leaves are the whole picture with a part hidden, so the shares must add up to 1. A cut
    // of 0.4 shows 40% from the left and 60% from the right, with no gap between them.
    _rightLeaf = MakeLeaf("RightLeaf", size, RightDeck(), _leafEnd, FillOrigin::Right, 1 - _leafCut);
    TurnLeaves();
}

Node& UIBridgeCelebration::MakeLeaf(std::string name, Vec2 size, Vec2 hinge, Vec2 pivot, FillOrigin side, float share)
{
    Image& leaf = MakeImage(std::move(name), _leafSprite, Color::White, size, hinge);
    // The squash changes the picture's proportions on purpose.
    leaf.SetPreserveAspect(false);
    leaf.SetFill(FillMethod::Horizontal, side);
    leaf.SetFillAmount(share);
    // Puts the pivot on the hinge, so that the leaf swings about it and not about its centre.
    leaf.GetNode().SetPivot(pivot);
    return leaf.GetNode();
}

void UIBridgeCelebration::BuildTower(std::string name, Ref<Sprite> sprite, float height, Vec2 deckPoint, Vec2 hinge)
{
    const Vec2 size = sprite->SizeForHeight(_background.height * height);
    // Shifts the centre so that deckPoint lands on the hinge: with a deckPoint of {0.5, 0.3}, the
    // centre lies 0.2 tower heights above it.
    MakeImage(std::move(name), sprite, Color::White, size, hinge + (0.5f - deckPoint) * size);
}

void UIBridgeCelebration::TurnLeaves()
{
    // Opposite signs lift the two free ends together.
    _leftLeaf->SetRotation(_leafBase + _angle);
    _rightLeaf->SetRotation(_leafBase - _angle);
}

void UIBridgeCelebration::OnDrag(const PointerEvent& event)
{
    NoteTouch();
    // Turns the drag into the node's own units, so that a push counts the same at any scale.
    const float rise = event.Delta.y / GetNode().WorldScale().y;
    // Downward moves are ignored and the angle holds between pushes, so short pushes add up. With
    // a gain of 0.28, 55 degrees take about 196 units of upward drag.
    if (_shipWaiting && rise > 0)
        _angle = std::min(_openAngle, _angle + rise * _dragGain);
}

void UIBridgeCelebration::Update()
{
    const float dt = Time::Delta();
    _idleTime += dt;
    if (_opened)
        _angle = MoveTowards(_angle, _openAngle, _autoSpeed * dt);
    else if (!_shipWaiting)
        _angle = MoveTowards(_angle, 0, _closeSpeed * dt);
    TurnLeaves();
    // Arrive no longer places the ship by now, so this keeps it rocking.
    if (_shipWaiting)
        PlaceShip(_shipWater);
    UpdateSparkles(dt);
}

Routine UIBridgeCelebration::PlayRoutine()
{
    for (int ship = 0; ship < _shipCount; ++ship) {
        co_await Arrive();
        co_await WaitForTheBridge();
        co_await OpenAndHonk();
        co_await SailAway();
    }
    LaunchSpecial(Ship().Position());
    // SailAway has cleared _opened, so Update brings the angle down to exactly 0.
    while (_angle > 0)
        co_await NextFrame();
    co_await FinishAfterReveal(FinishDelay);
}

Routine UIBridgeCelebration::Arrive()
{
    // The image still has the last ship's small size, turn and transparency.
    Recede(0);
    _ship->SetSprite(_shipPick.From(_shipSprites));
    // The last ship may have been moved behind the left leaf.
    BringToFront(Ship());
    PlaceShip(OnBackground(_shipFrom));

    const Vec2 stop = OnBackground(_shipWait);
    while (Distance(_shipWater, stop) > 0.5f) {
        const float speed = 1.6f * _shipSpeed * BrakingShare(Distance(_shipWater, stop), 400);
        PlaceShip(MoveTowards(_shipWater, stop, speed * Time::Delta()));
        co_await NextFrame();
    }
}

Routine UIBridgeCelebration::WaitForTheBridge()
{
    const auto isTooLow = [this] { return _angle < _passAngle; };
    // The hint's finger climbs 260 units from the middle of the gap in 1.4 seconds, then starts
    // again.
    const auto pushUp = [this](float time) { return GapDeck() + Vec2(0, 260 * SmoothStep(Repeat(time / 1.4f, 1))); };

    _shipWaiting = true;
    while (isTooLow()) {
        if (IsHintDue(!Touched() && NeedsTapHint()))
            StartRoutine(ShowTheWay(_hintDuration, pushUp, isTooLow));
        co_await NextFrame();
    }
    // Ends the drags' hold on the angle, which OpenAndHonk then hands to Update.
    _shipWaiting = false;
}

Routine UIBridgeCelebration::OpenAndHonk()
{
    _opened = true;
    Sparkles().Spawn(GapDeck() + Vec2(0, 120), 10, 160, 140, 260, 80);
    SoundService::Play(SoundService::Sound::Place);
    co_await WaitSeconds(0.25f);
    PlayEffect(_honkEffectTemplate, OnShip(_shipFunnel), 0.6f * _shipPixels);
}

Routine UIBridgeCelebration::SailAway()
{
    const Vec2 away = OnBackground(_shipAway);
    // At least 1, so that the progress below never divides by zero.
    const float length = std::max(1.f, Distance(_shipWater, away));
    for (float speed = 0; Distance(_shipWater, away) > 0.5f;) {
        const float dt = Time::Delta();
        // Reaches full speed after half a second.
        speed = std::min(_shipSpeed, speed + 2 * _shipSpeed * dt);
        const Vec2 water = MoveTowards(_shipWater, away, speed * dt);
        // Comes before PlaceShip, which uses the scale and the turn set here.
        Recede(1 - Distance(water, away) / length);
        PlaceShip(water);

        if (water.x > RightDeck().x)
            _opened = false;
        // Past the middle of the gap the ship slips behind the left leaf. Comparing the indices
        // keeps this from being repeated each frame.
        if (water.x > GapDeck().x && Ship().SiblingIndex() > _leftLeaf->SiblingIndex())
            Ship().SetSiblingIndex(_leftLeaf->SiblingIndex());
        if (const float s = _shipScale; Every(0.12f, _foamTimer, dt))
            _foam->Spawn(OnShip(_shipStern), 1, 40 * s, 30 * s, 90 * s, 20 * s, Ship().SiblingIndex());
        co_await NextFrame();
    }
    // Lowers the bridge also for a ship that stops short of the right hinge, as the default places
    // do with 0.72 against 0.87.
    _opened = false;
}

// Going into the distance, the ship shrinks, turns away and fades.
void UIBridgeCelebration::Recede(float progress)
{
    // The size falls evenly, while the turn and the fading ease in and out. Halfway, with
    // _shipShrink at 0.5, the scale is 0.75 and the alpha 0.5.
    _shipScale = Lerp(1, _shipShrink, progress);
    _shipTurning = SmoothStep(progress);
    _ship->SetAlpha(1 - _shipTurning);
}

void UIBridgeCelebration::PlaceShip(Vec2 water)
{
    const float rocking = 2 * std::sin(3 * Time::Now());
    const float side = _shipPixels * _shipScale;
    _shipWater = water;
    Ship().SetSize(Vec2(side));
    Ship().SetScale({Lerp(1, _shipTurnWidth, _shipTurning), 1});
    Ship().SetRotation(rocking + _shipTurnAngle * _shipTurning);
    // The water point stays fixed while the centre swings about it. A ship 260 units wide has its
    // centre 78 above the water; shrunk to 130, it has it 39 above.
    Ship().SetPosition(water + Rotated({0, _shipWaterline * side}, rocking));
}

Vec2 UIBridgeCelebration::OnShip(Vec2 offset) const
{
    // The offset is a fraction of the ship's side and turns with it: at a side of 260 and no tilt,
    // {-0.16, 0.16} is 41.6 units left of the centre and as far above it.
    return Ship().Position() + Rotated(offset, Ship().Rotation()) * Ship().Size().x;
}
