#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

enum class LogLevel { Info, Warning, Error };

// The log, written to standard error unless a sink takes it, one printable line a message. Main thread only.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<const Args&...> format, const Args&... args)
    {
        Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void Warning(fmt::format_string<const Args&...> format, const Args&... args)
    {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void Error(fmt::format_string<const Args&...> format, const Args&... args)
    {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    static void Exception(const std::exception& error) { Write(LogLevel::Error, error.what()); }
    // What is not printable UTF-8 is written as \xHH escapes.
    static void Write(LogLevel level, std::string_view text);
    // Returns the sink that was set before; an empty one stands for standard error.
    static Sink SetSink(Sink sink);
};

// Runs a callback so that an exception is logged and ends only that call.
template <class Callback>
void CallLogged(Callback&& callback)
{
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}
