/*
 * Keeps one headless platform for its whole life and puts a fresh engine on it at each Restart.
 * The constructor sets up the device before the first start, and Launch then adds the game.
 */
#include "playtest/Harness.h"

#include "app/Components.h"
#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/platform/native/ProgramFolder.h"
#include "engine/render/Gpu.h"
#include "engine/render/MipmapMaker.h"

#include <cstdlib>
#include <fstream>

Harness::Harness(RunOptions options)
    : Options(std::move(options)), ContentFolder(ContentFolderBesideProgram()),
      _platform(std::make_shared<HeadlessPlatform>())
{
    _platform->SetSize(Options.Width, Options.Height);
    _platform->Device.DataDirectory = Options.DataDirectory;
    Restart();
}

// Defined here because the unique_ptr needs the complete Engine, which the header only declares.
Harness::~Harness() = default;

void Harness::Launch()
{
    LaunchGame(Options);
    Step();
}

void Harness::Restart()
{
    // The old engine must go first: the assignment below would build the new one while the old
    // still lived.
    ShutDown();
    _engine = std::make_unique<Engine>(_platform, ContentFolder);
    // LITTLE_SCENES_MIPMAPS=cpu or gpu chooses who makes the smaller levels of pictures, whatever the driver is.
    const char* mipmaps = std::getenv("LITTLE_SCENES_MIPMAPS");
    MipmapMaker::Force(MipmapMaker::Parse(mipmaps ? mipmaps : ""));
    // Seeded at each start, so a restart begins the same random sequence again.
    Random::Seed(Options.Seed);
    Texture::SetRepeatable(_isRepeatable);
    RegisterComponents();
}

void Harness::PlayAsTheGame()
{
    // The field carries the choice over to later restarts; the call below applies it to the engine
    // now running.
    _isRepeatable = false;
    Texture::SetRepeatable(false);
}

void Harness::ShutDown()
{
    _engine.reset();
}

void Harness::RunFrame()
{
    _engine->RunFrame();
}

Pixels Harness::Screenshot()
{
    // Counted before the request, so that an earlier picture cannot end the wait.
    const int before = _platform->PictureCount();
    _platform->RequestPicture();
    WaitFor("a frame to be drawn", [&] { return _platform->PictureCount() > before; });
    return Gpu::ReadScreen();
}

void Harness::SaveScreenshot(const std::string& file)
{
    const Bytes png = Screenshot().EncodePng();
    // A file that could not be opened also ends up here, as writing to its stream fails.
    if (!(std::ofstream(file, std::ios::binary) << AsText(png)))
        throw std::runtime_error("Cannot write " + file);
}
