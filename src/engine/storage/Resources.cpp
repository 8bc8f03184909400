/*
 * Maps content paths to files under a root directory and reads them, at once or on a worker. Where
 * a LateFiles is set, it is asked first whether a file is still on its way: Read then gives
 * nothing, and a ResourceRequest puts off its reading. Both routes check a path with StaysInside
 * before it reaches the disk or the LateFiles.
 */
#include "engine/storage/Resources.h"

#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/storage/Files.h"

#include <set>
#include <utility>

namespace {

struct ResourcesState {
    std::string Root = "content";
    std::shared_ptr<LateFiles> Late;
    std::set<std::string, std::less<>> NotedLate;
    Event<> Unloading;
};

bool StaysInside(std::string_view path)
{
    // The length is given because the text contains a NUL, at which a plain C string would end.
    constexpr std::string_view Forbidden("\\\0", 2);
    // The added slashes let one search find ".." at the start, middle or end: "../a" becomes
    // "/../a/" and is refused, while "a..b" passes.
    const std::string steps = "/" + std::string(path) + "/";
    return path.find_first_of(Forbidden) == path.npos && steps.find("/../") == steps.npos;
}

// Empty, which names no file, for a path that leaves the content.
std::string FileOf(std::string_view path)
{
    return StaysInside(path) ? Static<ResourcesState>().Root + "/" + std::string(path) : std::string();
}

LateFiles* LateFilesOf(std::string_view path)
{
    LateFiles* late = Static<ResourcesState>().Late.get();
    return late && StaysInside(path) ? late : nullptr;
}

bool Awaits(std::string_view path)
{
    LateFiles* late = LateFilesOf(path);
    return late && late->Awaits(path);
}

} // namespace

// Polling is what moves a request on: the reading starts at the first call that finds the file no
// longer awaited, so a request that nobody polls stays unread.
bool ResourceRequest::IsDone() const
{
    // One made empty asks for nothing.
    if (!_isReading && _bytes) {
        if (Awaits(_path))
            return false;
        _isReading = true;
        // The file name is worked out here, before the worker starts, and the task shares
        // ownership of the bytes, so they outlive a request that is dropped early.
        _task = WorkerTask::Run([bytes = _bytes, file = FileOf(_path)] { *bytes = ReadFile(file); });
    }
    return _task.IsDone();
}

std::optional<Bytes> ResourceRequest::Take()
{
    // The bytes are looked at only after the task is done, as the worker writes them until then.
    // They are moved out, so a second Take gives nothing.
    return _bytes && IsDone() ? std::exchange(*_bytes, std::nullopt) : std::nullopt;
}

void Resources::SetRoot(std::string directory)
{
    Static<ResourcesState>().Root = std::move(directory);
}

void Resources::SetLateFiles(std::shared_ptr<LateFiles> files)
{
    Static<ResourcesState>().Late = std::move(files);
}

bool Resources::Exists(std::string_view path)
{
    LateFiles* late = LateFilesOf(path);
    return IsFile(FileOf(path)) || (late && late->Has(path));
}

std::optional<Bytes> Resources::Read(std::string_view path)
{
    if (IsOnItsWay(path))
        return std::nullopt;
    return ReadFile(FileOf(path));
}

ResourceRequest Resources::ReadAsync(std::string_view path)
{
    ResourceRequest request;
    request._path = std::string(path);
    request._bytes = std::make_shared<std::optional<Bytes>>();
    // Polls once so that the reading starts right away when the file need not be awaited.
    request.IsDone();
    return request;
}

bool Resources::IsOnItsWay(std::string_view path)
{
    LateFiles* late = LateFilesOf(path);
    // Awaits goes first because asking also moves the file forward; Comes then catches one that is
    // still coming after its wait has run out.
    if (!late || !(late->Awaits(path) || late->Comes(path)))
        return false;
    // The insertion succeeds only the first time for a path, which keeps callers that retry from
    // filling the log.
    if (Static<ResourcesState>().NotedLate.emplace(path).second)
        Log::Info("{} has not arrived yet, so it waits until it has", path);
    return true;
}

bool Resources::ArriveLater()
{
    return Static<ResourcesState>().Late != nullptr;
}

float Resources::ArrivedShare()
{
    const std::shared_ptr<LateFiles>& late = Static<ResourcesState>().Late;
    // Without late files everything is there, hence the full share of 1.
    return late ? late->ArrivedShare() : 1;
}

void Resources::BeginWait()
{
    if (const std::shared_ptr<LateFiles>& late = Static<ResourcesState>().Late)
        late->BeginWait();
}

void Resources::EndWait()
{
    if (const std::shared_ptr<LateFiles>& late = Static<ResourcesState>().Late)
        late->EndWait();
}

void Resources::Need(std::string_view path)
{
    if (LateFiles* late = LateFilesOf(path))
        late->Need(path);
}

void Resources::UnloadUnused()
{
    Unloading().Raise();
}

Event<>& Resources::Unloading()
{
    return Static<ResourcesState>().Unloading;
}
