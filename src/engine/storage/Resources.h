#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/Event.h"
#include "engine/base/WorkerTask.h"

#include <memory>
#include <optional>
#include <string>

// A resource being read in the background.
class ResourceRequest {
public:
    bool IsDone() const { return _task.IsDone(); }
    // Hands the bytes over once the request is done; nothing when the resource is missing.
    std::optional<Bytes> Take();

private:
    friend class Resources;

    WorkerTask _task;
    std::shared_ptr<std::optional<Bytes>> _bytes;
};

// The files of the built content, by their path within it. A path that would lead out of it names no resource.
class Resources {
public:
    static void SetRoot(std::string directory);

    static bool Exists(std::string_view path);
    static std::optional<Bytes> Read(std::string_view path);
    static ResourceRequest ReadAsync(std::string_view path);

    // Has every cache let go of what nothing shows or plays; it is loaded again on its next use.
    static void UnloadUnused();
    // Raised by UnloadUnused, for those caches.
    static Event<>& Unloading();
};
