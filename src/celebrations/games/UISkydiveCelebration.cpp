/*
 * Runs the scene frame by frame, with Update as its driver: FlyPlane may add a diver, StepDiver
 * moves the listed ones by their state, and those that have faded are taken out. A diver passes
 * from Falling to Gliding by a tap, through OnPointerDown and Open, and from Gliding to Landed in
 * Land. Land launches the reward once nobody is left on the plane or in the air. Update finishes
 * when the list is empty and HasSpecial() is false. Root nodes are reused by way of _freeRoots,
 * while their images are fetched anew for each drop.
 */
#include "celebrations/games/UISkydiveCelebration.h"

#include "celebrations/Motion.h"
#include "core/sound/SoundService.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

void UISkydiveCelebration::ListFields(FieldList& fields)
{
    VehicleCelebration::ListFields(fields);
    fields.Add("_fieldColor", _fieldColor);
    fields.Add("_fieldTop", _fieldTop);
    fields.Add("_planeSprite", _planeSprite);
    fields.Add("_planeSize", _planeSize);
    fields.Add("_planeY", _planeY);
    fields.Add("_planeSpeed", _planeSpeed);
    fields.Add("_diverSprite", _diverSprite);
    fields.Add("_diverSize", _diverSize);
    fields.Add("_canopySprite", _canopySprite);
    fields.Add("_canopySize", _canopySize);
    fields.Add("_canopyPalette", _canopyPalette);
    fields.Add("_diverCount", _diverCount);
    fields.Add("_dropInterval", _dropInterval);
    fields.Add("_fallSpeed", _fallSpeed);
    fields.Add("_glideSpeed", _glideSpeed);
    fields.Add("_waitY", _waitY);
    fields.Add("_tapRadius", _tapRadius);
    fields.Add("_landEffectTemplate", _landEffectTemplate);
}

// The checks come before anything is built. A plane without speed would never reach the stretch
// where it drops divers, and a diver without glide speed could hang in the air for good, so the
// scene would not end.
void UISkydiveCelebration::OnInit()
{
    Require(_diverSprite, "_diverSprite");
    Require(_canopySprite, "_canopySprite");
    RequireEffect(_landEffectTemplate, "_landEffectTemplate");
    RequirePositive(_tapRadius, "_tapRadius");
    RequirePositive(_planeSpeed, "_planeSpeed");
    RequirePositive(_glideSpeed, "_glideSpeed");

    SetUpStage("Background");
    const Vec2 start{-_planeSize / 2, Size().y * _planeY};
    _plane = MakeImage("Plane", _planeSprite, Color::White, Vec2(_planeSize), start).GetNode();
}

// Divers may still be in the air here, so their images are given back before the base class
// releases its own things.
void UISkydiveCelebration::ReleaseAll()
{
    for (Diver& diver : _divers)
        FreeDiver(diver);
    _divers.clear();
    VehicleCelebration::ReleaseAll();
}

void UISkydiveCelebration::Update()
{
    const float dt = Time::Delta();
    FlyPlane(dt);
    // Runs backwards because erasing shifts the later divers down by one, and those have been
    // stepped already. Erasing also keeps the order of the drops, on which the choice between
    // equally near divers rests.
    for (int i = CountOf(_divers) - 1; i >= 0; --i) {
        if (!StepDiver(_divers[i], dt)) {
            FreeDiver(_divers[i]);
            _divers.erase(_divers.begin() + i);
        }
    }

    _idleTime += dt;
    if (IsHintDue(false))
        HintAtLowestDiver();
    UpdateSparkles(dt);
    // An empty list alone is not enough: it is empty before the first jump too, and whenever all
    // divers so far have faded.
    if (AllHaveJumped() && _divers.empty() && !HasSpecial())
        Finish(FinishDelay);
}

void UISkydiveCelebration::FlyPlane(float dt)
{
    const float width = Size().x;
    Vec2 at{_plane->Position().x + _planeSpeed * dt, Size().y * _planeY + 12 * std::sin(1.3f * Time::Now())};
    if (!AllHaveJumped()) {
        // While divers remain on board the plane comes round again: at size 300 it jumps from 180
        // beyond the right edge to 180 before the left one. After the last jump it just flies on.
        if (at.x > width + 0.6f * _planeSize)
            at.x = -0.6f * _planeSize;
        // The position is tested first, so the drop timer stands still while the plane is near or
        // beyond the edges.
        if (at.x > 0.18f * width && at.x < 0.82f * width && Every(_dropInterval, _dropTimer, dt))
            DropDiver(at - 0.15f * _planeSize);
    }
    _plane->SetPosition(at);
}

Node& UISkydiveCelebration::TakeRoot()
{
    if (_freeRoots.empty())
        return GetNode().CreateChild("Diver");
    Node& root = *_freeRoots.back();
    _freeRoots.pop_back();
    root.SetActive(true);
    // A reused root may lie before the plane in the order. Moving it to the end first lets
    // DropDiver slot it in just behind the plane, as it does with a new one.
    root.SetAsLastSibling();
    return root;
}

void UISkydiveCelebration::DropDiver(Vec2 at)
{
    Node& root = TakeRoot();
    root.SetAnchor({0, 0});
    root.SetSize(Vec2(_diverSize));
    root.SetPosition(at);
    root.SetSiblingIndex(_plane->SiblingIndex());

    // Colours repeat in order: with six of them, the seventh diver gets the first again. The test
    // for an empty palette also prevents a division by zero.
    const Color color = _canopyPalette.empty() ? Color::White : _canopyPalette[_dropped % _canopyPalette.size()];
    UIPooledImage& canopy = UIPooledImage::Get(root, _canopySprite, color, Vec2(_canopySize));
    canopy.Image().SetPreserveAspect(true);
    // With the pivot near its lower edge the canopy unfolds upwards from the diver. Its scale of 0
    // hides it until Glide opens it.
    canopy.Rect().SetPivot({0.5f, 0.03f});
    canopy.Rect().SetPosition({0, 0.1f * _diverSize});
    canopy.Rect().SetScale(0);
    UIPooledImage& body = UIPooledImage::Get(root, _diverSprite, Color::White, Vec2(_diverSize));
    body.Image().SetPreserveAspect(true);

    _divers.push_back({root, canopy, body, DiverState::Falling, 0, Random::Range(0, Tau)});
    if (++_dropped == 1 && NeedsTapHint())
        ShowHint(root);
}

// The images must leave the root before it is parked, since DropDiver adds a new canopy and body
// to whichever root it takes.
void UISkydiveCelebration::FreeDiver(Diver& diver)
{
    UIPooledImage::ReleaseAndForget(diver.Canopy);
    UIPooledImage::ReleaseAndForget(diver.Body);
    diver.Root->SetActive(false);
    _freeRoots.push_back(diver.Root);
}

// Of two that are equally near, the later one opens: it is drawn in front.
void UISkydiveCelebration::OnPointerDown(const PointerEvent& event)
{
    NoteTouch();
    Diver* nearest = nullptr;
    // The limit shrinks with each hit: with a radius of 200 and divers 150 and 120 away, the
    // second wins. Divers already gliding or landed are passed over, so a second tap cannot
    // restart an opening.
    float within = _tapRadius;
    for (Diver& diver : _divers) {
        const float distance = Distance(diver.Root->Position(), ToLocal(event));
        if (diver.State == DiverState::Falling && distance <= within) {
            within = distance;
            nearest = &diver;
        }
    }
    if (nearest)
        Open(*nearest);
}

void UISkydiveCelebration::Open(Diver& diver)
{
    diver.State = DiverState::Gliding;
    // Glide reads the timer as the age of the opening. Without the reset, the seconds spent
    // falling would show the canopy fully open at once.
    diver.Timer = 0;
    Sparkles().Spawn(diver.Root->Position() + Vec2(0, _canopySize / 2), 5, 60, 100, 200, 60);
    SoundService::Play(SoundService::Sound::Pop);
    AnswerHint();
}

void UISkydiveCelebration::HintAtLowestDiver()
{
    Ref<Node> lowest;
    for (const Diver& diver : _divers)
        if (diver.State == DiverState::Falling && (!lowest || diver.Root->Position().y < lowest->Position().y))
            lowest = diver.Root;
    if (lowest)
        ShowHint(*lowest);
}

// Says whether the diver is still there.
bool UISkydiveCelebration::StepDiver(Diver& diver, float dt)
{
    // Land sets the timer back to 0 during this step, so a diver survives the frame in which it
    // lands and stays for LandedLife after it.
    diver.Timer += dt;
    if (diver.State == DiverState::Falling)
        Fall(diver, dt);
    else if (diver.State == DiverState::Gliding)
        Glide(diver, dt);
    else
        Vanish(diver);
    return diver.State != DiverState::Landed || diver.Timer < LandedLife;
}

// The diver slows down over the last stretch, and hovers for as long as the child takes.
void UISkydiveCelebration::Fall(Diver& diver, float dt) const
{
    const Vec2 at = diver.Root->Position();
    const float hoverY = Size().y * _waitY;
    // Full speed down to 200 above the hover line, half of it at 100, and never less than a
    // twentieth, so that the diver reaches the line instead of creeping towards it for ever.
    const float speed = _fallSpeed * Clamp((at.y - hoverY) / 200, 0.05f, 1.f);
    const float drift = 30 * std::sin(2 * Time::Now() + diver.Phase);
    diver.Root->SetPosition({at.x + drift * dt, std::max(hoverY, at.y - speed * dt)});
    diver.Root->SetRotation(12 * std::sin(3 * Time::Now() + diver.Phase));
}

void UISkydiveCelebration::Glide(Diver& diver, float dt)
{
    const float open = Clamp01(diver.Timer / OpenDuration);
    const float sway = std::sin(1.4f * Time::Now() + diver.Phase);
    diver.Canopy->Rect().SetScale({open * (1 + 0.15f * Arch(open)), open});
    // The speed follows the canopy: from 330 at the tap through 220 when half open to 110. A
    // hovering diver therefore drops briefly before it glides.
    diver.Root->Move(Vec2(40 * sway, -Lerp(_fallSpeed, _glideSpeed, open)) * dt);
    diver.Root->SetRotation(8 * sway);
    if (diver.Root->Position().y <= LandingHeight())
        Land(diver);
}

void UISkydiveCelebration::Land(Diver& diver)
{
    const Vec2 at{diver.Root->Position().x, LandingHeight()};
    diver.State = DiverState::Landed;
    diver.Timer = 0;
    // A long frame can carry the diver below the landing height, so it is set exactly on it.
    diver.Root->SetPosition(at);
    diver.Root->SetRotation(0);

    const Vec2 toHead{0, 0.3f * _diverSize};
    PlayEffect(_landEffectTemplate, at - toHead, 2 * _diverSize, _fieldColor);
    Sparkles().Spawn(at + toHead, 6, 50, 120, 220, 80);
    SoundService::Play(SoundService::Sound::Place);
    // This diver is marked as landed above and so counts itself. Divers that have faded are no
    // longer listed, and nobody can land after the last one, so the reward is launched once.
    if (AllHaveJumped() && AllOf(_divers, [](const Diver& other) { return other.State == DiverState::Landed; }))
        LaunchSpecial(at);
}

// The canopy spreads and collapses, and then the diver fades.
void UISkydiveCelebration::Vanish(Diver& diver) const
{
    const float t = Clamp01(diver.Timer / LandedLife);
    // The canopy is flat at t = 0.625, about 0.69 seconds after landing, just after the body
    // starts to fade at t = 0.6.
    diver.Canopy->Rect().SetScale({1 + 0.3f * t, std::max(0.f, 1 - 1.6f * t)});
    diver.Body->Image().SetAlpha(1 - InverseLerp(0.6f, 1, t));
}
