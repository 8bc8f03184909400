#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/Event.h"
#include "engine/base/WorkerTask.h"

#include <memory>
#include <optional>
#include <string>

// A resource being read in the background. One that is still on its way is read once it has arrived.
class ResourceRequest {
public:
    bool IsDone() const;
    // Hands the bytes over once the request is done; nothing when the resource is missing.
    std::optional<Bytes> Take();

private:
    friend class Resources;

    std::string _path;
    mutable bool _isReading = false;
    mutable WorkerTask _task;
    std::shared_ptr<std::optional<Bytes>> _bytes;
};

// Files of the content that arrive after the start, as a web page's do. The platform that fetches them answers. A
// file that could not be fetched counts as missing until it is asked for after the next BeginWait or EndWait, when
// it is on its way again, since the network may have recovered.
class LateFiles {
public:
    virtual ~LateFiles() = default;
    // Whether the file is one of them, arrived or not.
    virtual bool Has(std::string_view path) = 0;
    // True while the file is on its way and has not been waited for long enough; being asked for puts it before all
    // that nobody waits for. During a wait of the whole game, only what the wait needs holds the wait up.
    virtual bool Awaits(std::string_view path) = 0;
    // The wait of the whole game needs the file to go on: it holds the wait up, and comes before all else. Outside
    // such a wait, the same as Awaits.
    virtual bool Need(std::string_view path) = 0;
    // True while the file is on its way, whether or not anybody still waits for it.
    virtual bool Comes(std::string_view path) = 0;
    // Of the bytes asked for since nothing was awaited, the share that has arrived; 1 when nothing is awaited.
    virtual float ArrivedShare() = 0;
    // A wait of the whole game begins, bounded as one however many files it asks for, and what was awaited before it
    // is awaited no longer; until EndWait.
    virtual void BeginWait() = 0;
    virtual void EndWait() = 0;
};

// The files of the built content, by their path within it. A path that would lead out of it names no resource.
class Resources {
public:
    static void SetRoot(std::string directory);
    // Without them, every file is there from the start.
    static void SetLateFiles(std::shared_ptr<LateFiles> files);

    static bool Exists(std::string_view path);
    // Nothing for a file that is still on its way, which is noted in the log once.
    static std::optional<Bytes> Read(std::string_view path);
    static ResourceRequest ReadAsync(std::string_view path);
    // Asks for the file first if it is still on its way, and says so, even once nobody waits for it any more. The
    // caller tries again later.
    static bool IsOnItsWay(std::string_view path);
    // Whether some files come after the start, and how much of those asked for has arrived (1: all).
    static bool ArriveLater();
    static float ArrivedShare();
    // From BeginWait to EndWait, as while a puzzle loads, the files that the wait needs are waited for a bounded time
    // in all, and nothing else holds the wait up, neither what is asked for meanwhile nor what was asked for before.
    // After that time a request reads what has not come as missing, though the file still comes and can be read once
    // it has.
    static void BeginWait();
    static void EndWait();
    // Says that the wait needs the file, before it is read; nothing where every file is there from the start.
    static void Need(std::string_view path);

    // Has every cache let go of what nothing shows or plays; it is loaded again on its next use.
    static void UnloadUnused();
    // Raised by UnloadUnused, for those caches.
    static Event<>& Unloading();
};
