/*
 * Binds a scene's field names to its members and answers questions about its picture, its art and
 * its sizes. The picture is either a sprite set on the background or one from the art store, and
 * ButtonSprite chooses between them. Awake takes a hold on stored art and OnDestroy gives it back.
 * Item sizes on screen start from the background's height and are corrected by the layout.
 */
#include "game/PuzzleScene.h"

#include "engine/base/Lists.h"
#include "engine/canvas/AspectFitter.h"
#include "engine/canvas/SafeAreaFitter.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/FieldList.h"
#include "engine/storage/Resources.h"
#include "game/SceneItemCell.h"
#include "game/SceneLayout.h"
#include "game/SceneMirrorImage.h"

void PuzzleScene::ListFields(FieldList& fields)
{
    fields.Add("_background", _background);
    fields.Add("_isSecret", _isSecret);
    fields.Add("_isBackgroundStored", _isBackgroundStored);
    fields.Add("_backgroundArt", _backgroundArt);
    fields.Add("_templateGuid", _templateGuid);
    fields.Add("_cells", _cells);
    fields.Add("_bankRect", _bankRect);
    fields.Add("_bankGap", _bankGap);
    fields.Add("_itemSize", _itemSize);
    fields.Add("_bankJitter", _bankJitter);
    fields.Add("_cellFillColor", _cellFillColor);
    fields.Add("_sceneType", _sceneType);
    fields.Add("_card", _card);
    fields.Add("_safeArea", _safeArea);
    fields.Add("_layout", _layout);
}

void PuzzleScene::Awake()
{
    HoldArt();
    const Ref<Sprite> sprite = ButtonSprite();
    _background->SetSprite(sprite);
    // Only the image is disabled. Its node still gives the picture's rectangle, which the size
    // methods and the layout read.
    _background->SetEnabled(false);
    if (sprite)
        SceneMirrorImage::Build(_background->GetNode(), 0, sprite->GetTexture());
}

void PuzzleScene::OnDestroy()
{
    ReleaseArt();
}

bool PuzzleScene::Accepts(const PuzzleItem& item) const
{
    return AnyOf(_cells, [&](Ref<SceneItemCell> cell) { return cell->Takes(item, *this); });
}

const Node& PuzzleScene::Picture() const
{
    return _background->GetNode();
}

bool PuzzleScene::IsArtReady() const
{
    // A stored picture counts as ready before it is built, so true does not promise that
    // ButtonSprite returns one.
    return _isBackgroundStored || (_background && _background->GetSprite());
}

Ref<Sprite> PuzzleScene::ButtonSprite() const
{
    // A sprite already on the background wins, so once Awake has set the stored one, later calls
    // do not ask the store again.
    if (_background->GetSprite() || !_isBackgroundStored)
        return _background->GetSprite();
    return SecretContent::GetSprite(EnumUnlockKind::Scene, Key(), _backgroundArt);
}

// In a browser, the picture may still be on its way: the load waits for it, and for nothing that it does not need.
Routine PuzzleScene::PreloadBackground() const
{
    if (const Ref<Sprite> plain = _background->GetSprite(); plain && plain->GetTexture())
        Resources::Need(plain->GetTexture()->Name());
    if (_background->GetSprite() || !_isBackgroundStored)
        co_return;
    Resources::Need(SecretContent::ResourcePath(EnumUnlockKind::Scene, Key()));
    const std::vector requests(1, BackgroundArtRequest());
    co_await SecretContent::Preload(requests);
    // The end of the preload does not prove success, so the sprite is asked for here, and a
    // failure shows during the load.
    if (!ButtonSprite())
        throw ContentError("Scene " + Name() + ": the background picture is not available");
}

void PuzzleScene::HoldArt() const
{
    if (_isBackgroundStored)
        SecretContent::Hold(EnumUnlockKind::Scene, Key());
}

void PuzzleScene::ReleaseArt() const
{
    if (_isBackgroundStored)
        SecretContent::Release(EnumUnlockKind::Scene, Key());
}

float PuzzleScene::PixelsPerUnit() const
{
    return Screen::ScaleFactor();
}

float PuzzleScene::StandardItemSize() const
{
    // With a picture 1000 high, items laid out for 1200 and _itemSize 0.47, this gives 1000 * 1.2
    // * 0.47 = 564.
    return _background->GetNode().Size().y * ItemBoost() * _itemSize;
}

float PuzzleScene::ItemBoost() const
{
    const float picture = _background->GetNode().Size().y;
    const float items = _layout ? _layout->ItemHeight() : 0;
    // The boost is 1 without a layout or while either height is 0, which also keeps the division
    // from a zero height.
    return picture > 0 && items > 0 ? items / picture : 1;
}

Vec2 PuzzleScene::MeasureSize(const Node& target) const
{
    if (&target == &_background->GetNode())
        return {target.Get<AspectFitter>().AspectRatio() * MeasureHeight, MeasureHeight};
    if (!target.Parent())
        throw ContentError("Scene " + Name() + ": a cell lies outside the picture");
    // Recursion climbs to the background and sizes each level on the way back. In a picture 1440
    // wide, anchors from 0.25 to 0.75 and a size delta of 20 give 1440 * 0.5 + 20 = 740.
    return MeasureSize(*target.Parent()) * (target.AnchorMax() - target.AnchorMin()) + target.SizeDelta();
}
