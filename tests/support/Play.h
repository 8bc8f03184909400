#pragma once

#include "core/sound/SoundService.h"
#include "game/SceneItemCell.h"
#include "playtest/Sight.h"
#include "playtest/Staging.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

// A test of the real game on its real content, which begins in the menu of a first start. The screen has the usual
// 1920 x 1080 canvas units, on few pixels so that what has to be drawn is drawn quickly.
class Play : public EngineTest {
protected:
    Play();

    // Quits the game and starts it again, on the same stored progress or on none.
    void Relaunch();
    void StartAfresh(std::uint64_t seed);
    // From the next start on, this file of the content has other text, or is missing.
    void ReplaceContent(const std::string& path, std::optional<std::string_view> text);

    static UIGameService& Game() { return Sight::Game(); }
    PuzzleScene& OpenScene(std::string_view key) { return Stage.OpenScene(key); }
    CelebrationGame& OpenCelebration(const std::string& name, bool withReward);

    static SceneItemCell& CellOf(const PuzzleScene& scene, int index) { return *scene.Cells().at(index); }
    static BankItem& PieceOf(const PuzzleScene& scene, int index);
    using EngineTest::Drag;
    void Drag(const BankItem& piece, const SceneItemCell& cell);

    // Since the last start.
    std::optional<SoundService::Sound> LastSound() const;
    int CountOfSound(SoundService::Sound sound) const;

    Bot Player{*this};
    Staging Stage{*this};
    // Owns the subscriptions that a test makes.
    Object Listener;

private:
    void LaunchAndListen();

    std::vector<SoundService::Sound> _sounds;
    std::unique_ptr<TempFolder> _changedContent;
};
