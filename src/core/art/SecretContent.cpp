#include "core/art/SecretContent.h"

#include "core/art/SpriteColorUtils.h"
#include "core/art/StoredPicture.h"
#include "engine/base/Lists.h"
#include "engine/base/Static.h"
#include "engine/base/Time.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"

#include <list>
#include <map>
#include <unordered_set>

namespace {

using ArtRequest = SecretContent::ArtRequest;

// All that the store knows of one picture, built or not.
struct ArtEntry {
    std::unique_ptr<Texture> OwnTexture;
    std::unique_ptr<Sprite> OwnSprite;
    std::int64_t LastUse = 0;
    int Holds = 0;
    // The background load that is under way, and when it began.
    ObjectId Loader;
    double LoadStart = 0;
    // A picture that cannot be shown is tried again at each request, but says why only once.
    bool IsReportedHidden = false;

    bool IsPreloading() const
    {
        return Object::Exists(Loader) && Time::ExactRealNow() - LoadStart < SecretContent::PreloadStale;
    }

    void DestroySprite()
    {
        SpriteColorUtils::Forget(OwnSprite.get());
        OwnSprite.reset();
        OwnTexture.reset();
    }
};

// Entries are never removed, so a routine may keep a pointer to one across its waits.
struct ArtStore {
    using Entries = std::map<std::string, ArtEntry, std::less<>>;

    Entries Scenes;
    Entries Items;
    std::int64_t UseCounter = 0;
    Event<> SpriteLoaded;
};

ArtEntry& EntryOf(EnumUnlockKind kind, std::string_view contentKey)
{
    ArtStore::Entries& entries = kind == EnumUnlockKind::Scene ? Static<ArtStore>().Scenes : Static<ArtStore>().Items;
    const auto found = entries.find(contentKey);
    return found != entries.end() ? found->second : entries[std::string(contentKey)];
}

Ref<Sprite> Touch(ArtEntry& entry)
{
    entry.LastUse = ++Static<ArtStore>().UseCounter;
    return entry.OwnSprite.get();
}

void WarnHidden(const std::string& id, const StoredPicture& picture)
{
    switch (picture.Trouble()) {
    case StoredPicture::Problem::UnsupportedFormat:
        // The device takes every format that has a name here, so the format is known by its number alone.
        Log::Warning("Secret {0}: texture format {1} is not supported on this device, it stays hidden", id,
                     picture.Format());
        break;
    case StoredPicture::Problem::Missing:
        Log::Warning("Secret {}: the picture is missing, it stays hidden", id);
        break;
    case StoredPicture::Problem::Damaged:
        Log::Warning("Secret {}: the picture is damaged, it stays hidden", id);
        break;
    }
}

Ref<Sprite> BuildSprite(const ArtRequest& request, StoredPicture picture)
{
    const SecretArt& art = request.Art;
    const bool isItem = request.Kind == EnumUnlockKind::Item;
    const bool hasColor = art.Dominant.a > 0;
    ArtEntry& entry = EntryOf(request.Kind, request.ContentKey);
    entry.OwnTexture = picture.TakeTexture(request.ContentKey, {.Mipmaps = isItem, .Readable = isItem && !hasColor});
    if (!entry.OwnTexture) {
        if (!std::exchange(entry.IsReportedHidden, true))
            WarnHidden(SecretContent::ArtId(request.Kind, request.ContentKey), picture);
        return nullptr;
    }
    entry.OwnSprite = std::make_unique<Sprite>(request.ContentKey, *entry.OwnTexture, art.Rect, art.Pivot,
                                               art.PixelsPerUnit, art.Border);
    if (isItem && hasColor)
        SpriteColorUtils::SetDominantColor(*entry.OwnSprite, art.Dominant);
    return Touch(entry);
}

// One picture of a preload. Others wait for the picture only while this exists, so a preload that is stopped
// holds nobody up.
class BackgroundLoad final : public Object {
public:
    BackgroundLoad(ArtRequest request, ArtEntry& entry)
        : _request(std::move(request)), _entry(entry),
          _file(Resources::ReadAsync(SecretContent::ResourcePath(_request.Kind, _request.ContentKey)))
    {
        entry.Loader = Identity();
        entry.LoadStart = Time::ExactRealNow();
    }

    Routine Finish()
    {
        while (!_file.IsDone())
            co_await NextFrame();
        if (_entry.OwnSprite)
            co_return;
        std::optional<Bytes> bytes = _file.Take();
        // Nobody waits for it any more, but it still comes: no failure, and a later request builds the picture.
        if (!bytes && Resources::IsOnItsWay(SecretContent::ResourcePath(_request.Kind, _request.ContentKey)))
            co_return;

        const auto picture = std::make_shared<StoredPicture>();
        const WorkerTask unpacking = StartUnpacking(std::move(bytes), picture);
        do
            co_await NextFrame();
        while (!unpacking.IsDone());
        if (!_entry.OwnSprite)
            BuildSprite(_request, std::move(*picture));
    }

private:
    static WorkerTask StartUnpacking(std::optional<Bytes> bytes, std::shared_ptr<StoredPicture> result)
    {
        return WorkerTask::Run(
            [bytes = std::move(bytes), result]() mutable { *result = StoredPicture::Unpack(std::move(bytes)); });
    }

    ArtRequest _request;
    ArtEntry& _entry;
    ResourceRequest _file;
};

std::unordered_set<Ref<Sprite>> ShownSprites()
{
    std::unordered_set<Ref<Sprite>> shown;
    for (const Image* image : World::Root().FindAllBelow<Image>())
        shown.insert(image->GetSprite());
    return shown;
}

} // namespace

std::string SecretContent::ArtId(EnumUnlockKind kind, std::string_view contentKey)
{
    return fmt::format("{}:{}", static_cast<int>(kind), contentKey);
}

std::string SecretContent::ResourcePath(EnumUnlockKind kind, std::string_view contentKey)
{
    return fmt::format("{}{}_{}", ResourceFolder, kind == EnumUnlockKind::Scene ? "scene" : "item", contentKey);
}

Ref<Sprite> SecretContent::GetLoadedSprite(EnumUnlockKind kind, std::string_view contentKey)
{
    return Touch(EntryOf(kind, contentKey));
}

Ref<Sprite> SecretContent::GetSprite(EnumUnlockKind kind, std::string_view contentKey, const SecretArt& art)
{
    if (const Ref<Sprite> sprite = GetLoadedSprite(kind, contentKey))
        return sprite;
    // A picture that has not arrived yet is no failure: being asked for brings it sooner, and a later request builds
    // it.
    const std::string path = ResourcePath(kind, contentKey);
    if (Resources::IsOnItsWay(path))
        return nullptr;
    return BuildSprite({kind, std::string(contentKey), art}, StoredPicture::Unpack(Resources::Read(path)));
}

Routine SecretContent::Preload(std::vector<ArtRequest> requests)
{
    std::list<BackgroundLoad> batch;
    std::vector<const ArtEntry*> others;
    for (ArtRequest& request : requests) {
        ArtEntry& entry = EntryOf(request.Kind, request.ContentKey);
        if (entry.OwnSprite)
            entry.OwnTexture->Unshelve();
        else if (entry.IsPreloading())
            others.push_back(&entry);
        else
            batch.emplace_back(std::move(request), entry);
    }

    // One picture is unpacked at a time, which bounds the memory and, without threads, the length of a frame.
    if (!batch.empty()) {
        for (; !batch.empty(); batch.pop_front())
            co_await batch.front().Finish();
        SpriteLoaded().Raise();
    }

    for (const ArtEntry* entry : others)
        while (entry->IsPreloading())
            co_await NextFrame();
}

Event<>& SecretContent::SpriteLoaded()
{
    return Static<ArtStore>().SpriteLoaded;
}

void SecretContent::Hold(EnumUnlockKind kind, std::string_view contentKey)
{
    ++EntryOf(kind, contentKey).Holds;
}

void SecretContent::Release(EnumUnlockKind kind, std::string_view contentKey)
{
    ArtEntry& entry = EntryOf(kind, contentKey);
    entry.Holds = std::max(entry.Holds - 1, 0);
    DropIfUnheld(kind, contentKey);
}

void SecretContent::DropIfUnheld(EnumUnlockKind kind, std::string_view contentKey)
{
    if (ArtEntry& entry = EntryOf(kind, contentKey); entry.Holds == 0)
        entry.DestroySprite();
}

void SecretContent::TrimItemSprites(int keep)
{
    std::vector<ArtEntry*> candidates;
    for (auto& [key, entry] : Static<ArtStore>().Items)
        if (entry.OwnSprite && entry.Holds == 0)
            candidates.push_back(&entry);
    const int excess = CountOf(candidates) - keep;

    const auto shown = ShownSprites();
    std::erase_if(candidates, [&](const ArtEntry* entry) { return shown.count(entry->OwnSprite.get()) > 0; });
    std::sort(candidates.begin(), candidates.end(), [](auto* a, auto* b) { return a->LastUse < b->LastUse; });
    for (int i = 0; i < CountOf(candidates); ++i) {
        if (i < excess)
            candidates[i]->DestroySprite();
        else
            candidates[i]->OwnTexture->Shelve();
    }
}

Bytes SecretContent::Deflate(ByteView data)
{
    return StoredPicture::Deflate(data);
}

std::optional<Bytes> SecretContent::Inflate(Bytes data)
{
    return StoredPicture::Inflate(std::move(data));
}
