/*
 * Runs a game in which a dragged catcher collects launched pieces and then one reward piece.
 * OnInit builds the catcher and the launch slots, and LaunchRoutine spawns pieces into those
 * slots, after a first-time hint if one is needed. Drags, hints, the idle return and the
 * unattended collection of the reward all steer through SetTarget; Update then moves the catcher
 * towards that target and tests the pieces against its catch zone. The idle clocks and _hinting
 * are shared between input, hints and Update to settle what may steer and when a touch counts as a
 * catch.
 */
#include "celebrations/games/UICatchCelebration.h"

#include "celebrations/Motion.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"
#include "ui/widgets/UITapHint.h"

namespace {

// Extra length that carries the rope's upper end past ScreenTop().
constexpr float RopeOvershoot = 20;

} // namespace

void ReadField(const FieldValue& value, CatcherMove& move)
{
    // The names must stay in the order of the enum's values, because the result is cast straight
    // to CatcherMove.
    move = static_cast<CatcherMove>(ReadChoice(value, {"Bottom", "Free"}));
}

void UICatchCelebration::ListFields(FieldList& fields)
{
    BalloonCelebration::ListFields(fields);
    fields.Add("_backgroundSprite", _backgroundSprite);
    fields.Add("_pieceTemplate", _pieceTemplate);
    fields.Add("_pieceSprites", _pieceSprites);
    fields.Add("_tintPieces", _tintPieces);
    fields.Add("_catcherSprite", _catcherSprite);
    fields.Add("_catcherSize", _catcherSize);
    fields.Add("_move", _move);
    fields.Add("_catcherY", _catcherY);
    fields.Add("_followSpeed", _followSpeed);
    fields.Add("_catchCenter", _catchCenter);
    fields.Add("_catchHalf", _catchHalf);
    fields.Add("_grabPoint", _grabPoint);
    fields.Add("_ropeSprite", _ropeSprite);
    fields.Add("_ropeFrom", _ropeFrom);
    fields.Add("_piecesOverCatcher", _piecesOverCatcher);
    fields.Add("_maxPieces", _maxPieces);
    fields.Add("_spawnInterval", _spawnInterval);
    fields.Add("_speedMultiplier", _speedMultiplier);
    fields.Add("_speedJitter", _speedJitter);
    fields.Add("_returnUp", _returnUp);
    fields.Add("_restY", _restY);
    fields.Add("_hopAlongBottom", _hopAlongBottom);
    fields.Add("_hopGround", _hopGround);
    fields.Add("_hopInterval", _hopInterval);
    fields.Add("_circleAtEdge", _circleAtEdge);
    fields.Add("_circleEdge", _circleEdge);
    fields.Add("_circleCenter", _circleCenter);
    fields.Add("_circleRadii", _circleRadii);
    fields.Add("_circleStretch", _circleStretch);
    fields.Add("_circleSpeed", _circleSpeed);
    fields.Add("_specialSpeed", _specialSpeed);
    fields.Add("_hintDuration", _hintDuration);
    fields.Add("_idleToCollect", _idleToCollect);
}

// Each catcher is new to the child, so each has a first-time hint of its own.
std::string UICatchCelebration::HintKey() const
{
    return "Catcher:" + _catcherSprite->Name();
}

void UICatchCelebration::OnInit()
{
    UsePieces(_pieceTemplate, "_pieceTemplate", _pieceSprites, _tintPieces);
    Require(_catcherSprite, "_catcherSprite");
    Require(_maxPieces >= 0, "_maxPieces", "a count");
    Require(_circleStretch > 0, "_circleStretch", "a number above 0");
    _circleDirection = Random::Sign();
    FillParent();
    if (_backgroundSprite)
        MakeBackdrop("Background");
    AddTouchSurface();
    BuildCatcher();

    const bool falls = PieceModel().FallsDown();
    // The extra slot is for the reward piece, and it keeps the count at 1 even when _maxPieces is
    // 0.
    const int count = _maxPieces + 1;
    _slots =
        falls && _move == CatcherMove::Bottom ? CatcherRow(count) : MakeHoverSlots(count, falls, AcrossSeen(HoverArea));
    SpreadByX(_slots, 0);
    StartRoutine(LaunchRoutine());
}

void UICatchCelebration::BuildCatcher()
{
    _catcherTarget = OnStage(AcrossSeen(Vec2(0.5f, _returnUp ? _restY : _catcherY)));
    _catcher = MakeImage("Catcher", _catcherSprite, Color::White, _catcherSize, _catcherTarget).GetNode();
    if (!_ropeSprite)
        return;
    Image& rope = MakeImage("Rope", _ropeSprite, Color::White, {}, {});
    rope.SetType(ImageType::Tiled);
    rope.SetPreserveAspect(false);
    _rope = rope.GetNode();
    // The rope's position is its lower end, so HangRope can tie that end to the catcher and let
    // the length grow upwards.
    _rope->SetPivot({0.5f, 0});
    HangRope();
}

std::vector<Vec2> UICatchCelebration::CatcherRow(int count) const
{
    // Slots are fractions of the parent's size. If the seen span is 0 to 1 and a catcher 380 wide
    // has a parent 1900 wide, the margin is 0.3 * 380 / 1900 = 0.06 and the row runs from 0.06 to
    // 0.94. A single slot goes in the middle.
    const float margin = 0.3f * _catcherSize.x / Size().x;
    const Vec2 across = SeenSpan() / Size().x;
    const Vec2 columns = count == 1 ? Vec2((across.x + across.y) / 2) : Vec2(across.x + margin, across.y - margin);
    std::vector<Vec2> row;
    for (const float x : EvenSteps(columns, count))
        row.emplace_back(x, _catcherY + CatchOffset().y / Size().y);
    return row;
}

Routine UICatchCelebration::LaunchRoutine()
{
    // Awaiting the hint holds back the first piece until the child drags or the hint times out.
    if (NeedsTapHint())
        co_await HintRoutine(true);
    for (int i = 0; i < _maxPieces; ++i) {
        Register(Spawn(nullptr, Random::Range(1 - _speedJitter, 1 + _speedJitter)));
        co_await WaitSeconds(_spawnInterval);
    }
    EndLaunch();
}

void UICatchCelebration::ProvideRewardPiece()
{
    RegisterRewardPiece(Spawn(RewardSprite(), _specialSpeed));
}

CelebrationBalloon& UICatchCelebration::Spawn(Ref<Sprite> hidden, float speedScale)
{
    CelebrationBalloon& piece = SpawnPiece(hidden, _slots[_nextSlot++ % _slots.size()], _speedMultiplier * speedScale);
    // Pieces are popped by TryToCatch, so a tap must not do it.
    piece.SetTappable(false);
    if (_circleAtEdge) {
        // The exchange gives this piece the current direction and stores the opposite one, so
        // successive pieces circle opposite ways.
        const CelebrationBalloon::Ring ring = FitRing(_circleCenter, Random::Range(_circleRadii), _circleStretch,
                                                      std::exchange(_circleDirection, -_circleDirection));
        piece.CircleAtCeiling(Size().y * _circleEdge, ring, _circleSpeed * Random::Range(0.85f, 1.15f));
    }
    const float width = piece.GetNode().Size().x;
    const Vec2 range = SeenSpan(width);
    if (_move == CatcherMove::Bottom)
        piece.FallAgain(range);
    if (_hopAlongBottom)
        piece.HopAlongBottom(Size().y * _hopGround, range, _hopInterval);
    if (!_piecesOverCatcher)
        BringToFront(*_catcher);
    return piece;
}

// The first-time hint sways the catcher under the hand; later ones only point at it.
Routine UICatchCelebration::HintRoutine(bool swaysCatcher)
{
    // While this is set, Update neither sends the catcher back to its rest height, nor collects
    // the reward, nor starts another hint.
    _hinting = true;
    _touchedInHint = false;
    const Ref<Node> hand = ShowDragHint(*_catcher).GetNode();
    for (float time = 0; time < _hintDuration && !_touchedInHint; time += Time::Delta()) {
        // A piece launched meanwhile brings the catcher to the front, where it would cover the hand.
        BringToFront(*hand);
        // The vertical sway has twice the rate of the sideways one, which traces a figure of
        // eight. For a Bottom catcher SetTarget replaces the height, so it just slides from side
        // to side.
        if (swaysCatcher)
            SetTarget(
                OnStage(AcrossSeen(Vec2(0.5f + 0.22f * std::sin(1.7f * time), 0.45f + 0.14f * std::sin(3.4f * time)))));
        co_await NextFrame();
    }
    HideTapHint();
    _hinting = false;
    // Restarting the idle clock makes the next hint wait its full 2 * _idleToCollect, 8 seconds by
    // default.
    _idleTime = 0;
}

void UICatchCelebration::OnDrag(const PointerEvent& event)
{
    // A second finger is ignored while the first one holds the catcher.
    if (IsHolding() && event.PointerId != _pointerId)
        return;
    _pointerId = event.PointerId;
    if (!std::exchange(_touched, true))
        MarkHintShown();
    _touchedInHint = true;
    _idleTime = 0;
    _sinceDrag = 0;
    // By default the grab point lies 0.3 * 260 = 78 below the catcher's middle, so the middle aims
    // 78 above the finger.
    SetTarget(ToLocal(event) - _grabPoint * _catcherSize);
}

void UICatchCelebration::OnEndDrag(const PointerEvent& event)
{
    if (event.PointerId == _pointerId)
        _pointerId = NoPointer;
}

void UICatchCelebration::OnApplicationPause(bool paused)
{
    // If the end of a drag is missed during a pause, the old pointer would still count as holding
    // and OnDrag would turn other fingers away.
    if (paused)
        _pointerId = NoPointer;
}

void UICatchCelebration::OnApplicationFocus(bool focused)
{
    OnApplicationPause(!focused);
}

void UICatchCelebration::SetTarget(Vec2 point)
{
    const Vec2 half = _catcherSize / 2.f;
    const Vec2 across = SeenSpan(half.x);
    _catcherTarget = Rectangle::FromCorners({across.x, half.y}, {across.y, Size().y - half.y}).Nearest(point);
    // The fixed height is set after the clamp and may lie below it. In a parent 800 high, 0.13 *
    // 800 = 104 stands, though the clamp would have raised a catcher 260 high to 130.
    if (_move == CatcherMove::Bottom)
        _catcherTarget.y = Size().y * _catcherY;
}

void UICatchCelebration::Update()
{
    const float dt = Time::Delta();
    _idleTime += dt;
    _sinceDrag += dt;

    const bool collectsReward = IsRewardWaiting() && ForceReveal() && !_hinting && _idleTime >= _idleToCollect;
    // Subtracting the catch offset brings the catch zone, rather than the catcher's middle, onto
    // the reward.
    if (collectsReward)
        SetTarget(RewardPiece()->Position() - CatchOffset());
    else if (_returnUp && !IsHolding() && !_hinting)
        SetTarget({_catcherTarget.x, Size().y * _restY});
    if (!_hinting && _idleTime >= 2 * _idleToCollect && (!Pieces().empty() || IsRewardWaiting()))
        StartRoutine(HintRoutine(false));
    MoveCatcher(dt);

    // Catching goes on for _idleToCollect seconds after the last drag event, so a piece can still
    // land once the finger lifts. Before the first drag nothing is caught this way.
    const bool isCatching = IsHolding() || (_touched && _sinceDrag < _idleToCollect);
    // From the last to the first, because a caught piece leaves the list.
    for (std::size_t i = Pieces().size(); isCatching && i-- > 0;)
        TryToCatch(*Pieces()[i]);
    // collectsReward lets the reward be caught even if the child has never touched the catcher.
    if (RewardPiece() && Pieces().empty() && (isCatching || collectsReward))
        TryToCatch(*RewardPiece());
    if (PieceModel().Approaches())
        SortByDepth();
    // The rope comes last because it reads the catcher's position, scale and sibling index, which
    // the steps above may change.
    if (_rope)
        HangRope();
}

bool UICatchCelebration::IsRewardWaiting() const
{
    return RewardPiece() && !RewardPiece()->IsPopped() && RewardPiece()->IsHovering();
}

void UICatchCelebration::MoveCatcher(float dt)
{
    _catcher->SetPosition(Chase(_catcher->Position(), _catcherTarget, _followSpeed, dt));
    // The punch runs from 1 to 0 in a quarter of a second. Where Arch gives 1, the scale is 1.18
    // across and 1 - 0.6 * 0.18 = 0.892 upright.
    _punch = std::max(0.f, _punch - 4 * dt);
    const float bulge = 0.18f * Arch(_punch);
    _catcher->SetScale({1 + bulge, 1 - 0.6f * bulge});
}

void UICatchCelebration::HangRope()
{
    const Vec2 knot = _catcher->Position() + Vec2(0, _catcherSize.y * _ropeFrom * _catcher->Scale().y);
    _rope->SetPosition(knot);
    _rope->SetSize({_ropeSprite->Size().x, std::max(0.f, ScreenTop() - knot.y + RopeOvershoot)});
    const int catcherIndex = _catcher->SiblingIndex();
    // The rope goes directly behind the catcher. From index 2 with the catcher at 5, taking the
    // rope out shifts the catcher to 4, so the rope must go in at 4; from index 7 it goes in at 5
    // and pushes the catcher to 6.
    _rope->SetSiblingIndex(_rope->SiblingIndex() < catcherIndex ? catcherIndex - 1 : catcherIndex);
}

void UICatchCelebration::TryToCatch(CelebrationBalloon& piece)
{
    const Vec2 offset = piece.Position() - (_catcher->Position() + CatchOffset());
    // These are half extents: by default a piece is caught within 171 sideways and 71.5 up or down
    // of the zone's middle.
    const Vec2 reach = _catcherSize * _catchHalf;
    if (piece.IsPopped() || !piece.IsNear() || std::abs(offset.x) > reach.x || std::abs(offset.y) > reach.y)
        return;
    _punch = 1;
    piece.Pop();
}

// Nearer pieces are drawn over farther ones.
void UICatchCelebration::SortByDepth()
{
    _depthOrder.clear();
    for (const Ref<CelebrationBalloon>& piece : Pieces())
        _depthOrder.push_back(piece.Get());
    if (RewardPiece())
        _depthOrder.push_back(RewardPiece().Get());
    // Those that have all arrived keep the order they have.
    const auto depth = [](const CelebrationBalloon* piece) {
        return std::pair(piece->Nearness(), piece->GetNode().SiblingIndex());
    };
    // std::sort does not keep equal elements in order, so the sibling index in the key is what
    // stops pieces of equal nearness from swapping.
    std::sort(_depthOrder.begin(), _depthOrder.end(), [&](auto* a, auto* b) { return depth(a) < depth(b); });

    const Node* below = _piecesOverCatcher ? _catcher.Get() : nullptr;
    // Going from farthest to nearest, this moves a node only if it lies under the one before it.
    // With below at 5 and the node at 2, removing the node shifts below to 4, and inserting at 5
    // puts the node just above it.
    const auto keepAbove = [&below](Node& node) {
        if (below && node.SiblingIndex() < below->SiblingIndex())
            node.SetSiblingIndex(below->SiblingIndex());
        below = &node;
    };
    for (CelebrationBalloon* piece : _depthOrder)
        keepAbove(piece->GetNode());
    if (!_piecesOverCatcher)
        keepAbove(*_catcher);
}
