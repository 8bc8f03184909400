#include "engine/base/Log.h"

#include "engine/base/Printable.h"

#include <cstdio>
#include <utility>

namespace {

Log::Sink currentSink;

} // namespace

// A message may quote a file, the network or a name taken from either, so each line is made printable here, once for
// every caller.
void Log::Write(LogLevel level, std::string_view text)
{
    const std::string line = Printable(text);
    if (currentSink)
        return currentSink(level, line);
    const char* label = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
    std::fprintf(stderr, "%s: %.*s\n", label, static_cast<int>(line.size()), line.data());
}

Log::Sink Log::SetSink(Sink sink)
{
    return std::exchange(currentSink, std::move(sink));
}
