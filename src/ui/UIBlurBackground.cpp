#include "ui/UIBlurBackground.h"

#include "engine/base/Static.h"
#include "engine/base/Time.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RawImage.h"
#include "engine/platform/Screen.h"
#include "engine/render/Gpu.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/World.h"

#include <limits>

namespace {

struct Backdrops {
    UIBlurBackground::Still Still;
    std::int64_t StillFrame = -1;
    int CoveringCount = 0;
    Event<> CoveringChanged;
    float LastCaptureAt = std::numeric_limits<float>::lowest();
};

} // namespace

UIBlurBackground::UIBlurBackground() = default;
UIBlurBackground::~UIBlurBackground() = default;

void UIBlurBackground::ListFields(FieldList& fields)
{
    fields.Add("_blurMaterial", _blurMaterial);
    fields.Add("_downsample", _downsample);
    fields.Add("_iterations", _iterations);
    fields.Add("_radius", _radius);
    fields.Add("_flip", _flip);
    fields.Add("_fallbackColor", _fallbackColor);
    fields.Add("_sourceTexture", _sourceTexture);
    fields.Add("_captureOnEnable", _captureOnEnable);
    fields.Add("_hiddenWhileCapturing", _hiddenWhileCapturing);
}

int UIBlurBackground::CoveringCount()
{
    return Static<Backdrops>().CoveringCount;
}

Event<>& UIBlurBackground::CoveringChanged()
{
    return Static<Backdrops>().CoveringChanged;
}

float UIBlurBackground::LastCaptureAt()
{
    return Static<Backdrops>().LastCaptureAt;
}

void UIBlurBackground::OnEnable()
{
    if (_sourceTexture) {
        ShowTexture(*_sourceTexture);
    } else if (_captureOnEnable) {
        _hiddenWhileCapturing->SetAlpha(0);
        Capture([this] {
            _hiddenWhileCapturing->SetAlpha(1);
            SetCovering(true);
        });
    }
}

UIBlurBackground::Still UIBlurBackground::TakeStill()
{
    Backdrops& backdrops = Static<Backdrops>();
    if (backdrops.StillFrame != Time::FrameCount())
        DropStill();
    return std::exchange(backdrops.Still, {});
}

void UIBlurBackground::DropStill()
{
    Static<Backdrops>().Still = {};
}

void UIBlurBackground::OnDisable()
{
    if (_isCovering && _result) {
        Backdrops& backdrops = Static<Backdrops>();
        backdrops.Still = {std::move(_result), Picture().UvRect()};
        backdrops.StillFrame = Time::FrameCount();
    }
    if (!_sourceTexture)
        Release();
    SetCovering(false);
}

void UIBlurBackground::Capture(std::function<void()> onDone)
{
    Static<Backdrops>().LastCaptureAt = Time::RealNow();
    _routine.Stop();
    _isReady = false;
    _routine = StartRoutine(CaptureRoutine(std::move(onDone)));
}

Routine UIBlurBackground::CaptureRoutine(std::function<void()> onDone)
{
    Screen::SetRenderInterval(1);
    co_await NextFrame();
    co_await EndOfFrame();
    CaptureScreen();
    if (onDone)
        onDone();
}

void UIBlurBackground::CaptureScreen()
{
    if (Screen::Width() <= 0 || Screen::Height() <= 0) {
        Picture().SetTexture(nullptr);
        Picture().SetColor(_fallbackColor);
        return;
    }
    const RenderTexture::Temporary screen = RenderTexture::GetTemporary(Screen::Width(), Screen::Height());
    Gpu::CaptureScreen(*screen);
    Process(*screen, _flip == FlipMode::Always || (_flip == FlipMode::Auto && Gpu::TextureCoordinatesStartAtTop),
            Covering(_shownPart));
}

void UIBlurBackground::ShowTexture(Texture& texture)
{
    _routine.Stop();
    Process(texture, false);
}

// Upright, a scene's tray lies below its picture and would fill much of the backdrop; beside a wide picture it is a
// narrow strip, which stays.
void UIBlurBackground::ShowOnlyWhenUpright(const Node& part)
{
    if (Screen::Width() >= Screen::Height())
        return ShowOnly(Rectangle{0, 0, 1, 1});
    const Node& screen = World::Root();
    const auto corners = part.WorldCorners();
    const Vec2 from = (screen.InverseTransformPoint(corners[0]) - screen.Rect().Min()) / screen.Size();
    const Vec2 to = (screen.InverseTransformPoint(corners[2]) - screen.Rect().Min()) / screen.Size();
    const Rectangle whole{0, 0, 1, 1};
    ShowOnly(Rectangle::FromCorners(whole.Nearest(from), whole.Nearest(to)));
}

// The middle of the part, as wide or as high as the backdrop's shape allows. The blur smears in what lies around
// the part, so its edges are left out.
Rectangle UIBlurBackground::Covering(const Rectangle& part) const
{
    constexpr float Smear = 0.03f;
    const Vec2 pixels(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    const Vec2 backdrop = GetNode().Size();
    if (part == Rectangle{0, 0, 1, 1} || backdrop.x < 1 || backdrop.y < 1 || part.width <= 0 || part.height <= 0)
        return part;
    const Rectangle inner = Rectangle::FromCorners(part.PointAt(Vec2(Smear)), part.PointAt(Vec2(1 - Smear)));
    const Vec2 seen = inner.Size() * pixels;
    const float shape = backdrop.x / backdrop.y;
    const Vec2 cut = seen.x / seen.y > shape ? Vec2(seen.y * shape, seen.y) : Vec2(seen.x, seen.x / shape);
    const Vec2 size = cut / pixels;
    return {inner.Center().x - size.x / 2, inner.Center().y - size.y / 2, size.x, size.y};
}

void UIBlurBackground::Process(Texture& source, bool flip, const Rectangle& part)
{
    const int width = std::max(1, source.Width() / std::max(1, _downsample));
    const int height = std::max(1, source.Height() / std::max(1, _downsample));
    if (!_result || _result->Width() != width || _result->Height() != height)
        _result = std::make_unique<RenderTexture>("BlurBackground", width, height);

    const RenderTexture::Temporary halfway = RenderTexture::GetTemporary(width, height);
    Gpu::Blit(source, *_result);
    _blurMaterial->SetFloat("_Radius", _radius);
    for (int i = 0; i < _iterations; ++i) {
        Gpu::Blit(*_result, *halfway, _blurMaterial.Get(), 0);
        Gpu::Blit(*halfway, *_result, _blurMaterial.Get(), 1);
    }

    Picture().SetTexture(*_result);
    Picture().SetColor(Color::White);
    Picture().SetUvRect(flip ? Rectangle{part.x, 1 - part.y, part.width, -part.height} : part);
    _isReady = true;
}

void UIBlurBackground::Release()
{
    Picture().SetTexture(nullptr);
    _result.reset();
    _isReady = false;
}

void UIBlurBackground::SetCovering(bool covering)
{
    if (std::exchange(_isCovering, covering) == covering)
        return;
    Static<Backdrops>().CoveringCount += covering ? 1 : -1;
    CoveringChanged().Raise();
}

RawImage& UIBlurBackground::Picture() const
{
    return GetNode().Get<RawImage>();
}
