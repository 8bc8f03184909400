#pragma once

#include <cstdint>
#include <string>

// How a scripted run of the game is set up. An empty text leaves the game to its own choice.
struct RunOptions {
    std::uint64_t Seed = 1;
    int Width = 1920;
    int Height = 1080;
    std::string Locale;
    // While it is empty, a headless run keeps its preferences in memory.
    std::string DataDirectory;
    std::string SettingsFile;
};

// Starts the real game on the running engine, and seeds its chance.
void LaunchGame(const RunOptions& options);
