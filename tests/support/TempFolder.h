#pragma once

#include <string>
#include <string_view>

// An empty folder that is removed again with everything in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return _path; }
    // Makes the folders on the way, and returns the file's whole path.
    std::string Write(const std::string& file, std::string_view text) const;

private:
    std::string _path;
};
