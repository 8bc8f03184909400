/*
 * Reads the command line into one RunOptions and runs the command that it names. CLI11 calls a
 * subcommand's callback from within parse, so the game runs inside the try block, and what it
 * throws is caught there along with the parse errors. A callback leaves its result in `succeeded`,
 * which becomes the exit code. The options and the variables for the arguments are captured by
 * reference, so they have to outlive parse.
 */
#include "app/ScreenSizeOption.h"
#include "engine/base/Printable.h"
#include "engine/platform/native/Heap.h"
#include "playtest/Commands.h"
#include "playtest/bench/BenchCommands.h"

#include <cstdio>

namespace {

void AddRunOptions(CLI::App& app, RunOptions& options)
{
    app.add_option("--seed", options.Seed, "The same seed gives the same run")->type_name("N");
    AddScreenSizeOption(app, options.Width, options.Height);
    app.add_option("--locale", options.Locale, "The language of the texts")->type_name("CODE");
    app.add_option("--data-dir", options.DataDirectory, "Keeps the progress there")->type_name("DIR");
    app.add_option("--settings", options.SettingsFile, "Overrides the settings that it names")->type_name("FILE");
}

} // namespace

int main(int argc, char** argv)
{
    ReturnLargeBlocks();
    CLI::App app("Runs Little Scenes without a player: to look at its screens, and to have a bot play it.", "playtest");
    // Exactly one subcommand must be given. Fallthrough is set before the subcommands are added,
    // because they inherit it then: it lets the shared options stand behind a command too, as in
    // `playtest list --seed 5`.
    app.require_subcommand(1)->fallthrough();
    RunOptions options;
    AddRunOptions(app, options);

    bool succeeded = true;
    // Several commands bind their arguments to these same variables, which works because one
    // subcommand runs per process.
    std::string screen;
    std::vector<std::string> screens;
    std::string folder;

    app.add_subcommand("list", "Names every screen")->callback([&] { succeeded = ListScreens(options); });

    CLI::App& open = *app.add_subcommand("open", "Shows a screen in a window, to try by hand");
    open.add_option("screen", screen)->required();
    open.callback([&] { succeeded = OpenScreen(options, screen); });

    CLI::App& shots = *app.add_subcommand("shots", "Saves pictures of the screens, or of all of them");
    shots.add_option("--out", folder, "The folder for the pictures")->type_name("DIR")->required();
    shots.add_option("screens", screens);
    shots.callback([&] { succeeded = ShootScreens(options, screens, folder); });

    CLI::App& play = *app.add_subcommand("play", "Has the bot play a screen to its end, or the whole game");
    // Not required, so PlayGame gets an empty text when no screen is named.
    play.add_option("screen", screen);
    play.callback([&] { succeeded = PlayGame(options, screen); });

    CLI::App& layout = *app.add_subcommand("layout", "Measures how the scenes and celebrations sit on the screen");
    layout.add_option("screens", screens);
    layout.callback([&] { succeeded = ReportLayout(options, screens); });

    std::int64_t frames = 20'000;
    CLI::App& monkey = *app.add_subcommand("monkey", "Handles the game at random, then has the bot win a scene");
    // Zero passes this check, a negative count does not.
    monkey.add_option("--frames", frames, "For how long")->type_name("N")->check(CLI::NonNegativeNumber);
    monkey.callback([&] { succeeded = RunMonkey(options, frames); });

    CLI::App& bench = *app.add_subcommand("bench", "Measures the screens, or the whole game, against a bare window");
    bench.add_option("screens", screens);
    bench.callback([&] { succeeded = RunBenchmark(options, screens); });

    // The benchmark's own, and so in no group that the help lists.
    std::string probeName;
    CLI::App& probe = *app.add_subcommand("probe")->group("");
    probe.add_option("name", probeName)->required()->check(CLI::IsMember({"floor", "menu", "marathon"}));
    probe.callback([&] { succeeded = RunProbe(options, probeName); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help comes here as well, and exit answers 0 for it. This handler has to
        // stand before the next one, since a ParseError is a std::exception too.
        return app.exit(error);
    } catch (const std::exception& error) {
        // As the game's log would: the message may quote a name from the content or the command line.
        std::fprintf(stderr, "playtest: %s\n", Printable(error.what()).c_str());
        return 1;
    }
    return succeeded ? 0 : 1;
}
