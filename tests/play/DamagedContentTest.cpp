/*
 * Runs the game once for each chosen content file while that file is missing or cut in half, and
 * accepts two outcomes: it plays on to a won scene, or it stops at its start with a ContentError
 * of one line. The test damages the file, starts the game, takes it to where the file is used and
 * then wins a scene that does without it. After that it shuts the game down and puts the file
 * back, so the next round begins with whole content.
 */
#include "engine/base/Lists.h"
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/Image.h"
#include "engine/scene/FieldValue.h"
#include "engine/storage/Files.h"
#include "support/Play.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;

// One file of each folder and kind, or with LITTLE_SCENES_EVERY_FILE set, all of them.
std::vector<std::string> FilesToDamage(const fs::path& content)
{
    // Directory order is unspecified; sorting makes the first file of each kind the same one on
    // every run.
    std::set<fs::path> all;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content))
        if (entry.is_regular_file())
            all.insert(entry.path().lexically_relative(content));

    std::vector<std::string> files;
    std::set<std::string> kinds;
    for (const fs::path& file : all) {
        const std::string folder = file.parent_path().string();
        // Textures/items/cow.png has the kind Textures/items.png. Secrets/scene_farm has no
        // extension, so the plus sets the scenes apart from the other files of that folder.
        const std::string kind =
            folder + file.extension().string() + (file.string().starts_with("Secrets/scene") ? "+" : "");
        if (std::getenv("LITTLE_SCENES_EVERY_FILE") || folder.empty() || folder == "Shaders" ||
            kinds.insert(kind).second)
            files.push_back(file.string());
    }
    return files;
}

struct DamagedContent : Play, testing::WithParamInterface<bool> {
    // False when the game stops at its start, which it must do with one clear line.
    bool Starts(const std::string& file)
    {
        try {
            StartAfresh(1);
            return true;
        } catch (const ContentError& error) {
            EXPECT_EQ(std::string_view(error.what()).find('\n'), std::string_view::npos) << file;
            return false;
        }
    }

    // Takes the game to where it needs the file.
    void Meet(const fs::path& file)
    {
        // The key is what follows the prefix: scene_farm gives farm and item_cow gives cow.
        const std::string name = file.stem().string();
        if (name.starts_with("scene_")) {
            Game().StartSceneLoop(Staging::FindScene(name.substr(6)));
            Wait(2s);
        } else if (name.starts_with("item_")) {
            for (const Ref<PuzzleItem>& item : Game().AllItems())
                if (item->Key() == name.substr(5))
                    Game().StartItemLoop(item);
            Wait(2s);
        } else if (file.parent_path() == "Templates/Celebrations") {
            Game().StartCategoryLoop(Staging::PrepareCelebration(name));
            Player.WinScene();
            Player.AwaitAftermath();
        } else if (*file.begin() == "Textures") {
            // Only the first folder is compared above, so textures at any depth come here.
            ShowSpritesOf(file.string());
        } else if (*file.begin() == "Fonts" || *file.begin() == "Strings") {
            Stage.OpenPage("parents");
            Player.TapButton(Sight::FirstActive<Dropdown>()->GetNode());
            Screenshot();
            PressBack();
        }
        Screenshot();
    }

    void ShowSpritesOf(const std::string& texture)
    {
        Node& gallery = Root().CreateChild("Gallery");
        FieldValue::ReadFile("sprites.json", [&](const FieldValue& index) {
            // A texture may hold several sprites, so every sprite that names it is loaded and
            // drawn.
            index.Member("sprites").ForEachMember([&](const std::string& name, const FieldValue& sprite) {
                if (sprite.Member("texture").AsText() == texture)
                    gallery.CreateChild(name).Add<Image>().SetSprite(Sprite::Load(name));
            });
        });
        Screenshot();
        gallery.Destroy();
    }

    // One that does without the file: a scene whose picture is damaged does not open, and such an item loses its cell.
    void WinSomeScene(const std::string& damagedFile)
    {
        // An item's file is known by its ending: Secrets/item_cow ends with _cow. If the first
        // category holds that item, moon is played instead of farm.
        const auto isDamaged = [&](const Ref<PuzzleItem>& item) { return damagedFile.ends_with("_" + item->Key()); };
        const bool spoilsFarm = damagedFile.ends_with("_farm") || AnyOf(Game().Categories()[0]->Items(), isDamaged);
        Player.GoHome();
        Stage.OpenScene(spoilsFarm ? "moon" : "farm");
        Player.WinScene();
        Player.AwaitAftermath();
        Screenshot();
        Headless().Listen(0.1);
        Player.GoHome();
    }
};

TEST_P(DamagedContent, TheGamePlaysOnOrStopsWithOneLine)
{
    const std::string intact = ContentFolder;
    std::vector<std::string> warnings;
    const Log::Sink strict = Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info)
            warnings.emplace_back(line);
    });
    for (const std::string& file : FilesToDamage(intact)) {
        const Bytes bytes = ReadFile(intact + "/" + file).value();
        const std::string_view text = AsText(bytes);
        // The text is a view into bytes, which has to live until the file is restored below. A
        // file of 1001 bytes is cut to 500; an empty optional removes it.
        ReplaceContent(file, GetParam() ? std::optional(text.substr(0, text.size() / 2)) : std::nullopt);
        warnings.clear();
        try {
            const bool starts = Starts(file);
            if (starts) {
                Staging::UnlockEverything();
                Meet(file);
                WinSomeScene(file);
            }
            // A sound is never worth stopping for: it stays silent, and says so once.
            if (file.starts_with("Sounds/")) {
                EXPECT_TRUE(starts) << file;
                EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                                        [&](const std::string& line) {
                                            return line.starts_with(file + ": ") && line.ends_with(", it stays silent");
                                        }),
                          1)
                    << file;
            }
        } catch (const std::exception& error) {
            // Noted as a failure of this file alone, and the loop goes on, so the shutdown and the
            // restoring below still happen.
            ADD_FAILURE() << file << ": " << error.what();
        }
        ShutDown();
        ReplaceContent(file, text);
    }
    // The collecting sink refers to the local list of warnings, so it must not outlive this test.
    Log::SetSink(strict);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedContent, testing::Bool(),
                         [](const auto& test) { return test.param ? "CutShort" : "Missing"; });

} // namespace
