/*
 * Makes a uniquely named folder in the system's temporary directory, and ignores errors when
 * removing it because a destructor must not throw.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "little-scenes-XXXXXX")
{
    // Replaces the X's in place, so _path holds the real name afterwards.
    if (!mkdtemp(_path.data()))
        throw std::runtime_error("Cannot make " + _path);
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string TempFolder::Write(const std::string& file, std::string_view text) const
{
    const std::filesystem::path path = _path + "/" + file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path;
}
