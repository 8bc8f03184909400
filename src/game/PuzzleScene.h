#pragma once

#include "core/content/PuzzleItem.h"
#include "engine/scene/Template.h"
#include "game/BankLayout.h"

#include <array>

class BankItem;
class Image;
class SafeAreaFitter;
class SceneItemCell;
class SceneLayout;
class UITapHint;

// A picture with cells to fill, and a bank of pieces beside it. On a dormant template it answers questions about the
// scene; an instance is prepared once, and then takes the pieces that the child brings to their cells.
class PuzzleScene final : public Component {
public:
    // In design units, every picture is this high.
    static constexpr float MeasureHeight = 1080;
    static constexpr const char* HintKey = "PuzzleScene";

    void ListFields(FieldList& fields) override;

    // Its identity in the progress records and the art store; empty when it has none.
    const std::string& Key() const { return _templateGuid; }
    const std::string& Name() const { return GetNode().Name(); }
    bool IsSecret() const { return _isSecret; }
    int SceneTypes() const { return _sceneType; }
    const std::vector<Ref<SceneItemCell>>& Cells() const { return _cells; }
    Ref<Sprite> CardSprite() const { return _card; }
    bool HasCard() const { return !!_card; }
    // Whether some cell takes the item.
    bool Accepts(const PuzzleItem& item) const;

    // The picture
    bool IsBackgroundStored() const { return _isBackgroundStored; }
    // Its rectangle is the picture's.
    const Node& Picture() const;
    bool IsArtReady() const;
    // Builds a stored picture now if need be.
    Ref<Sprite> ButtonSprite() const;
    SecretContent::ArtRequest BackgroundArtRequest() const { return {EnumUnlockKind::Scene, Key(), _backgroundArt}; }
    // Throws when the picture cannot be built.
    Routine PreloadBackground() const;
    void HoldArt() const;
    void ReleaseArt() const;

    // Sizes
    float SceneFit() const { return _sceneFit; }
    float PixelsPerUnit() const;
    float StandardItemSize() const;
    // How much larger than the picture has them the items are, with their cells' zones: above 1 on a screen held
    // upright, where they are as large as with the screen turned.
    float ItemBoost() const;
    // The same on every screen: in design units.
    float MeasuredStandardItemSize() const { return _itemSize * MeasureHeight; }
    Vec2 MeasureSize(const Node& target) const;

    // Play
    Routine Prepare(Ref<Template> bankItemTemplate, Ref<Template> itemViewTemplate);
    // The piece's own cell, when it is near enough; otherwise null.
    Ref<SceneItemCell> GetSnapCell(const BankItem& piece) const;
    bool PlaceBankItem(BankItem& piece);
    void KeepDraggedPiecesOnTop();
    void PlayWinWave();
    void CollectPlacedSprites(std::vector<Ref<Sprite>>& result) const;
    void ReleasePooledEffects();

private:
    // A cell's piece for as long as it is not placed, and where it waits.
    struct WaitingPiece {
        Ref<BankItem> Piece;
        int Slot = 0;
        float Jitter = 0;
    };

    struct FilledCell {
        int Index;
        Ref<PuzzleItem> Item;
    };

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void Clear();
    void ApplyLayout();
    void ShowLayoutTheItems(const std::vector<FilledCell>& filled);
    std::vector<FilledCell> ChooseItems();
    void HideUnlistedCells();
    Routine AwaitPlainPictures(const std::vector<FilledCell>& filled, std::vector<int>& absent);
    void DropCellsWithoutPicture(std::vector<FilledCell>& filled, const std::vector<int>& absent);
    void FitItemsToCells(const std::vector<FilledCell>& filled);
    void CreatePiece(const FilledCell& filled, int slot, int slotCount, const Template& bankItemTemplate,
                     const Template& itemViewTemplate);

    void PlaceBankItems();
    BankLayout::Place GetBankPlace(const WaitingPiece& waiting, int slotCount, Vec2 itemSize) const;
    std::array<Vec2, 4> BankAndButtonCorners() const;

    void SpawnPlaceEffect(const SceneItemCell& cell);
    Routine WinWaveRoutine();
    Routine HintRoutine();
    Ref<BankItem> FirstPieceInBank() const;
    bool IsAnyPieceDragged() const;
    void StopHint();

    Ref<Image> _background;
    bool _isSecret = false;
    bool _isBackgroundStored = false;
    SecretArt _backgroundArt;
    std::string _templateGuid;
    std::vector<Ref<SceneItemCell>> _cells;
    Ref<Node> _bankRect;
    float _bankGap = 16;
    float _itemSize = 0.47f;
    float _bankJitter = 0.08f;
    Color _cellFillColor;
    int _sceneType = 0;
    Ref<Sprite> _card;
    Ref<SafeAreaFitter> _safeArea;
    Ref<SceneLayout> _layout;

    std::vector<WaitingPiece> _bank; // by cell
    int _bankSlotCount = 0;
    int _targetCount = 0;
    int _filledCount = 0;
    float _sceneFit = 1;
    std::array<Vec2, 4> _laidOutCorners;
    RoutineHandle _hintRoutine;
    Ref<UITapHint> _hint;
    Ref<Node> _hintTarget;
    RoutineHandle _winWave;
    std::vector<Vec2> _restingScales;
};
