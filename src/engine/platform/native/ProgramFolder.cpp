/*
 * SDL's base path ends in a separator; without one the result is relative.
 */
#include "engine/platform/native/ProgramFolder.h"

#include <SDL_filesystem.h>

#include <memory>

std::string ContentFolderBesideProgram()
{
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetBasePath(), SDL_free);
    return std::string(folder ? folder.get() : "") + "content";
}
