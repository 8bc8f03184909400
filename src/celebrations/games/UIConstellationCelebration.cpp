/*
 * Runs a game in which presses light the stars of a figure one by one, lines join them and a
 * picture appears at the end. OnStart chooses the figure and creates one star per point, in the
 * same order, so an index means the same star in _stars and in the figure's links. OnPress lights
 * a star and, after the last one, starts PictureRoutine, which shows the picture, launches the
 * reward and lifts the sky. Tick animates what these steps have created, and the sky's depth fades
 * stars, lines and picture together.
 */
#include "celebrations/games/UIConstellationCelebration.h"

#include "celebrations/Choosing.h"
#include "celebrations/Motion.h"
#include "core/sound/SoundService.h"
#include "engine/base/Lists.h"
#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

namespace {

constexpr float PictureFadeTime = 0.7f;

} // namespace

void UIConstellationCelebration::ListFields(FieldList& fields)
{
    MagicCelebration::ListFields(fields);
    fields.Add("_figures", _figures);
    fields.Add("_figurePictures", _figurePictures);
    fields.Add("_backgroundSprite", _backgroundSprite);
    fields.Add("_skyColor", _skyColor);
    fields.Add("_boxCenter", _boxCenter);
    fields.Add("_boxSize", _boxSize);
    fields.Add("_starSprite", _starSprite);
    fields.Add("_placeSprite", _placeSprite);
    fields.Add("_glowSprite", _glowSprite);
    fields.Add("_starColor", _starColor);
    fields.Add("_dimSize", _dimSize);
    fields.Add("_litSize", _litSize);
    fields.Add("_lineWidth", _lineWidth);
    fields.Add("_lineColor", _lineColor);
    fields.Add("_starEffectTemplate", _starEffectTemplate);
    fields.Add("_placeEffectTemplate", _placeEffectTemplate);
    fields.Add("_placeEffectInterval", _placeEffectInterval);
}

void UIConstellationCelebration::OnStart()
{
    Require(_figures, "_figures");
    // A figure without stars could not be finished, because PictureRoutine starts from a press
    // that lights one.
    for (const ConstellationFigure& figure : _figures)
        Require(!figure.Points.empty(), "_figures", "a star in every figure");
    RequireEffect(_starEffectTemplate, "_starEffectTemplate");
    RequireEffect(_placeEffectTemplate, "_placeEffectTemplate");

    _placeEffectTimer = _placeEffectInterval;
    ChooseFigure();
    if (_backgroundSprite)
        MakeBackdrop("Background");
    // The sky is three times the parent's size around its middle, so it reaches one full size past
    // each edge.
    _sky.Fall(MakeImage("Sky", nullptr, _skyColor, 3.f * Size(), Size() / 2.f));
    for (const Vec2& point : _figure->Points)
        MarkStarPlace(point);
    RefreshHint();
}

void UIConstellationCelebration::ChooseFigure()
{
    // Figures with a picture are preferred: if just 1 and 3 have one, the pick is between those
    // two. If none has, any figure may come up and borrows the first item sprite, when there is
    // one.
    std::vector<int> pictured;
    for (int i = 0; i < CountOf(_figures); ++i)
        if (PictureOf(i))
            pictured.push_back(i);
    const int pick = pictured.empty() ? Random::Index(_figures.size()) : Random::Pick(pictured);
    _figure = &_figures[pick];
    _figurePicture = PictureOf(pick);
    if (!_figurePicture && !ItemSprites().empty())
        _figurePicture = ItemSprites().front();
}

Ref<Sprite> UIConstellationCelebration::PictureOf(int figure) const
{
    // _figurePictures may be shorter than _figures or hold empty entries; in both cases the figure
    // keeps its own picture.
    const bool replaced = figure < CountOf(_figurePictures) && _figurePictures[figure];
    return replaced ? _figurePictures[figure] : _figures[figure].Picture;
}

void UIConstellationCelebration::MarkStarPlace(Vec2 point)
{
    Star& star = _stars.emplace_back();
    // Points are fractions of the box with 0.5 as the middle. In a box with a side of 600, an x of
    // 1 lies 300 to the right of the centre.
    star.Position = BoxCenter() + (point - 0.5f) * BoxSide();
    star.Glow = MakeImage("Glow", _glowSprite, _starColor.WithAlpha(0), Vec2(_litSize * 1.8f), star.Position);
    star.Image = MakeImage("Star", _placeSprite, Color::White, Vec2(_dimSize), star.Position);
}

UIConstellationCelebration::Star* UIConstellationCelebration::NearestDarkStar(Vec2 at)
{
    // No radius is passed, so a press need not land on a star to light the nearest dark one. The
    // result is null once all are lit.
    return NearestThatIs(_stars, std::mem_fn(&Star::IsDark), std::mem_fn(&Star::Position), at);
}

void UIConstellationCelebration::RefreshHint()
{
    // The hint goes to the dark star nearest the middle of the box, and is cleared when none is
    // left.
    const Star* next = NearestDarkStar(BoxCenter());
    SetHint(next ? &next->Image->GetNode() : nullptr, false);
}

void UIConstellationCelebration::OnPress(Vec2 at)
{
    const Star* star = NearestDarkStar(at);
    if (!star)
        return;
    // The star must be lit before the hint is refreshed, or the hint could choose it again.
    Light(static_cast<int>(star - _stars.data()));
    RefreshHint();
    // Later presses find no dark star and return above, so the routine starts once.
    if (AllOf(_stars, std::mem_fn(&Star::Lit)))
        StartRoutine(PictureRoutine());
}

void UIConstellationCelebration::Light(int index)
{
    Star& star = _stars[index];
    star.Lit = true;
    star.Image->SetSprite(_starSprite);
    PlayEffect(_starEffectTemplate, star.Position, _litSize * 1.5f, _starColor);
    Sparkles().Burst(star.Position, 5, _litSize * 0.2f);
    SoundService::Play(SoundService::Sound::Pop);

    for (const auto& link : _figure->Links) {
        // This is the link's far end, or -1 if the link does not touch this star. For a link
        // between 2 and 5, lighting 2 first draws nothing, and lighting 5 later finds 2 lit and
        // draws the line, so each link is drawn once. The range check below skips links to stars
        // that do not exist.
        const int other = link.A == index ? link.B : link.B == index ? link.A : -1;
        if (other >= 0 && other < CountOf(_stars) && _stars[other].Lit)
            DrawLine(star.Position, _stars[other].Position);
    }
}

void UIConstellationCelebration::DrawLine(Vec2 from, Vec2 to)
{
    Image& image = MakeImage("Line", nullptr, _lineColor, {0, _lineWidth}, from);
    // With the pivot at its left end the line turns about the newly lit star, and Tick lengthens
    // it from there towards the other one.
    image.GetNode().SetPivot({0, 0.5f});
    image.GetNode().SetRotation(Degrees(AngleOf(to - from)));
    PutBehindStars(image.GetNode());
    _lines.push_back({image, Distance(from, to)});
}

void UIConstellationCelebration::Tick(float dt)
{
    _sky.Update(dt);
    if (Every(_placeEffectInterval, _placeEffectTimer, dt))
        if (const Star* star = AnyThatIs(_stars, std::mem_fn(&Star::IsDark)))
            PlayEffect(_placeEffectTemplate, star->Position, _dimSize * 1.5f, _starColor);
    for (int i = 0; i < CountOf(_stars); ++i)
        TickStar(i, dt);
    for (Line& line : _lines) {
        line.Age += dt;
        // The line takes 0.3 s to reach its full length; at 0.15 s it is half drawn.
        line.Image->GetNode().SetSize({line.Length * SmoothStep(line.Age / 0.3f), _lineWidth});
        line.Image->SetColor(_lineColor.Faded(_sky.Depth()));
    }
    if (_picture)
        TickPicture(dt);
}

void UIConstellationCelebration::TickStar(int index, float dt)
{
    Star& star = _stars[index];
    const float t = Time::Now();
    const float night = _sky.Depth();
    if (!star.Lit) {
        // A dark star flickers between 0.5 and 1 times the sky's depth, and the index shifts the
        // phase so that neighbours do not flicker together.
        star.Image->SetAlpha(night * (0.75f + 0.25f * std::sin(1.9f * index + 3 * t)));
        return;
    }
    star.LitAge += dt;
    // LitAge begins to count when the star is lit, so the pop plays once while the pulse goes on.
    const float pop = 1 + 0.25f * Arch(star.LitAge / 0.35f);
    const float pulse = 1 + 0.06f * std::sin(4 * t + index);
    star.Image->GetNode().SetSize(Vec2(_litSize * pop * pulse));
    star.Image->GetNode().SetRotation(10 * std::sin(1.3f * t + index));
    star.Image->SetColor(_starColor.WithAlpha(night));
    star.Glow->SetAlpha(night * 0.5f * Clamp01(star.LitAge / 0.3f));
}

void UIConstellationCelebration::TickPicture(float dt)
{
    Vec2 offset;
    // A negative _hop means the picture is still fading in; PictureRoutine sets it to 0 to start
    // the hopping. The absolute sine gives bounces of 50 units, one about every 0.63 s.
    if (_hop >= 0) {
        _hop += dt;
        offset.y = 50 * std::abs(std::sin(5 * _hop));
        _picture->GetNode().SetRotation(6 * std::cos(5 * _hop));
    }
    _picture->GetNode().SetPosition(BoxCenter() + offset);
    // Until the sky lifts, the colour belongs to the fade in PictureRoutine, which this would
    // otherwise overwrite.
    if (_sky.IsLifting())
        _picture->SetColor(_figure->Tint.Faded(_sky.Depth()));
}

Routine UIConstellationCelebration::PictureRoutine()
{
    co_await WaitSeconds(0.5f);
    _picture = MakeImage("Picture", _figurePicture, _figure->Tint.WithAlpha(0), Vec2(BoxSide()), BoxCenter());
    // Without a picture the image exists but is disabled, so the timing and the reward stay the
    // same.
    _picture->SetEnabled(!!_figurePicture);
    PutBehindStars(_picture->GetNode());
    SoundService::Play(SoundService::Sound::Place);
    for (float elapsed = 0; elapsed < PictureFadeTime;) {
        // Time is added after the wait and before the colour is set, so the last pass clamps to 1
        // and leaves the picture at full strength.
        co_await NextFrame();
        elapsed += Time::Delta();
        _picture->SetColor(_figure->Tint.Faded(Clamp01(elapsed / PictureFadeTime)));
    }

    _hop = 0;
    co_await WaitSeconds(0.3f);
    LaunchSpecial(BoxCenter());
    Sparkles().Burst(BoxCenter(), 14, BoxSide() * 0.3f);
    co_await WaitSeconds(1.6f);
    // The sky stays until the reward is gone; lifting it starts the fade of stars, lines and
    // picture.
    while (HasSpecial())
        co_await NextFrame();
    _sky.Lift();
    StartRoutine(FinishRoutine(0, 0.8f));
}
