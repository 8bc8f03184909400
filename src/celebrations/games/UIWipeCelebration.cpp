/*
 * Covers a scene with overlapping tiles that touches clear, and gives the reward from a chest or
 * from the cleared scene. Wipe starts tiles clearing, Update fades them and melts the rest when
 * enough have begun, and a chest moves from Covered to Opened along the way. _startedCount
 * triggers the melt and _clearedCount the ending, so a tile must be counted once in each. The hint
 * routine runs beside Update and shares _idleTime, _touched and _hintAnchor with it and the touch
 * handlers.
 */
#include "celebrations/games/UIWipeCelebration.h"

#include "celebrations/Motion.h"
#include "core/sound/SoundService.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

namespace {

// A floor for _tileStep: BuildTiles divides the stage by the step, so 0 or a tiny value would ask
// for far too many tiles.
constexpr float MinTileStep = 40;
constexpr float SparkleLife = 0.55f;
constexpr float ChestPopTime = 0.45f;

} // namespace

void UIWipeCelebration::ListFields(FieldList& fields)
{
    CelebrationGame::ListFields(fields);
    fields.Add("_tileSprites", _tileSprites);
    fields.Add("_tileColor", _tileColor);
    fields.Add("_tilePalette", _tilePalette);
    fields.Add("_tileSize", _tileSize);
    fields.Add("_tileStep", _tileStep);
    fields.Add("_tileJitter", _tileJitter);
    fields.Add("_wipeRadius", _wipeRadius);
    fields.Add("_clearDuration", _clearDuration);
    fields.Add("_autoClearAt", _autoClearAt);
    fields.Add("_autoClearSpread", _autoClearSpread);
    fields.Add("_sparkleSprite", _sparkleSprite);
    fields.Add("_sparkleColor", _sparkleColor);
    fields.Add("_toolSprite", _toolSprite);
    fields.Add("_toolSize", _toolSize);
    fields.Add("_toolTilt", _toolTilt);
    fields.Add("_toolBottom", _toolBottom);
    fields.Add("_toolFollowSpeed", _toolFollowSpeed);
    fields.Add("_toolReturnSpeed", _toolReturnSpeed);
    fields.Add("_toolWiggle", _toolWiggle);
    fields.Add("_toolWiggleSpeed", _toolWiggleSpeed);
    fields.Add("_toolSpinSprite", _toolSpinSprite);
    fields.Add("_toolSpinOffset", _toolSpinOffset);
    fields.Add("_toolSpinSize", _toolSpinSize);
    fields.Add("_toolSpinSpeed", _toolSpinSpeed);
    fields.Add("_toolSpinAcceleration", _toolSpinAcceleration);
    fields.Add("_popEffectTemplate", _popEffectTemplate);
    fields.Add("_uncoverRadius", _uncoverRadius);
    fields.Add("_chestSprite", _chestSprite);
    fields.Add("_hiddenSprites", _hiddenSprites);
    fields.Add("_chestOpenSprite", _chestOpenSprite);
    fields.Add("_chestSize", _chestSize);
    fields.Add("_chestEffectTemplate", _chestEffectTemplate);
    fields.Add("_chestBurstTemplate", _chestBurstTemplate);
    fields.Add("_chestShakeTime", _chestShakeTime);
    fields.Add("_chestOpensItself", _chestOpensItself);
    fields.Add("_idleToChestHint", _idleToChestHint);
    fields.Add("_idleToHint", _idleToHint);
}

void UIWipeCelebration::OnInit()
{
    Require(_tileSprites, "_tileSprites");
    Require(_toolSprite, "_toolSprite");
    RequireReveal(_popEffectTemplate, "_popEffectTemplate");
    FillParent();
    AddTouchSurface();
    _tileSparkles = &MakeSparkles(_sparkleSprite, _sparkleColor);
    _tileSparkles->SetLook(SparkleLife, {24, 48});
    // The chest is placed before the tiles, and the tiles before the tool, so that each later one
    // covers the earlier.
    HideReward();
    BuildTiles();
    BuildTool();
    StartRoutine(HintRoutine());
}

void UIWipeCelebration::HideReward()
{
    const Ref<Sprite> chest = _hiddenSprites.empty() ? _chestSprite : Random::Pick(_hiddenSprites);
    if (!chest) {
        _hidingSpot = {Random::Range(0.2f, 0.8f), Random::Range(0.35f, 0.7f)};
        return;
    }
    RequireEffect(_chestEffectTemplate, "_chestEffectTemplate");
    _hidingSpot = {Random::Range(0.3f, 0.8f), Random::Range(0.3f, 0.65f)};
    _chest = Place(chest, Color::White, Vec2(_chestSize), HidingPlace(), true);
}

void UIWipeCelebration::BuildTiles()
{
    const float step = std::max(MinTileStep, _tileStep);
    // The two extra rows and columns let the grid reach past the edges. A stage 1000 wide with a
    // step of 180 gets 6 + 2 = 8 columns, with centres from -90 to 1170 before jitter.
    const int rows = static_cast<int>(std::ceil(Size().y / step)) + 2;
    const int columns = static_cast<int>(std::ceil(Size().x / step)) + 2;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Ref<Sprite> sprite = Random::Pick(_tileSprites);
            Tile& tile = _tiles.emplace_back();
            tile.Position = step * (Vec2(column, row) - 0.5f) + _tileJitter * Random::InsideUnitCircle();
            tile.Color = _tilePalette.empty() ? _tileColor : Random::Pick(_tilePalette);
            tile.Image = Place(sprite, tile.Color, Vec2(_tileSize * Random::Range(0.85f, 1.15f)), tile.Position);
            tile.Image->Rect().SetRotation(Random::Range(0, 360));
        }
    }
}

void UIWipeCelebration::BuildTool()
{
    _tool = Place(_toolSprite, Color::White, Vec2(_toolSize), ToolRest(), true).Rect();
    _tool->SetRotation(_toolTilt);
    if (!_toolSpinSprite)
        return;
    // The spinner is a child of the tool and so moves and tilts with it. Its size and offset are
    // in tool sizes, so it is 0.6 * 220 = 132 across by default.
    auto& spinner = UIPooledImage::Create(*_tool, _toolSpinSprite, Color::White, Vec2(_toolSize * _toolSpinSize));
    spinner.Image().SetPreserveAspect(true);
    _toolSpin = spinner.Rect();
    _toolSpin->SetPosition(_toolSize * _toolSpinOffset);
}

void UIWipeCelebration::OnPointerDown(const PointerEvent& event)
{
    _pressed.push_back(event.PointerId);
    const Vec2 at = ToLocal(event);
    // Only a Ready chest takes the tap, within 0.6 * 300 = 180 of its centre; a touch there in any
    // other state wipes as usual.
    if (_chestState == ChestState::Ready && Distance(at, HidingPlace()) <= 0.6f * _chestSize) {
        _idleTime = 0;
        StartRoutine(ChestRoutine());
    } else {
        Wipe(at);
    }
}

void UIWipeCelebration::OnDrag(const PointerEvent& event)
{
    Wipe(ToLocal(event));
}

void UIWipeCelebration::OnPointerUp(const PointerEvent& event)
{
    std::erase(_pressed, event.PointerId);
    // The tool stays in use until the last finger lifts.
    if (_pressed.empty())
        _dragging = false;
}

void UIWipeCelebration::OnApplicationPause(bool paused)
{
    if (!paused)
        return;
    // The release of a finger may never arrive after an interruption, which would leave the tool
    // in use with nobody touching.
    _pressed.clear();
    _dragging = false;
}

void UIWipeCelebration::OnApplicationFocus(bool focused)
{
    OnApplicationPause(!focused);
}

void UIWipeCelebration::Wipe(Vec2 at)
{
    // Restarting the idle time puts off the next hint, and _touched ends one that is running.
    _idleTime = 0;
    _touched = true;
    _dragging = true;
    _toolTarget = at;
    // A tile that lies beyond an edge is wiped from that edge.
    const Rectangle stage = Rectangle::FromCorners({}, Size());
    // A tile at x = -90 counts as lying at 0: a finger level with it at x = 100 is 190 from its
    // centre but 100 from the edge, within the radius of 170.
    for (Tile& tile : _tiles)
        if (!tile.IsClearing && Distance(stage.Nearest(tile.Position), at) <= _wipeRadius)
            StartClearing(tile, 0);
}

void UIWipeCelebration::StartClearing(Tile& tile, float delay)
{
    // Callers check this flag first, since a second call would count the tile twice. A delayed
    // tile counts as started at once.
    tile.IsClearing = true;
    tile.Clearing = -delay;
    ++_startedCount;
    for (int i = 0; i < 2; ++i) {
        const Vec2 at = tile.Position + 0.25f * _tileSize * Random::InsideUnitCircle();
        _tileSparkles->Launch(at, 160.f * Random::InsideUnitCircle() + Vec2(0, 80));
    }
}

void UIWipeCelebration::Update()
{
    const float dt = Time::Delta();
    _idleTime += dt;
    MoveTool(dt);
    for (Tile& tile : _tiles)
        if (tile.IsClearing && tile.Image)
            FadeTile(tile, dt);
    UpdateSparkles(dt);
    // The tool, tiles and sparkles go on moving after the end is settled; only the checks below
    // stop.
    if (_isFinishing)
        return;

    // With 48 tiles and a share of 0.8 the limit is 38.4, so the 39th tile sets off the melt.
    if (!_autoCleared && _startedCount >= _autoClearAt * _tiles.size())
        MeltRest();
    // Relies on the order of the ChestState values: Covered and Ready come before Opening.
    if (_chest && _chestState < ChestState::Opening)
        WatchChest();
    // With a chest, OpenChest has revealed the reward by now; without one it is revealed here.
    if (_clearedCount == _tiles.size() && (!_chest || _chestState == ChestState::Opened)) {
        _isFinishing = true;
        if (!_chest)
            RevealAndClaim(_popEffectTemplate, HidingPlace());
        StartRoutine(FinishAfterReveal(1.2f));
    }
}

void UIWipeCelebration::FadeTile(Tile& tile, float dt)
{
    tile.Clearing += dt;
    if (tile.Clearing >= _clearDuration) {
        Free(tile.Image);
        ++_clearedCount;
    } else if (tile.Clearing >= 0) {
        const float faded = tile.Clearing / _clearDuration;
        tile.Image->Image().SetColor(tile.Color.Faded(1 - faded));
        tile.Image->Rect().SetScale(1 + 0.25f * faded);
    }
}

void UIWipeCelebration::MeltRest()
{
    _autoCleared = true;
    for (Tile& tile : _tiles)
        if (!tile.IsClearing)
            StartClearing(tile, Random::Range(0, _autoClearSpread));
}

void UIWipeCelebration::MoveTool(float dt)
{
    const bool inUse = _dragging || _hintAnchor;
    // A running hint outranks the finger, and the finger outranks the resting place.
    const Vec2 target = _hintAnchor ? _hintAnchor->Position() : _dragging ? _toolTarget : ToolRest();
    const float share = FollowShare(inUse ? _toolFollowSpeed : _toolReturnSpeed, dt);
    const float wiggle = inUse ? _toolWiggle * std::sin(Time::RealNow() * _toolWiggleSpeed) : 0;
    _tool->SetPosition(Lerp(_tool->Position(), target, share));
    _tool->SetRotation(Lerp(_tool->Rotation(), _toolTilt + wiggle, share));
    if (_toolSpin) {
        _toolSpinCurrent = Lerp(_toolSpinCurrent, inUse ? _toolSpinSpeed : 0, FollowShare(_toolSpinAcceleration, dt));
        _toolSpin->SetRotation(Repeat(_toolSpin->Rotation() - _toolSpinCurrent * dt, 360));
    }
    if (_dragging)
        BringToFront(*_tool);
}

void UIWipeCelebration::WatchChest()
{
    _chest->Rect().SetPosition(HidingPlace());
    if (_chestState == ChestState::Covered) {
        // Bare ground over the chest is not enough: the melt must have begun too, so wiping only
        // that spot cannot open it early. The idle time then restarts, so that the chest's own
        // hint waits its full time.
        if (!_autoCleared || IsChestCovered())
            return;
        _chestState = ChestState::Ready;
        _idleTime = 0;
    }
    if (_chestOpensItself)
        StartRoutine(ChestRoutine());
    else
        _chest->Rect().SetRotation(6 * std::sin(14 * Time::Now()) * Clamp01(3 * std::sin(2.5f * Time::Now())));
}

bool UIWipeCelebration::IsChestCovered() const
{
    const Vec2 at = HidingPlace();
    // A fading tile still covers the chest until its image is freed.
    return AnyOf(_tiles, [&](const Tile& tile) { return tile.Image && Distance(tile.Position, at) <= _uncoverRadius; });
}

Routine UIWipeCelebration::ChestRoutine()
{
    // Leaving Ready stops WatchChest, which would fight over the rotation, and closes the chest to
    // further taps.
    _chestState = ChestState::Opening;
    const Ref<Node> chest = _chest->Rect();
    // A shake time of 0 skips the loop, and with it the division.
    for (float time = 0; time < _chestShakeTime; time += Time::Delta()) {
        const float strain = time / _chestShakeTime;
        chest->SetRotation(7 * strain * std::sin(55 * time));
        chest->SetScale({1 + 0.1f * strain, 1 - 0.14f * strain});
        co_await NextFrame();
    }
    OpenChest();
    for (float time = 0; time < ChestPopTime; time += Time::Delta()) {
        const float t = time / ChestPopTime;
        const float stretch = 0.35f * (1 - t) * Arch(t);
        chest->SetScale({1 - 0.6f * stretch, 1 + stretch});
        co_await NextFrame();
    }
    // The loop stops short of t = 1, so the exact size is set here.
    chest->SetScale(1);
}

void UIWipeCelebration::OpenChest()
{
    _chestState = ChestState::Opened;
    if (_chestOpenSprite)
        _chest->Image().SetSprite(_chestOpenSprite);
    _chest->Rect().SetRotation(0);
    const Vec2 at = _chest->Rect().Position();
    if (_chestBurstTemplate)
        PlaySwapBurst(_chestBurstTemplate, at, _chestSize, _chest->Rect());
    PlayEffect(_chestEffectTemplate, at, _chestSize);
    SoundService::Play(SoundService::Sound::Pop);
    RevealAndClaim(_popEffectTemplate, at + Vec2(0, 0.2f * _chestSize));
}

Routine UIWipeCelebration::HintRoutine()
{
    if (NeedsTapHint())
        co_await WipeHint();
    while (!IsWipingOver()) {
        if (!_dragging && _idleTime >= _idleToHint)
            co_await WipeHint();
        co_await NextFrame();
    }

    while (_chestState == ChestState::Ready && _idleTime < _idleToChestHint)
        co_await NextFrame();
    // Without a chest the state is still Covered here, and a quick child may have opened the chest
    // already.
    if (_chestState != ChestState::Ready)
        co_return;
    ShowTapHint(_chest->Rect());
    while (_chestState != ChestState::Opened)
        co_await NextFrame();
    HideTapHint();
}

// The hand sweeps to and fro with the tool, which wipes nothing meanwhile.
Routine UIWipeCelebration::WipeHint()
{
    _hintAnchor = MakeAnchor(ToolRest());
    ShowDragHint(*_hintAnchor);
    _touched = false;
    for (float time = 0; !_touched && !IsWipingOver(); time += Time::Delta()) {
        // In shares of the stage, x sweeps from 0.25 to 0.75 and y from 0.47 to 0.63.
        const Vec2 sweep{0.5f + 0.25f * std::sin(1.6f * time), 0.55f + 0.08f * std::sin(3.1f * time)};
        _hintAnchor->SetPosition(OnStage(sweep));
        co_await NextFrame();
    }
    HideTapHint();
    // The member is emptied as the anchor goes, so that MoveTool does not follow a destroyed node.
    std::exchange(_hintAnchor, nullptr)->Destroy();
    // The hint counts as shown only when a touch ended it.
    if (_touched)
        MarkHintShown();
}

void UIWipeCelebration::ReleaseAll()
{
    _tiles.clear();
    CelebrationGame::ReleaseAll();
}
