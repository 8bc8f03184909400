/*
 * Tests for and reads whole regular files, taking the size from the opened file and reporting
 * failure as an empty optional.
 */
#include "engine/storage/Files.h"

#include <sys/stat.h>

#include <cstdio>
#include <memory>

bool IsFile(const std::string& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<Bytes> ReadFile(const std::string& path)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    struct stat status {};
    if (!file || fstat(fileno(file.get()), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    Bytes bytes(static_cast<std::size_t>(status.st_size));
    // An empty file gives empty bytes, not nothing; a file that ends before the size found above
    // counts as unreadable.
    if (!bytes.empty() && std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        return std::nullopt;
    return bytes;
}
