#pragma once

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Rectangle.h"
#include "engine/scene/Node.h"

class CanvasGroup;
class Material;
class RawImage;
class RenderTexture;
class Texture;

// Shows a small, blurred copy of the screen, or of a given texture, in its node's raw image.
// One that captures when it is enabled, as those behind the pages do, then counts as covering the screen.
class UIBlurBackground final : public Component {
public:
    enum class FlipMode { Auto = 0, Never = 1, Always = 2 };

    UIBlurBackground();
    ~UIBlurBackground() override;
    void ListFields(FieldList& fields) override;

    // Takes the picture at the end of the next drawn frame.
    void Capture(std::function<void()> onDone);
    void ShowTexture(Texture& texture);
    // Later captures show only this part of the screen, in fractions of it from its bottom left, cut to cover the
    // backdrop's rectangle.
    void ShowOnly(const Rectangle& part) { _shownPart = part; }
    // On a screen held upright, only what lies under the node, as far as it is on the screen; a wider screen shows the
    // whole of itself.
    void ShowOnlyWhenUpright(const Node& part);
    void Release();
    bool IsReady() const { return _isReady; }

    // A blurred picture and how to show it.
    struct Still {
        std::unique_ptr<RenderTexture> Picture;
        Rectangle UvRect;
    };

    // What a covering backdrop showed when it was switched off in this frame, for whoever covers the screen next,
    // so that nothing bare shows in between. Empty when there is none.
    static Still TakeStill();
    // A still that nobody took in its frame is not kept.
    static void DropStill();

    static int CoveringCount();
    static Event<>& CoveringChanged();
    // In real time.
    static float LastCaptureAt();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Release(); }

    Routine CaptureRoutine(std::function<void()> onDone);
    void CaptureScreen();
    void Process(Texture& source, bool flip, const Rectangle& part = {0, 0, 1, 1});
    Rectangle Covering(const Rectangle& part) const;
    void SetCovering(bool covering);
    RawImage& Picture() const;

    Ref<Material> _blurMaterial;
    int _downsample = 4;
    int _iterations = 3;
    float _radius = 1.5f;
    FlipMode _flip = FlipMode::Auto;
    Color _fallbackColor{0.45f, 0.33f, 0.2f, 1};
    Ref<Texture> _sourceTexture;
    bool _captureOnEnable = false;
    Ref<CanvasGroup> _hiddenWhileCapturing;
    Rectangle _shownPart{0, 0, 1, 1};

    std::unique_ptr<RenderTexture> _result;
    RoutineHandle _routine;
    bool _isReady = false;
    bool _isCovering = false;
};
