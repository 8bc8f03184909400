#pragma once

#include "core/content/PuzzleCategory.h"
#include "engine/canvas/Graphic.h"

#include <array>

class CanvasGroup;
class Image;
class RawImage;
class RenderTexture;

// Covers everything while a scene loads: a sky gradient on which three of the category's items hop in turn.
// It is built in code, and shows only pictures that are already there.
class UILoadingScreen final : public Graphic {
public:
    // Inactive until it is shown.
    static UILoadingScreen& Create(Node& canvas);

    // Ends when the screen has faded in.
    Routine Show(Ref<PuzzleCategory> category);
    // Fades out, but not before the screen has been up long enough not to flicker.
    void Hide();

    UILoadingScreen();
    ~UILoadingScreen() override;
    void FillMesh(Mesh& mesh) override;

private:
    static constexpr int HopperCount = 3;

    struct Hopper {
        Ref<Image> Picture;
        Ref<Image> Shadow;
    };

    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

    void Build();
    // Keeps what the page that started the load showed until the screen has faded in over it.
    void DrawCurtain();
    void LiftCurtain();
    void KeepOnTop();
    void Open(Ref<PuzzleCategory> category, double shownAt);
    void PickPictures(Ref<PuzzleCategory> category);
    void Animate();
    Routine FadeOutRoutine();

    Ref<CanvasGroup> _group;
    Ref<RawImage> _curtain;
    std::unique_ptr<RenderTexture> _curtainPicture;
    std::array<Hopper, HopperCount> _hoppers;
    RoutineHandle _hiding;
    double _shownTime = 0;
    float _time = 0;
};
