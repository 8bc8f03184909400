/*
 * Runs a loading screen that fades in, loops its pictures and fades out again. Show hands the
 * setup to Open, which picks the pictures and puts a still of the old page underneath as a
 * curtain, and then raises the group's alpha frame by frame. Hide starts a second routine that
 * waits out the minimum time, lowers the alpha and switches the node off. Both routines write the
 * same alpha and share _shownTime, so Open stops a running fade-out first. Timing uses real time
 * throughout.
 */
#include "ui/UILoadingScreen.h"

#include "engine/base/Easing.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/base/Static.h"
#include "engine/base/Time.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/DrawingLayer.h"
#include "engine/canvas/RawImage.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/storage/Resources.h"
#include "game/ItemView.h"
#include "ui/UIBlurBackground.h"

#include <algorithm>

namespace {

constexpr Color TopColor{0.47f, 0.78f, 1};
constexpr Color BottomColor{1, 0.95f, 0.82f};

constexpr float FadeIn = 0.2f;
constexpr float FadeOut = 0.3f;
// Counted from the end of the fade-in, not from the call to Show.
constexpr float MinShown = 0.9f;

constexpr float HopperSize = 250;
constexpr float HopperSpacing = 310;
// Feet at half a picture below the middle, so a full-size picture at rest is centred on the
// screen.
constexpr float Ground = -HopperSize / 2;
constexpr float HopHeight = 90;
constexpr float HopsPerSecond = 1.5f;
// In hops, behind the picture on the left.
constexpr float HopLag = 0.28f;
constexpr float ShadowAlpha = 0.16f;

Pixels SoftDisc(int side)
{
    const float radius = (side - 1) / 2.f;
    Pixels pixels{side, side, Bytes(side * side * 4, 255)};
    for (int i = 0; i < side * side; ++i) {
        // Pixel indices run from 0 to side - 1, so for a side of 64 the middle is 31.5. Halfway
        // out, edge is 0.5 and the alpha 127; the colour stays white so that SetColor can tint it.
        const float edge = SmoothStep(Distance(Vec2(i % side, i / side), Vec2(radius)) / radius);
        pixels.Data[i * 4 + 3] = static_cast<std::uint8_t>((1 - edge) * 255);
    }
    return pixels;
}

struct ShadowArt {
    static constexpr int Side = 64;

    std::unique_ptr<Texture> Disc = Texture::FromPixels("LoadingShadow", SoftDisc(Side));
    // Must stay below Disc: members are initialised in the order of declaration, and the sprite is
    // built from the finished texture.
    Sprite Picture{"LoadingShadow", *Disc, {0, 0, Side, Side}};
};

Image& AddImage(Node& parent, std::string name, Vec2 size, Vec2 position)
{
    Node& node = parent.CreateChild(std::move(name));
    node.SetSize(size);
    node.SetPosition(position);
    Image& image = node.Add<Image>();
    image.SetHitTarget(false);
    return image;
}

} // namespace

// Defined here and not in the header, where RenderTexture is only declared: the unique_ptr needs
// the full type to delete its picture.
UILoadingScreen::UILoadingScreen() = default;
UILoadingScreen::~UILoadingScreen() = default;

UILoadingScreen& UILoadingScreen::Create(Node& canvas)
{
    Node& node = canvas.CreateChild("LoadingScreen");
    node.SetActive(false);
    node.Stretch();
    auto& screen = node.Add<UILoadingScreen>();
    screen.Build();
    return screen;
}

// A sibling just beneath the screen, since the screen's fade would fade it too. It lasts only for the fade-in.
void UILoadingScreen::DrawCurtain()
{
    // Without a still there is no curtain, and the screen simply fades in over whatever is there.
    UIBlurBackground::Still still = UIBlurBackground::TakeStill();
    if (!still.Picture)
        return;
    // Drops a curtain left from an earlier Show, whose node would otherwise lose its last
    // reference here.
    LiftCurtain();
    Node& node = GetNode().Parent()->CreateChild("LoadingCurtain");
    node.Stretch();
    node.Add<DrawingLayer>();
    _curtain = node.Add<RawImage>();
    _curtain->SetHitTarget(false);
    // The screen owns the texture that the image draws, so it is stored before the image is
    // pointed at it.
    _curtainPicture = std::move(still.Picture);
    _curtain->SetTexture(*_curtainPicture);
    _curtain->SetUvRect(still.UvRect);
}

// Can be called with no curtain up. The node that draws the texture is destroyed before the
// texture is released.
void UILoadingScreen::LiftCurtain()
{
    if (_curtain)
        _curtain->GetNode().Destroy();
    _curtain = nullptr;
    _curtainPicture.reset();
}

void UILoadingScreen::Build()
{
    _group = GetNode().Add<CanvasGroup>();
    GetNode().Add<DrawingLayer>();
    for (int i = 0; i < HopperCount; ++i) {
        // Gives x = -310, 0 and 310 for the three hoppers.
        const Vec2 spot((i - 1) * HopperSpacing, Ground);
        Image& shadow = AddImage(GetNode(), "Shadow", {175, 40}, spot);
        shadow.SetSprite(Static<ShadowArt>().Picture);
        shadow.SetColor(Color::Black.WithAlpha(ShadowAlpha));
        Image& picture = AddImage(GetNode(), "Hopper", Vec2(HopperSize), spot);
        // With the pivot at the feet, the squash in Animate scales the picture from the ground up
        // and not around its middle.
        picture.GetNode().SetPivot({0.5f, 0});
        picture.SetPreserveAspect(true);
        _hoppers[i] = {picture, shadow};
    }
}

void UILoadingScreen::FillMesh(Mesh& mesh)
{
    const auto corner = [this](Vec2 uv, Color color) { return Mesh::Vertex{GetNode().Rect().PointAt(uv), color, uv}; };
    mesh.AddQuad(corner({0, 0}, BottomColor), corner({0, 1}, TopColor), corner({1, 1}, TopColor),
                 corner({1, 0}, BottomColor));
}

Routine UILoadingScreen::Show(Ref<PuzzleCategory> category)
{
    // The time is set ahead to the expected end of the fade-in, so a Hide that comes during it
    // still waits. Shown at 10.0 s, the screen begins to fade out at 11.1 s at the earliest.
    Open(category, Time::ExactRealNow() + FadeIn);
    for (float elapsed = 0; elapsed < FadeIn; elapsed += Time::RealDelta()) {
        _group->SetAlpha(elapsed / FadeIn);
        co_await NextFrame();
    }
    _group->SetAlpha(1);
    // Slow frames can stretch the fade-in, so the time is taken again once the screen is really
    // up.
    _shownTime = Time::ExactRealNow();
    LiftCurtain();
}

void UILoadingScreen::Open(Ref<PuzzleCategory> category, double shownAt)
{
    // A fade-out still running would go on lowering the alpha and then switch the screen off.
    _hiding.Stop();
    PickPictures(category);
    _shownTime = shownAt;
    GetNode().SetActive(true);
    DrawCurtain();
    KeepOnTop();
    _time = 0;
    Animate();
}

void UILoadingScreen::PickPictures(Ref<PuzzleCategory> category)
{
    std::vector<Ref<Sprite>> candidates;
    if (category)
        for (const Ref<PuzzleItem>& item : category->Items())
            if (!item->IsSecret() && item->LoadedSprite())
                candidates.push_back(item->LoadedSprite());
    Random::Shuffle(candidates);
    // Cuts a longer list and pads a shorter one with null. One loaded item gives a picture on the
    // left and two empty places; a null category gives three.
    candidates.resize(HopperCount);

    for (int i = 0; i < HopperCount; ++i) {
        _hoppers[i].Shadow->SetEnabled(!!candidates[i]);
        _hoppers[i].Picture->ShowSprite(candidates[i]);
        _hoppers[i].Picture->GetNode().SetSize(ItemView::Fit(candidates[i], Vec2(HopperSize)));
    }
}

void UILoadingScreen::Hide()
{
    if (!GetNode().IsActive())
        return;
    _hiding.Stop();
    _hiding = StartRoutine(FadeOutRoutine());
}

Routine UILoadingScreen::FadeOutRoutine()
{
    // While _shownTime still lies ahead the difference is negative, which keeps this waiting too.
    while (Time::ExactRealNow() - _shownTime < MinShown)
        co_await NextFrame();
    for (float elapsed = 0; elapsed < FadeOut; elapsed += Time::RealDelta()) {
        _group->SetAlpha(1 - elapsed / FadeOut);
        co_await NextFrame();
    }
    GetNode().SetActive(false);
}

void UILoadingScreen::Update()
{
    _time += Time::RealDelta();
    Animate();
}

// The new scene and any page are added after it.
void UILoadingScreen::LateUpdate()
{
    // Show sets the alpha to 0 right after Open, without a pause between, so a new curtain is not
    // lifted by the alpha of the last showing.
    if (_curtain && _group->Alpha() >= 1)
        LiftCurtain();
    KeepOnTop();
}

void UILoadingScreen::KeepOnTop()
{
    // The curtain goes last first and the screen after it, which leaves the curtain directly
    // beneath.
    if (_curtain)
        _curtain->GetNode().SetAsLastSibling();
    GetNode().SetAsLastSibling();
}

void UILoadingScreen::OnDisable()
{
    // The curtain is a sibling, so it would stay on view if the screen were switched off during
    // the fade-in.
    LiftCurtain();
}

void UILoadingScreen::Animate()
{
    // While what the scene needs is on its way, the pictures light up from the left as it arrives.
    const float arrived = Resources::ArrivedShare() * HopperCount;
    for (int i = 0; i < HopperCount; ++i) {
        // With half arrived the value is 1.5: the left picture is at 1, the middle one at 0.675
        // and the right one at 0.35.
        _hoppers[i].Picture->SetRenderAlpha(0.35f + 0.65f * std::clamp(arrived - i, 0.f, 1.f));
        // Each whole number is a landing, so a hop takes two thirds of a second. The clamp keeps
        // the later hoppers on the ground until their turn; the third starts after about 0.37 s.
        const float phase = std::max(_time * HopsPerSecond - i * HopLag, 0.f);
        const float height = std::abs(std::sin(phase * Pi));
        const float stretch = 0.94f + 0.11f * height;
        Node& picture = _hoppers[i].Picture->GetNode();
        picture.SetPosition({picture.Position().x, Ground + height * HopHeight});
        // Width and height always add up to 2: 1.06 by 0.94 on the ground, 0.95 by 1.05 at the
        // top.
        picture.SetScale({2 - stretch, stretch});
        _hoppers[i].Shadow->GetNode().SetScale(1 - 0.4f * height);
        _hoppers[i].Shadow->SetRenderAlpha(1 - 0.5f * height);
    }
}
