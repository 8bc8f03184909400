/*
 * Holds the record of one item and answers from it what the item is called, where it fits, which
 * others count as the same and where its picture comes from. A plain sprite comes first
 * throughout, and stored art counts only without one. The stored picture is then found in
 * SecretContent by the item's key.
 */
#include "core/content/PuzzleItem.h"

#include "core/content/TypeMatching.h"
#include "engine/render/Texture.h"
#include "engine/scene/FieldList.h"

void PuzzleItem::ListFields(FieldList& fields)
{
    fields.Add("_type", _type);
    fields.Add("_sceneTypes", _sceneTypes);
    fields.Add("_placements", _placements);
    fields.Add("_sprite", _sprite);
    fields.Add("_texture", _texture);
    fields.Add("_textureGuid", _textureGuid);
    fields.Add("_isStoredArt", _isStoredArt);
    fields.Add("_art", _art);
    fields.Add("_strippedSpriteName", _strippedSpriteName);
    fields.Add("_strippedTextureName", _strippedTextureName);
    fields.Add("_scale", _scale);
    fields.Add("_hasPivot", _hasPivot);
    fields.Add("_pivot", _pivot);
    fields.Add("_isSecret", _isSecret);
    fields.Add("_subtype", _subtype);
}

const std::string& PuzzleItem::DisplayName() const
{
    // The texture's name serves only when there is a texture and no sprite. Otherwise this is the
    // sprite's name, or the one recorded in its place, which may be empty.
    return !_sprite && _texture ? TextureName() : SpriteName();
}

std::vector<std::string> PuzzleItem::GetLegacyKeys() const
{
    std::vector<std::string> keys;
    if (!SpriteName().empty())
        keys.push_back(SpriteName());
    // Empty names give no key, and a texture named like its sprite gives one key rather than two.
    if (!TextureName().empty() && TextureName() != SpriteName())
        keys.push_back(TextureName());
    return keys;
}

bool PuzzleItem::Matches(int wantedType, int wantedScene, PlacementType wantedPlacement) const
{
    // All three masks have to match. An item of type 6 fits a wanted type of 2, 4 or 0, but not 1.
    return TypeMatching::Matches(_type, wantedType) && TypeMatching::Matches(_sceneTypes, wantedScene) &&
           TypeMatching::Matches(_placements, wantedPlacement);
}

bool PuzzleItem::IsFloating(PlacementType placement)
{
    constexpr PlacementType Resting =
        PlacementType::Stand | PlacementType::Branch | PlacementType::Rivershore | PlacementType::Seashore;
    // One resting flag is enough to rule floating out: Fly with Branch is not floating, while Fly
    // alone is. AboveWater counts on neither side, so alone it gives false, as does NONE.
    return !HasAny(placement, Resting) && HasAny(placement, PlacementType::Fly | PlacementType::UnderWater);
}

bool PuzzleItem::IsSameKind(const PuzzleItem& other) const
{
    // The checks for a sprite and for a subtype keep two items that both lack one from passing as
    // the same kind.
    return this == &other || (_sprite && _sprite == other._sprite) ||
           (_isStoredArt && other._isStoredArt && _textureGuid == other._textureGuid) ||
           (HasSubtype() && _subtype == other._subtype);
}

Ref<Sprite> PuzzleItem::Sprite() const
{
    return IsStoredArt() ? SecretContent::GetSprite(EnumUnlockKind::Item, Key(), _art) : _sprite;
}

std::string PuzzleItem::PictureFile() const
{
    if (IsStoredArt())
        return SecretContent::ResourcePath(EnumUnlockKind::Item, Key());
    // A plain sprite's texture is named by its file.
    return _sprite && _sprite->GetTexture() ? _sprite->GetTexture()->Name() : std::string();
}

Ref<Sprite> PuzzleItem::LoadedSprite() const
{
    return IsStoredArt() ? SecretContent::GetLoadedSprite(EnumUnlockKind::Item, Key()) : _sprite;
}

PictureId PuzzleItem::ArtKey() const
{
    // The stored key is a view into this item's own string, so the PictureId must not outlive the
    // item.
    return IsStoredArt() ? PictureId{nullptr, _textureGuid} : PictureId{_sprite, {}};
}

Vec2 PuzzleItem::ArtSize() const
{
    if (_sprite)
        return _sprite->Size();
    // The size of stored art comes from the rectangle in the record, so nothing has to be built to
    // learn it.
    return _isStoredArt ? _art.Rect.Size() : Vec2(0);
}

const std::string& PuzzleItem::SpriteName() const
{
    return _sprite ? _sprite->Name() : _strippedSpriteName;
}

const std::string& PuzzleItem::TextureName() const
{
    return _texture ? _texture->Name() : _strippedTextureName;
}
