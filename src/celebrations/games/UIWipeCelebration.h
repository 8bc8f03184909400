#pragma once

#include "celebrations/CelebrationGame.h"

// Sand, snow or clouds cover the screen, and the child wipes them away; when most are gone, the rest melt.
// The reward comes out of a chest that lay under them or, without a chest, out of the cleared scene.
class UIWipeCelebration final : public CelebrationGame, public IPressHandler, public IDragHandler {
public:
    void ListFields(FieldList& fields) override;
    void ReleaseAll() override;

private:
    struct Tile {
        Ref<UIPooledImage> Image; // none once it is cleared
        Vec2 Position;
        ::Color Color;
        bool IsClearing = false;
        float Clearing = 0; // seconds into its fade, below 0 while it waits to begin
    };

    enum class ChestState { Covered, Ready, Opening, Opened };

    void OnInit() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    void HideReward();
    void BuildTiles();
    void BuildTool();
    void Wipe(Vec2 at);
    void StartClearing(Tile& tile, float delay);
    void FadeTile(Tile& tile, float dt);
    void MeltRest();
    void MoveTool(float dt);
    void WatchChest();
    bool IsChestCovered() const;
    Routine ChestRoutine();
    void OpenChest();
    Routine HintRoutine();
    Routine WipeHint();
    bool IsWipingOver() const { return _isFinishing || _chestState != ChestState::Covered; }
    Vec2 ToolRest() const { return {Size().x / 2, _toolBottom + _toolSize / 2}; }
    // Follows the stage's size, so that turning the screen cannot put the chest out of reach.
    Vec2 HidingPlace() const { return OnStage(_hidingSpot); }

    Sprites _tileSprites;
    Color _tileColor;
    std::vector<Color> _tilePalette;
    float _tileSize = 320;
    float _tileStep = 180;
    float _tileJitter = 50;
    float _wipeRadius = 170;
    float _clearDuration = 0.45f;
    float _autoClearAt = 0.8f;
    float _autoClearSpread = 0.6f;
    Ref<Sprite> _sparkleSprite;
    Color _sparkleColor;
    Ref<Sprite> _toolSprite;
    float _toolSize = 220;
    float _toolTilt = 0;
    float _toolBottom = 30;
    float _toolFollowSpeed = 25;
    float _toolReturnSpeed = 7;
    float _toolWiggle = 12;
    float _toolWiggleSpeed = 14;
    Ref<Sprite> _toolSpinSprite;
    Vec2 _toolSpinOffset;
    float _toolSpinSize = 0.6f;
    float _toolSpinSpeed = 900;
    float _toolSpinAcceleration = 4;
    Ref<Template> _popEffectTemplate;
    float _uncoverRadius = 210;
    Ref<Sprite> _chestSprite;
    Sprites _hiddenSprites; // when there are any, one of them is the chest
    Ref<Sprite> _chestOpenSprite;
    float _chestSize = 300;
    Ref<Template> _chestEffectTemplate;
    Ref<Template> _chestBurstTemplate;
    float _chestShakeTime = 0.3f;
    bool _chestOpensItself = false;
    float _idleToChestHint = 1.5f;
    float _idleToHint = 4;

    std::vector<Tile> _tiles;
    CelebrationSparkles* _tileSparkles = nullptr;
    std::size_t _startedCount = 0;
    std::size_t _clearedCount = 0;
    bool _autoCleared = false;
    Vec2 _hidingSpot;
    Ref<UIPooledImage> _chest;
    ChestState _chestState = ChestState::Covered;
    Ref<Node> _tool;
    Ref<Node> _toolSpin;
    Vec2 _toolTarget;
    float _toolSpinCurrent = 0;
    std::vector<int> _pressed;
    bool _dragging = false;
    bool _touched = false;
    float _idleTime = 0;
    Ref<Node> _hintAnchor;
    bool _isFinishing = false;
};
