/*
 * Stores one text as a file through POSIX calls, with failures thrown as exceptions. Write and
 * KeepCopy both go through WriteWhole, while KeepAside only renames the stored file to a free
 * name. OpenFile owns a descriptor for the length of a scope, and AfterStep is called between the
 * steps so that a subclass can break in.
 */
#include "engine/storage/FilePreferenceStorage.h"

#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

[[noreturn]] void ThrowSystemError(const std::string& path)
{
    throw std::system_error(errno, std::generic_category(), path);
}

class OpenFile {
public:
    // O_CLOEXEC keeps the descriptor from programs started by exec, and 0600 lets only the owner
    // read or write a file made here.
    OpenFile(const std::string& path, int flags) : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0600))
    {
        if (_descriptor < 0)
            ThrowSystemError(_path);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    void Write(std::string_view text) const
    {
        // One write may take only part of the text: of 10 bytes it may take 6, and the next turn
        // offers the last 4. A call interrupted by a signal is simply tried again.
        while (!text.empty()) {
            const ssize_t written = write(_descriptor, text.data(), text.size());
            if (written >= 0)
                text.remove_prefix(written);
            else if (errno != EINTR)
                ThrowSystemError(_path);
        }
    }

    void Sync() const
    {
        // Some file systems cannot sync a directory.
        if (fsync(_descriptor) != 0 && errno != EINVAL)
            ThrowSystemError(_path);
    }

private:
    std::string _path;
    int _descriptor;
};

} // namespace

FilePreferenceStorage::FilePreferenceStorage(std::string directory)
    : _directory(std::move(directory)), _file(_directory + "/preferences.json")
{}

std::optional<std::string> FilePreferenceStorage::Read()
{
    // A missing file means that nothing was stored yet, while one that is there but cannot be read
    // throws, so a caller can tell the two apart.
    if (!std::filesystem::exists(_file))
        return std::nullopt;
    const auto bytes = ReadFile(_file);
    if (!bytes)
        throw std::runtime_error(_file + " cannot be read");
    return std::string(AsText(*bytes));
}

void FilePreferenceStorage::Write(std::string_view text)
{
    std::filesystem::create_directories(_directory);
    WriteWhole(_file, text);
}

std::string FilePreferenceStorage::KeepAside()
{
    // The rename would replace a file that already has the target's name, so a free one is picked
    // first.
    const std::string aside = FreeAsidePath();
    std::filesystem::rename(_file, aside);
    return aside;
}

std::string FilePreferenceStorage::KeepCopy()
{
    const auto bytes = ReadFile(_file);
    if (!bytes)
        throw std::runtime_error(_file + " cannot be read");
    // Made whole like the stored text itself, so that a copy cut short never takes a name of its own.
    const std::string aside = FreeAsidePath();
    WriteWhole(aside, AsText(*bytes));
    return aside;
}

void FilePreferenceStorage::WriteWhole(const std::string& path, std::string_view text)
{
    const std::string draftPath = path + ".new";
    {
        // O_TRUNC empties a draft that an earlier run left when it ended midway.
        const OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
        try {
            AfterStep(Step::Created);
            draft.Write(text);
            AfterStep(Step::Written);
            draft.Sync();
            AfterStep(Step::Synced);
            // Must follow the sync, or a power loss could leave the final name on a file whose
            // bytes never reached the disk.
            std::filesystem::rename(draftPath, path);
        } catch (...) {
            // A draft left behind would fill the disk a little more at every try, and nothing ever reads it.
            unlink(draftPath.c_str());
            throw;
        }
    }
    AfterStep(Step::Renamed);
    // The rename is a change to the directory, so that has to reach the disk too. A failure here
    // still throws, although the new text is already in place.
    OpenFile(_directory, O_RDONLY | O_DIRECTORY).Sync();
}

std::string FilePreferenceStorage::FreeAsidePath() const
{
    std::string aside = _file + ".damaged";
    // With .damaged and .damaged-2 taken, the loop passes number 2 and returns .damaged-3.
    for (int number = 2; std::filesystem::exists(aside); ++number)
        aside = _file + ".damaged-" + std::to_string(number);
    return aside;
}
