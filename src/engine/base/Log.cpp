#include "engine/base/Log.h"

#include "engine/base/Printable.h"

#include <cstdio>
#include <utility>

namespace {

Log::Sink currentSink;

} // namespace

void Log::Write(LogLevel level, std::string_view text)
{
    if (currentSink)
        return currentSink(level, text);
    const char* label = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
    std::fprintf(stderr, "%s: %.*s\n", label, static_cast<int>(text.size()), text.data());
}

void Log::Exception(const std::exception& error)
{
    Write(LogLevel::Error, Printable(error.what()));
}

Log::Sink Log::SetSink(Sink sink)
{
    return std::exchange(currentSink, std::move(sink));
}
