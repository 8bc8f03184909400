#include "engine/storage/Resources.h"

#include "engine/base/Static.h"
#include "engine/storage/Files.h"

#include <utility>

namespace {

struct ResourcesState {
    std::string Root = "content";
    Event<> Unloading;
};

bool StaysInside(std::string_view path)
{
    constexpr std::string_view Forbidden("\\\0", 2);
    const std::string steps = "/" + std::string(path) + "/";
    return path.find_first_of(Forbidden) == path.npos && steps.find("/../") == steps.npos;
}

// Empty, which names no file, for a path that leaves the content.
std::string FileOf(std::string_view path)
{
    return StaysInside(path) ? Static<ResourcesState>().Root + "/" + std::string(path) : std::string();
}

} // namespace

std::optional<Bytes> ResourceRequest::Take()
{
    return _bytes && IsDone() ? std::exchange(*_bytes, std::nullopt) : std::nullopt;
}

void Resources::SetRoot(std::string directory)
{
    Static<ResourcesState>().Root = std::move(directory);
}

bool Resources::Exists(std::string_view path)
{
    return IsFile(FileOf(path));
}

std::optional<Bytes> Resources::Read(std::string_view path)
{
    return ReadFile(FileOf(path));
}

ResourceRequest Resources::ReadAsync(std::string_view path)
{
    ResourceRequest request;
    request._bytes = std::make_shared<std::optional<Bytes>>();
    request._task = WorkerTask::Run([bytes = request._bytes, file = FileOf(path)] { *bytes = ReadFile(file); });
    return request;
}

void Resources::UnloadUnused()
{
    Unloading().Raise();
}

Event<>& Resources::Unloading()
{
    return Static<ResourcesState>().Unloading;
}
