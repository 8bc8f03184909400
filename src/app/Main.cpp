/*
 * Starts the desktop program: main reads the command line into the options, and RunGame loads the
 * settings, builds the engine and runs the game on it. Errors travel up as exceptions and become
 * the exit code in main.
 */
#include "app/ScreenSizeOption.h"
#include "app/StartGame.h"
#include "core/ServerSettings.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/desktop/DesktopPlatform.h"
#include "engine/platform/native/Heap.h"
#include "engine/platform/native/ProgramFolder.h"
#include "engine/storage/Resources.h"

#include <random>

namespace {

// The engine is a local, so it lives until Run returns or an exception leaves this function.
void RunGame(const DesktopOptions& options, const std::string& settingsFile)
{
    // Bad settings end the program before it touches the child's progress.
    const std::string content = ContentFolderBesideProgram();
    Resources::SetRoot(content);
    ServerSettings::Load(settingsFile);

    Engine engine(std::make_shared<DesktopPlatform>(options), content);
    // Seeded before StartGame, so that random choices made while the game is set up differ between
    // runs too.
    Random::Seed(std::random_device()());
    StartGame();
    engine.Run();
}

} // namespace

int main(int argc, char** argv)
{
    ReturnLargeBlocks();
    DesktopOptions options;
    std::string settingsFile;
    CLI::App app("Little Scenes, a picture puzzle for small children.", "little-scenes");
    AddScreenSizeOption(app, options.Width, options.Height);
    app.add_flag("--fullscreen", options.Fullscreen, "Fills the display");
    app.add_option("--data-dir", options.DataDirectory, "Keeps the progress there")->type_name("DIR");
    app.add_option("--settings", settingsFile, "Overrides the settings that it names")->type_name("FILE");
    app.set_version_flag("--version", Application::ProductName() + " " + Application::Version());

    try {
        app.parse(argc, argv);
        RunGame(options, settingsFile);
        return 0;
    } catch (const CLI::ParseError& error) {
        // CLI11 reports --help and --version as a ParseError with code 0; exit prints their text
        // and returns 0.
        if (error.get_exit_code() == 0)
            return app.exit(error);
        Log::Exception(error);
        // A wrong command line gives 2, any other standard exception 1.
        return 2;
    } catch (const std::exception& error) {
        Log::Exception(error);
        return 1;
    }
}
