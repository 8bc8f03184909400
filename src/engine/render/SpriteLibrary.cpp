/*
 * Reads the list of sprites at the first lookup and answers later ones from memory. The library
 * owns the textures and sprites, and hands out references to them. Pictures are not decoded by
 * reading the list, which gives their sizes.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/base/Lists.h"
#include "engine/scene/FieldList.h"
#include "engine/storage/Resources.h"

namespace {

constexpr const char* ListFile = "sprites.json";

int ReadSide(const FieldValue& value)
{
    if (value.AsInt() < 1 || value.AsInt() > Pixels::MaxSide)
        value.Fail("no texture has such a side");
    return value.AsInt();
}

} // namespace

Ref<Sprite> SpriteLibrary::Find(const std::string& name)
{
    // While the list does not exist, each lookup checks for it again.
    if (!_isRead && Resources::Exists(ListFile))
        FieldValue::ReadFile(ListFile, [this](const FieldValue& list) { ReadList(list); });
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : found->second.get();
}

void SpriteLibrary::ReadList(const FieldValue& list)
{
    // Textures come first, because AddSprite looks them up by path.
    list.Member("textures").ForEachMember([this](const std::string& path, const FieldValue& entry) {
        _textures[path] = Texture::FromFile(path, ReadSide(entry.Member("width")), ReadSide(entry.Member("height")));
    });
    list.Member("sprites").ForEachMember(
        [this](const std::string& name, const FieldValue& entry) { AddSprite(name, entry); });
    // Set last, so a list that failed is read again at the next lookup.
    _isRead = true;
}

void SpriteLibrary::AddSprite(const std::string& name, const FieldValue& entry)
{
    const auto texture = _textures.find(entry.Member("texture").AsText());
    if (texture == _textures.end())
        entry.Fail("its texture is not listed");
    // Starts with an empty rectangle, which the entry must then supply; border and dominant colour
    // are optional.
    auto sprite = std::make_unique<Sprite>(name, texture->second.get(), Rectangle{});
    ReadField(entry.Member("rect"), sprite->_rect);
    if (entry.Has("border"))
        ReadField(entry.Member("border"), sprite->_border);
    if (entry.Has("dominant") && !entry.Member("dominant").IsNull())
        ReadField(entry.Member("dominant"), sprite->_dominantColor.emplace());
    _sprites[name] = std::move(sprite);
}

void SpriteLibrary::ReleaseAllBut(const std::vector<Ref<Texture>>& kept)
{
    // The texture objects stay in the map, so sprites keep valid references.
    for (const auto& [path, texture] : _textures)
        if (!Contains(kept, Ref<Texture>(*texture)))
            texture->ReleaseFromGpu();
}
