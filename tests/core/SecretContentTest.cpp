/*
 * Stores small generated pictures as content files, asks SecretContent to turn them into sprites,
 * and checks what is built, refused, kept or dropped. Build stores a picture under a key, drops
 * the sprite already made for that key and asks again, so one key can serve many cases, while
 * Preload does the asking from a routine that runs over frames. A refused picture gives an empty
 * sprite and one log line per kind and key, so the tests count log lines as well as sprites.
 * Direct requests and preloads share the built sprites, and holds and trimming decide how long
 * these live.
 */
#include "core/art/SecretContent.h"

#include "core/art/SpriteColorUtils.h"
#include "engine/base/LittleEndian.h"
#include "engine/base/Random.h"
#include "engine/canvas/Image.h"
#include "engine/storage/Resources.h"
#include "support/ArrivingFiles.h"
#include "support/EngineTest.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace {

constexpr auto Item = EnumUnlockKind::Item;
constexpr int Side = 16;
const SecretArt Art{{0, 0, Side, Side}, Vec2(0.5f), 100};

// The first `columns` have one colour and the rest another, each as 0xRRGGBBAA.
Pixels TwoColors(std::uint32_t left = 0xff0000ff, std::uint32_t right = 0x0000ffff, int columns = 4)
{
    Pixels pixels{Side, Side};
    // The shifts take red first and alpha last, so 0xff0000ff becomes the bytes ff 00 00 ff. With
    // the default four columns, the left colour covers 64 pixels and the right one 192.
    for (int i = 0; i < Side * Side; ++i)
        for (const int shift : {24, 16, 8, 0})
            pixels.Data.push_back((i % Side < columns ? left : right) >> shift & 255);
    return pixels;
}

Bytes Png()
{
    return TwoColors().EncodePng();
}

Bytes Jpeg()
{
    Bytes jpeg;
    const auto append = [](void* target, void* data, int size) {
        std::copy_n(static_cast<std::uint8_t*>(data), size, std::back_inserter(*static_cast<Bytes*>(target)));
    };
    // The writer hands over its output in pieces, so the callback has to append. JPEG keeps no
    // alpha, and the fourth channel is dropped.
    stbi_write_jpg_to_func(append, &jpeg, Side, Side, 4, TwoColors().Data.data(), 80);
    return jpeg;
}

// The amount of data is given apart from the header, so that a test can make the two disagree. The
// defaults agree: 16 * 16 pixels of 4 bytes are 1024 bytes.
Bytes Raw(int format = 4, int width = Side, int height = Side, int mipCount = 1, std::size_t size = Side * Side * 4)
{
    Bytes raw;
    for (const int number : {0x31545A50, format, width, height, mipCount})
        AppendLittleEndian(raw, number);
    raw.resize(raw.size() + size, 200);
    return raw;
}

class Runner final : public Component {};

class SecretContentTest : public EngineTest {
protected:
    void Store(const std::string& key, const Bytes& picture = Png(), EnumUnlockKind kind = Item)
    {
        WriteContent((kind == Item ? "Secrets/item_" : "Secrets/scene_") + key, AsText(picture));
    }

    Ref<Sprite> Build(const std::string& key, const Bytes& picture = Png(), const SecretArt& art = Art)
    {
        Store(key, picture);
        // Without this, the sprite of an earlier picture under the same key would be returned. A
        // held key keeps its sprite even so.
        SecretContent::DropIfUnheld(Item, key);
        return SecretContent::GetSprite(Item, key, art);
    }

    // The handle turns false when the routine has ended, which can be before this returns if
    // nothing is left to build.
    RoutineHandle Preload(const std::vector<std::string>& keys)
    {
        std::vector<SecretContent::ArtRequest> requests;
        for (const std::string& key : keys)
            requests.push_back({Item, key, Art});
        return Root().CreateChild("Runner").Add<Runner>().StartRoutine(SecretContent::Preload(requests));
    }

    // Asks for the sprite without building it, so a test can watch a preload without doing its
    // work.
    static bool IsBuilt(const std::string& key) { return bool(SecretContent::GetLoadedSprite(Item, key)); }
};

TEST_F(SecretContentTest, EveryFormBuildsBareOrInAContainer)
{
    // The last form has two mip levels at 3 bytes a pixel: 16 * 16 + 8 * 8 = 320 pixels, or 960
    // bytes.
    for (const Bytes& picture : {Png(), Jpeg(), Raw(), Raw(3, Side, Side, 2, (256 + 64) * 3)}) {
        for (const Bytes& stored : {picture, SecretContent::Deflate(picture)}) {
            const Ref<Sprite> sprite = Build("cow", stored);
            ASSERT_TRUE(sprite);
            EXPECT_EQ(sprite->GetTexture()->Size(), Vec2(Side));
            EXPECT_EQ(SecretContent::GetSprite(Item, "cow", Art), sprite);
        }
    }
}

TEST_F(SecretContentTest, AContainerHoldsARawDeflateStream)
{
    // What zlib makes of twenty times "a", without its header.
    EXPECT_EQ(SecretContent::Inflate({'P', 'Z', 'D', 'F', 0x4b, 0x4c, 0xc4, 0x04, 0x00}), Bytes(20, 'a'));
    // Three bytes are too short for the four-byte mark, so this is no container and comes back
    // unchanged.
    EXPECT_EQ(SecretContent::Inflate({'P', 'Z', 'D'}), (Bytes{'P', 'Z', 'D'}));
}

TEST_F(SecretContentTest, AContainerLargerThanAnyPictureIsDamaged)
{
    // One byte over 256 MiB. The zeros compress to a small container, so it is the unpacked size
    // that has to be refused.
    EXPECT_FALSE(SecretContent::Inflate(SecretContent::Deflate(Bytes((256 << 20) + 1))));
}

TEST_F(SecretContentTest, ARawHeaderMustMatchItsDataAndTheDevice)
{
    // Most cases break one rule each. Two negative sides multiply to a plausible 256 pixels, so
    // the sign needs its own check. Two mip levels need 1024 + 256 bytes and get 1024. Sides of 1
    // << 16 need 1 << 34 bytes, which is 0 in 32 bits. The side of 1 << 17 comes with exactly the
    // data it needs, so only a limit on the side can refuse it. At 3 bytes a pixel, 768 bytes are
    // needed and 1024 are too many.
    const Bytes damaged[] = {Raw(4, 0, Side),
                             Raw(4, -Side, -Side),
                             Raw(4, Side, Side, 0),
                             Raw(4, Side, Side, -1),
                             Raw(4, Side, Side, 2),
                             Raw(4, Side, Side, 1 << 30),
                             Raw(4, Side, Side - 1),
                             Raw(4, 1 << 16, 1 << 16),
                             Raw(4, 1 << 17, 1, 1, 4 << 17),
                             Raw(4, Side, Side, 1, 0),
                             Raw(3)};
    ExpectLog("Secret 1:cow: the picture is damaged, it stays hidden");
    // A failure prints the index of its case in the array.
    for (const Bytes& picture : damaged)
        EXPECT_FALSE(Build("cow", picture)) << &picture - damaged;

    ExpectLog("Secret 1:deer: texture format 47 is not supported on this device, it stays hidden");
    EXPECT_FALSE(Build("deer", Raw(47)));
    // The refusals above leave no mark on the key: a good picture under it builds.
    EXPECT_TRUE(Build("cow"));
}

TEST_F(SecretContentTest, ATruncatedPictureStaysHidden)
{
    ExpectLog("it stays hidden");
    // The step keeps this to at most 150 cuts a picture: one of 1500 bytes is cut every 11 bytes.
    // The empty file is tried, the whole one is not.
    for (const Bytes& picture : {Png(), Jpeg(), Raw(), SecretContent::Deflate(Png()), SecretContent::Deflate(Raw())})
        for (std::size_t size = 0; size < picture.size(); size += 1 + picture.size() / 150)
            EXPECT_FALSE(Build("cow", Bytes(picture.begin(), picture.begin() + size)))
                << size << " of " << picture.size() << " bytes";
}

TEST_F(SecretContentTest, APngWithAnyByteChangedStaysHidden)
{
    ExpectLog("it stays hidden");
    for (std::size_t at = 0; at < Png().size(); ++at) {
        Bytes mutated = Png();
        // Flips a single bit, a different one from byte to byte: bit 0 of byte 0, bit 1 of byte 9.
        // Whatever byte of a chunk is hit, its checksum or its layout no longer fits.
        mutated[at] ^= 1 << at % 8;
        EXPECT_FALSE(Build("cow", mutated)) << at;
    }
}

// The other forms have no checksum, so a changed byte may leave them well formed. This is mostly for the sanitizers.
TEST_F(SecretContentTest, AMutatedPictureEitherBuildsOrWarns)
{
    ExpectLog("it stays hidden");
    int hidden = 0;
    // The raw picture is tiny, 2 * 2 and 1 * 1 pixels in 20 bytes, so that many of the changes hit
    // its header.
    for (const Bytes& picture : {Jpeg(), Raw(4, 2, 2, 2, 20), SecretContent::Deflate(Png())}) {
        for (int i = 0; i < 400; ++i) {
            Bytes mutated = picture;
            for (int changes = Random::Integer(1, 4); changes > 0; --changes)
                mutated[Random::Index(mutated.size())] = Random::Integer(0, 256);
            // The key carries the count of hidden pictures, so each refusal moves on to a fresh
            // key. Under one key only the first refusal would be logged, and the count below would
            // not match.
            hidden += !Build("cow" + std::to_string(hidden), mutated);
        }
    }
    EXPECT_EQ(CountInLog("it stays hidden"), hidden);
}

TEST_F(SecretContentTest, AMissingPictureOrAKeyThatClimbsFoldersStaysHidden)
{
    // This file is Secrets/item_x/cow, and the climbing key below leads to that very place. So it
    // is the key that is refused, not a file that is absent.
    Store("x/cow");
    ExpectLog("the picture is missing, it stays hidden");
    EXPECT_FALSE(SecretContent::GetSprite(Item, "x/../item_x/cow", Art));
    EXPECT_FALSE(SecretContent::GetSprite(Item, "nothing", Art));
    const RoutineHandle preload = Preload({"nothing"});
    EXPECT_TRUE(WaitUntil([&] { return !preload; }));
    EXPECT_EQ(CountInLog("Secret 1:nothing"), 1);
}

TEST_F(SecretContentTest, ADamagedPictureSaysSoOnceButIsTriedAgainAtEachRequest)
{
    // The mark of a container, then a byte that opens a deflate block of the reserved type, which
    // no decoder accepts.
    const Bytes damaged{'P', 'Z', 'D', 'F', 0xff};
    Store("bad", damaged);
    Store("bad", damaged, EnumUnlockKind::Scene);
    ExpectLog("the picture is damaged, it stays hidden");
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(SecretContent::GetSprite(Item, "bad", Art));
        EXPECT_FALSE(SecretContent::GetSprite(EnumUnlockKind::Scene, "bad", Art));
    }
    const RoutineHandle preload = Preload({"bad"});
    EXPECT_TRUE(WaitUntil([&] { return !preload; }));
    EXPECT_EQ(CountInLog("Secret 1:bad"), 1);
    EXPECT_EQ(CountInLog("Secret 0:bad"), 1);

    // Stored without dropping anything first: a refusal is not remembered as the result for the
    // key.
    Store("bad");
    EXPECT_TRUE(SecretContent::GetSprite(Item, "bad", Art));
}

// As in a browser, where the pictures come after the start.
TEST_F(SecretContentTest, APictureOnItsWayIsBuiltAtARequestAfterItHasArrivedAndNeverWarns)
{
    const auto late = std::make_shared<ArrivingFiles>();
    late->OnTheirWay = {"Secrets/item_cow"};
    Resources::SetLateFiles(late);
    EXPECT_FALSE(SecretContent::GetSprite(Item, "cow", Art));
    EXPECT_FALSE(SecretContent::GetSprite(Item, "cow", Art));
    EXPECT_EQ(CountInLog("Secrets/item_cow has not arrived yet"), 1);

    // The file has to be in place before it is taken off the list, or the next request would find
    // it missing.
    Store("cow");
    late->OnTheirWay.clear();
    EXPECT_TRUE(SecretContent::GetSprite(Item, "cow", Art));
}

// As when a puzzle's load goes on without what it does not need.
TEST_F(SecretContentTest, APreloadThatNoLongerWaitsForAPictureOnItsWayBuildsNothingAndDoesNotWarn)
{
    const auto late = std::make_shared<ArrivingFiles>();
    late->OnTheirWay = {"Secrets/item_cow"};
    // The file is still on its way but no longer awaited, so the preload has to end without it.
    late->NoLongerAwaited = {"Secrets/item_cow"};
    Resources::SetLateFiles(late);
    const RoutineHandle preload = Preload({"cow"});
    ASSERT_TRUE(WaitUntil([&] { return !preload; }));
    EXPECT_FALSE(SecretContent::GetLoadedSprite(Item, "cow"));
    EXPECT_EQ(CountInLog("stays hidden"), 0);

    Store("cow");
    late->OnTheirWay.clear();
    EXPECT_TRUE(SecretContent::GetSprite(Item, "cow", Art));
}

TEST_F(SecretContentTest, APreloadBuildsOnePictureAFrameAndSaysSoOnce)
{
    int notices = 0;
    SecretContent::SpriteLoaded().Subscribe(Root(), [&] { ++notices; });
    for (const char* key : {"a", "b", "c"})
        Store(key, SecretContent::Deflate(Png()));
    Store("bad", {'P', 'Z', 'D', 'F', 0xff});
    ExpectLog("Secret 1:bad: the picture is damaged");

    // The repeated key and the damaged picture in the middle must neither stop the routine nor
    // cost a second build.
    const RoutineHandle preload = Preload({"a", "bad", "b", "a", "c"});
    int built = 0;
    for (int frame = 0; preload && frame < 20; ++frame) {
        Step();
        // The exchange stores the new total and returns the old one, so the difference is what
        // this frame has built. The damaged picture may use up a frame that builds none.
        const int before = std::exchange(built, IsBuilt("a") + IsBuilt("b") + IsBuilt("c"));
        EXPECT_LE(built - before, 1);
    }
    EXPECT_EQ(built, 3);
    // Both are built already, so the routine ends as it starts and gives no further notice.
    EXPECT_FALSE(Preload({"a", "b"}));
    EXPECT_EQ(notices, 1);
}

TEST_F(SecretContentTest, PreloadsShareTheirWorkWithEachOtherAndWithDirectLoads)
{
    int notices = 0;
    SecretContent::SpriteLoaded().Subscribe(Root(), [&] { ++notices; });
    Store("a");
    Store("b");
    Preload({"a", "b"});
    const RoutineHandle second = Preload({"b"});
    Step();
    // A direct request in the middle of two preloads that overlap. Whoever builds the picture, the
    // listeners hear of it once in all.
    const Ref<Sprite> direct = SecretContent::GetSprite(Item, "a", Art);
    ASSERT_TRUE(WaitUntil([&] { return !second; }));
    EXPECT_TRUE(IsBuilt("b"));
    EXPECT_TRUE(direct);
    EXPECT_EQ(notices, 1);
}

TEST_F(SecretContentTest, APreloadThatIsStoppedHoldsNobodyUp)
{
    Store("a");
    RoutineHandle stopped = Preload({"a"});
    const RoutineHandle waiting = Preload({"a"});
    // Stopped before a frame has passed, when the second preload may already count on its work. If
    // that work were not given up, the waiting one would never end.
    stopped.Stop();
    Preload({"a"});
    EXPECT_TRUE(WaitUntil([&] { return !waiting; }, 0.2s));
    Preload({"a"});
    EXPECT_TRUE(WaitUntil([&] { return IsBuilt("a"); }, 0.2s));
}

TEST_F(SecretContentTest, APictureLivesUntilItsLastHoldIsReleased)
{
    // A key can be held before its picture is built. Holds are counted, so two of them need two
    // releases.
    SecretContent::Hold(Item, "cow");
    SecretContent::Hold(Item, "cow");
    const Ref<Sprite> sprite = Build("cow");
    const Ref<Texture> texture = sprite->GetTexture();
    SecretContent::Release(Item, "cow");
    SecretContent::DropIfUnheld(Item, "cow");
    EXPECT_TRUE(sprite);
    SecretContent::Release(Item, "cow");
    // The last release drops the sprite at once, with its texture. A Ref does not keep its object
    // alive, it turns false.
    EXPECT_FALSE(sprite || texture);
}

TEST_F(SecretContentTest, TrimmingDropsTheLongestUnusedItemsThatAreNeitherHeldNorShown)
{
    Store("farm", Png(), EnumUnlockKind::Scene);
    const Ref<Sprite> scene = SecretContent::GetSprite(EnumUnlockKind::Scene, "farm", Art);
    std::vector<Ref<Sprite>> items;
    // Built from the longest unused to the newest. The last two names run against the alphabet, so
    // dropping by name would take the wrong one.
    for (const char* key : {"held", "shown", "used", "z-old", "a-new"})
        items.push_back(Build(key));
    SecretContent::Hold(Item, "held");
    Node& hidden = Root().CreateChild("Hidden");
    hidden.Add<Image>().SetSprite(items[1]);
    // An image on an inactive node still counts as showing its sprite.
    hidden.SetActive(false);
    // Asking for a built sprite counts as use, which makes this one newer than the two built after
    // it.
    SecretContent::GetLoadedSprite(Item, "used");

    const auto alive = [&] {
        std::string names;
        for (const Ref<Sprite>& item : items)
            names += item ? item->Name() + " " : "";
        return names;
    };
    // Only z-old goes and four stay, so the limit is not simply the number of items left. The
    // scene is older than them all, but trimming leaves scenes alone.
    SecretContent::TrimItemSprites(3);
    EXPECT_EQ(alive(), "held shown used a-new ");
    SecretContent::TrimItemSprites(0);
    EXPECT_EQ(alive(), "held shown ");
    EXPECT_TRUE(scene);
}

TEST_F(SecretContentTest, TheDominantColourIsTheCommonestBrightOne)
{
    const auto dominant = [&](const Pixels& pixels, const SecretArt& art = Art) {
        return SpriteColorUtils::GetDominantColor(Build("cow", pixels.EncodePng(), art));
    };
    const Color red{1, 0, 0}, blue{0, 0, 1}, green{0, 1, 0};
    EXPECT_EQ(dominant(TwoColors()), blue);
    // Blue has three times the pixels but is too transparent to count, and in the next case the
    // grey is too dark.
    EXPECT_EQ(dominant(TwoColors(0xff0000ff, 0x0000ff70)), red);
    EXPECT_EQ(dominant(TwoColors(0xff0000ff, 0x101010ff)), red);
    EXPECT_EQ(dominant(TwoColors(0xff000000, 0x0000ff00)), Color::Black);
    // No pixel is bright enough here, so the average is taken: half the columns at 32 and half at
    // 0 give 16.
    EXPECT_NEAR(dominant(TwoColors(0x200000ff, 0x000000ff, 8)).r, 16 / 255.f, 1e-5f);
    // Only the art's own rectangle is looked at, here the four red columns. Its height reaches far
    // beyond the picture and is cut to it.
    EXPECT_EQ(dominant(TwoColors(), {{0, 0, 4, 1e9f}}), red);
    EXPECT_EQ(dominant(TwoColors(), {.Rect = Art.Rect, .Dominant = green}), green);

    // The warning names the picture by its content key, and writes what of it is not printable as escapes.
    ExpectLog("Texture is not readable, can not get dominant color: raw\\x1b[2J.");
    const Ref<Sprite> raw = Build("raw\x1b[2J", Raw());
    EXPECT_EQ(SpriteColorUtils::GetDominantColor(raw), Color::Black);
    SpriteColorUtils::GetDominantColor(raw);
    EXPECT_EQ(CountInLog("Texture is not readable"), 1);
    EXPECT_EQ(CountInLog("\x1b"), 0);
}

} // namespace
