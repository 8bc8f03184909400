/*
 * Carries out the subcommands. Each sets up its WarningCount before any engine starts, does its
 * work, and takes its answer from that count at the very end. Commands that work on a list of
 * screens first get it from FindScreens, which needs a running game to look them up, and then
 * handle the screens one after another.
 */
#include "playtest/Commands.h"

#include "engine/platform/native/ProgramFolder.h"
#include "playtest/Harness.h"
#include "playtest/LayoutFigures.h"
#include "playtest/Monkey.h"
#include "playtest/Playthrough.h"
#include "playtest/Shots.h"
#include "playtest/WarningCount.h"
#include "playtest/Window.h"

#include <filesystem>

namespace {

// Staging writes to the progress, and so must keep away from that of whoever plays on this machine.
std::string ScratchDataDirectory()
{
    // The folder becomes a sibling of the content folder: /x/bin/content gives
    // /x/bin/playtest-data.
    const std::filesystem::path folder =
        std::filesystem::path(ContentFolderBesideProgram()).parent_path() / "playtest-data";
    // Progress from an earlier run would otherwise carry over. A folder that does not exist is no
    // error here.
    std::filesystem::remove_all(folder);
    return folder.string();
}

} // namespace

std::vector<ScreenName> FindScreens(const RunOptions& options, const std::vector<std::string>& names)
{
    // This engine ends with the function, which leaves room for the caller to start its own, as
    // only one can exist at a time.
    Harness harness(options);
    harness.Launch();
    std::vector<ScreenName> screens;
    for (const std::string& name : names)
        screens.push_back(ScreenName::Find(name));
    return names.empty() ? ScreenName::All() : screens;
}

bool ListScreens(const RunOptions& options)
{
    const WarningCount warnings;
    for (const ScreenName& screen : FindScreens(options, {}))
        fmt::print("{}\n", screen.Text);
    return warnings.Value() == 0;
}

bool OpenScreen(const RunOptions& options, const std::string& screen)
{
    const WarningCount warnings;
    RunOptions windowed = options;
    // A directory given in the options is used as it stands; only without one is the scratch
    // folder wiped and taken.
    if (windowed.DataDirectory.empty())
        windowed.DataDirectory = ScratchDataDirectory();
    Window window(windowed);
    ScreenName::Find(screen).Open(window);
    window.HandOver();
    return warnings.Value() == 0;
}

bool ShootScreens(const RunOptions& options, const std::vector<std::string>& screens, const std::string& folder)
{
    const WarningCount warnings;
    std::filesystem::create_directories(folder);
    for (const ScreenName& screen : FindScreens(options, screens))
        CallLogged([&] { TakeShots(options, screen, folder); });
    return warnings.Value() == 0;
}

bool PlayGame(const RunOptions& options, const std::string& screen)
{
    const WarningCount warnings;
    Harness harness(options);
    harness.Launch();
    Playthrough playthrough(harness);
    CallLogged(
        [&] { screen.empty() ? playthrough.PlayWholeGame() : playthrough.PlayScreen(ScreenName::Find(screen)); });

    // Read after the play has ended, so the score includes the warnings logged on the way.
    fmt::print("{}\n", playthrough.Tally().ToJson(warnings.Value()));
    return warnings.Value() == 0;
}

bool ReportLayout(const RunOptions& options, const std::vector<std::string>& screens)
{
    const WarningCount warnings;
    std::vector<ScreenName> measured = FindScreens(options, screens);
    // Measure throws for a page, so pages leave the full list. A page asked for by name stays in
    // and meets that throw.
    if (screens.empty())
        std::erase_if(measured, [](const ScreenName& screen) { return screen.Type == ScreenName::Kind::Page; });
    for (const ScreenName& screen : measured)
        CallLogged([&] { fmt::print("{}\n", LayoutFigures::Measure(options, screen).ToJson()); });
    return warnings.Value() == 0;
}

bool RunMonkey(const RunOptions& options, std::int64_t frames)
{
    const WarningCount warnings;
    Harness harness(options);
    harness.Launch();
    Monkey monkey(harness, options.Seed);
    // Neither call is wrapped in CallLogged, so a throw from one leaves before the summary is
    // printed.
    monkey.Romp(frames);
    monkey.CalmDownAndWin();
    fmt::print("seed {}: {} frames of random input, {} warnings\n", options.Seed, frames, warnings.Value());
    return warnings.Value() == 0;
}
