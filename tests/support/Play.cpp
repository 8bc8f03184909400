/*
 * Puts a test in front of the running game on a small screen. Every start goes through
 * LaunchAndListen, so the recorded sounds cover the current run alone, while replaced content
 * stays in force because ContentFolder then points at a temporary tree that the fixture owns.
 */
#include "support/Play.h"

#include "game/BankItem.h"

#include <filesystem>

namespace fs = std::filesystem;

Play::Play()
{
    Headless().SetSize(480, 270);
    Restart();
    LaunchAndListen();
}

void Play::LaunchAndListen()
{
    _sounds.clear();
    // Subscribed before Launch, so that sounds played during the start count too.
    SoundService::Played().Subscribe(Listener, [this](SoundService::Sound sound) { _sounds.push_back(sound); });
    Launch();
}

void Play::Relaunch()
{
    Restart();
    LaunchAndListen();
}

void Play::StartAfresh(std::uint64_t seed)
{
    // Closing comes first, so that whatever the game stores while it shuts down is dropped as
    // well.
    ShutDown();
    Headless().StoredPreferences.reset();
    Options.Seed = seed;
    Relaunch();
}

// The changed content is a tree of links to the built one.
void Play::ReplaceContent(const std::string& path, std::optional<std::string_view> text)
{
    // Made at the first change only; later calls add theirs to the same tree.
    if (!_changedContent) {
        _changedContent = std::make_unique<TempFolder>();
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(ContentFolder)) {
            const fs::path copy = _changedContent->Path() / entry.path().lexically_relative(ContentFolder);
            if (entry.is_directory())
                fs::create_directory(copy);
            else
                fs::create_symlink(entry.path(), copy);
        }
        ContentFolder = _changedContent->Path();
    }
    // The link has to go first, because writing through it would change the built file itself.
    fs::remove(fs::path(ContentFolder) / path);
    if (text)
        _changedContent->Write(path, *text);
}

CelebrationGame& Play::OpenCelebration(const std::string& name, bool withReward)
{
    return Stage.OpenCelebration(name, withReward);
}

BankItem& Play::PieceOf(const PuzzleScene& scene, int index)
{
    return *CellOf(scene, index).BankItem();
}

void Play::Drag(const BankItem& piece, const SceneItemCell& cell)
{
    Drag(piece.VisualCenter(), cell.VisualCenter());
}

std::optional<SoundService::Sound> Play::LastSound() const
{
    return _sounds.empty() ? std::nullopt : std::optional(_sounds.back());
}

int Play::CountOfSound(SoundService::Sound sound) const
{
    return static_cast<int>(std::count(_sounds.begin(), _sounds.end(), sound));
}
