// A piece's life: how it is dressed, popped and given back.
#include "celebrations/CelebrationBalloon.h"

#include "celebrations/RewardReveal.h"
#include "core/art/SpriteColorUtils.h"
#include "core/pools/PoolService.h"
#include "core/pools/PooledParticleEffect.h"
#include "core/sound/SoundService.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/FieldList.h"

namespace {

// In seconds. Drag is the share of speed lost per second, and gravity pulls down in units per
// second squared.
constexpr float BurstTime = 0.55f;
constexpr float BurstDrag = 4;
constexpr float BurstGravity = 900;

} // namespace

void CelebrationBalloon::ListFields(FieldList& fields)
{
    fields.Add("_balloonImage", _balloonImage);
    fields.Add("_itemImage", _itemImage);
    fields.Add("_popAudio", _popAudio);
    fields.Add("_skins", _skins);
    fields.Add("_fallDown", _fallDown);
    fields.Add("_riseSpeed", _riseSpeed);
    fields.Add("_swayAmplitude", _swayAmplitude);
    fields.Add("_swaySpeed", _swaySpeed);
    fields.Add("_tiltAngle", _tiltAngle);
    fields.Add("_spinSpeed", _spinSpeed);
    fields.Add("_flutter", _flutter);
    fields.Add("_flapSpeed", _flapSpeed);
    fields.Add("_approach", _approach);
    fields.Add("_approachTime", _approachTime);
    fields.Add("_passTime", _passTime);
    fields.Add("_farScale", _farScale);
    fields.Add("_nearFrom", _nearFrom);
    fields.Add("_swirlSpin", _swirlSpin);
    fields.Add("_swirlSpinIn", _swirlSpinIn);
    fields.Add("_swirlPull", _swirlPull);
    fields.Add("_popDuration", _popDuration);
    fields.Add("_tintByItem", _tintByItem);
    fields.Add("_palette", _palette);
    fields.Add("_popEffectTemplate", _popEffectTemplate);
    fields.Add("_popEffectDesignSize", _popEffectDesignSize);
    fields.Add("_burstSprite", _burstSprite);
    fields.Add("_burstCount", _burstCount);
    fields.Add("_revealTemplate", _revealTemplate);
}

void CelebrationBalloon::Awake()
{
    // Remembers which graphics took taps at first, so that SetTappable can restore those without
    // making the others tappable.
    for (Graphic* graphic : GetNode().FindAllBelow<Graphic>())
        _graphics.push_back({graphic, graphic->IsHitTarget()});
    if (_balloonImage) {
        _shellDefaultSprite = _balloonImage->GetSprite();
        _shellDefaultColor = _balloonImage->GetColor();
    }
    if (_approach)
        _group = GetNode().GetOrAdd<CanvasGroup>();
}

// Has to come before Configure and Init, as it drops the skins, the effect and the hidden picture
// that they set. Clearing every optional movement matters because a pooled piece may have hopped
// or swirled in its last game.
void CelebrationBalloon::ResetState()
{
    _isPopped = false;
    _isHovering = false;
    _hoverY = NoHover;
    _scatter = {};
    _hop.reset();
    _wanderSpeed.reset();
    _arc.reset();
    _swirl.reset();
    _ceiling.reset();
    _fallRange.reset();
    Popped.Clear();
    Escaped.Clear();
    ForgetDressing();

    GetNode().SetRotation(0);
    GetNode().SetScale(1);
    if (_group)
        _group->SetAlpha(1);
    for (const CachedGraphic& graphic : _graphics)
        graphic.Target->SetEnabled(true);
    SetTappable(true);
    // Follows the loop above, which turns on every cached graphic and could show the item again.
    if (_itemImage)
        _itemImage->SetEnabled(false);
}

void CelebrationBalloon::ForgetDressing()
{
    _hiddenSprite = nullptr;
    _skinsOverride.clear();
    _tintSkins = true;
    _popEffectOverride = nullptr;
    if (_balloonImage) {
        _balloonImage->SetSprite(_shellDefaultSprite);
        _balloonImage->SetColor(_shellDefaultColor);
    }
}

void CelebrationBalloon::Configure(const std::vector<Ref<Sprite>>& skinSet, bool tint, Ref<Template> popEffect)
{
    _skinsOverride = skinSet;
    _tintSkins = tint;
    _popEffectOverride = popEffect;
}

void CelebrationBalloon::Init(Ref<Sprite> sprite, float normalizedX, float scaleOfSpeed, float normalizedHoverY)
{
    _parent = GetNode().Parent();
    _stageSize = _parent->Size();
    // Set before ApplySkin, which may take the shell's color from this picture. A later HideSprite
    // leaves the color as it is.
    _hiddenSprite = sprite;
    ApplySkin();
    _speedScale = scaleOfSpeed;
    _swayPhase = Random::Range(0, Tau);
    _spinDirection = Random::Sign();
    _baseX = _stageSize.x * normalizedX;
    // On a stage 1000 high, 0.6 hovers at 600; 0 or less means that the piece passes through.
    _hoverY = normalizedHoverY > 0 ? _stageSize.y * normalizedHoverY : NoHover;
    PlaceAtStart(normalizedX);
}

void CelebrationBalloon::ApplySkin()
{
    if (!_balloonImage)
        return;
    if (const auto& skins = _skinsOverride.empty() ? _skins : _skinsOverride; !skins.empty())
        _balloonImage->SetSprite(Random::Pick(skins));
    if (!_tintSkins)
        return;
    // Only the hue changes; the shell keeps its own alpha. The hidden picture's color wins over
    // the palette, and with neither the color stays.
    const float alpha = _balloonImage->GetColor().a;
    if (_tintByItem && _hiddenSprite)
        _balloonImage->SetColor(SpriteColorUtils::GetDominantColor(_hiddenSprite).WithAlpha(alpha));
    else if (!_palette.empty())
        _balloonImage->SetColor(Random::Pick(_palette).WithAlpha(alpha));
}

void CelebrationBalloon::SetTappable(bool tappable)
{
    for (const CachedGraphic& graphic : _graphics)
        graphic.Target->SetHitTarget(tappable && graphic.IsHitTarget);
}

void CelebrationBalloon::Pop()
{
    // A second tap, or a forced pop after a tap, ends here, so effects, reveal and event happen
    // once.
    if (std::exchange(_isPopped, true))
        return;
    // The burst pieces are placed on this node, so its turn is undone before they fly.
    GetNode().SetRotation(0);
    if (_flutter)
        GetNode().SetScale(1);
    if (_group)
        _group->SetAlpha(1);
    // Only the graphics are hidden. The node stays active, since the burst, the reveal and the
    // delayed return still run on it.
    for (const CachedGraphic& graphic : _graphics)
        graphic.Target->SetEnabled(false);

    if (_popAudio && _popAudio->Clip())
        _popAudio->Play();
    else
        SoundService::Play(SoundService::Sound::Pop);
    const Color color = _balloonImage ? _balloonImage->GetColor().WithAlpha(1) : Color::White;
    if (!SpawnPopEffect(color))
        StartRoutine(BurstRoutine(color));

    if (_hiddenSprite) {
        StartRoutine(RevealRoutine());
        return;
    }
    Popped.Raise(*this);
    // A handler of Popped may already have sent this piece back to its pool, and then there is
    // nothing left to return.
    if (IsActiveAndEnabled())
        StartRoutine(ReturnLater());
}

bool CelebrationBalloon::CanReveal() const
{
    return _revealTemplate && _revealTemplate->Root().TryGet<RewardReveal>();
}

bool CelebrationBalloon::SpawnPopEffect(Color tint)
{
    const Ref<Template> source = _popEffectOverride ? _popEffectOverride : _popEffectTemplate;
    if (!source)
        return false;
    const Node& node = GetNode();
    auto& effect = PoolService::Get<PooledParticleEffect>(*source, *_parent);
    effect.GetNode().SetWorldPosition(node.WorldPosition());
    // A 200 by 260 piece at scale 0.5 measures 130, which with a design size of 260 scales the
    // effect to 0.5. The absolute value allows for a mirrored piece.
    const float size = std::max(node.Size().x, node.Size().y) * std::abs(node.Scale().x);
    if (size > 0 && _popEffectDesignSize > 0)
        effect.GetNode().SetScale(size / _popEffectDesignSize);
    effect.SetSpace(*_parent);
    effect.Tint(tint);
    effect.Play();
    return true;
}

Routine CelebrationBalloon::BurstRoutine(Color color)
{
    for (int i = 0; i < _burstCount; ++i) {
        BurstPiece& piece = _burst.Add(UIPooledImage::Get(GetNode(), _burstSprite, color, Vec2(Random::Range(14, 30))));
        // With 12 pieces the directions are 30 degrees apart, each shifted by up to 18, so
        // neighbors never overlap in angle.
        const float angle = Tau * (i + 0.6f * Random::Value()) / _burstCount;
        piece.Velocity = Direction(angle) * Random::Range(380, 720);
    }
    for (float time = 0; time < BurstTime; time += Time::Delta()) {
        const float dt = Time::Delta();
        const float age = time / BurstTime;
        for (BurstPiece* piece : _burst) {
            piece->Image->Rect().Move(piece->Velocity * dt);
            piece->Velocity = piece->Velocity * (1 - BurstDrag * dt) - Vec2(0, BurstGravity * dt);
            // Fades slowly at first: halfway through, the alpha is still 0.75.
            piece->Image->Image().SetAlpha(1 - age * age);
        }
        co_await NextFrame();
    }
    _burst.ReleaseAll();
}

Routine CelebrationBalloon::RevealRoutine()
{
    _reveal = PoolService::Get<RewardReveal>(*_revealTemplate, *_parent);
    Node& node = _reveal->GetNode();
    // Anchored at the parent's bottom left, the point that Position counts from, so the reveal
    // appears right where the piece was.
    node.SetAnchor({0, 0});
    node.SetPivot(Vec2(0.5f));
    node.SetPosition(Position());
    // Once shown, the reveal fades and goes back to its pool by itself.
    _reveal->Shown.Subscribe(*this, [this] { _reveal = nullptr; });
    // Played only after subscribing, so that Shown can't be missed; the loop below waits for it to
    // empty _reveal.
    _reveal->Play(_hiddenSprite);
    while (_reveal)
        co_await NextFrame();
    Popped.Raise(*this);
    ReturnToPool();
}

Routine CelebrationBalloon::ReturnLater()
{
    // The default of 0.6 seconds outlasts the burst's 0.55. A shorter time would cut the burst
    // off, as LeaveStage releases its pieces.
    co_await WaitSeconds(_popDuration);
    ReturnToPool();
}

void CelebrationBalloon::Escape()
{
    // LeaveStage clears Popped but leaves Escaped alone, so its listeners can still be told once
    // the piece is in the pool.
    LeaveStage();
    Escaped.Raise(*this);
    // A handler may have taken this very piece from the pool again.
    if (!GetNode().IsActive())
        Escaped.Clear();
}

void CelebrationBalloon::ReturnToPool()
{
    // Cleared first, so a piece that is returned on purpose is not reported as escaped.
    Escaped.Clear();
    LeaveStage();
}

void CelebrationBalloon::LeaveStage()
{
    StopAllRoutines();
    _burst.ReleaseAll();
    if (const Ref<RewardReveal> reveal = std::exchange(_reveal, nullptr))
        reveal->ReturnToPool();
    Popped.Clear();
    ForgetDressing();
    _parent = nullptr;
    // Released last, when routines, burst, reveal and dressing are gone, because from here on the
    // pool may hand the piece out again.
    PoolService::Release(this);
}
