#pragma once

#include "engine/base/Log.h"

#include <cstdio>

// Counts the warnings and errors that are logged while it lives. The log still goes where it went, or else to standard
// error.
class WarningCount {
public:
    WarningCount()
        : _previous(Log::SetSink([this](LogLevel level, std::string_view text) {
              _count += level != LogLevel::Info;
              if (_previous)
                  return _previous(level, text);
              fmt::print(stderr, "{}{}\n", level == LogLevel::Info ? "" : "warning: ", text);
          }))
    {}
    WarningCount(const WarningCount&) = delete;
    WarningCount& operator=(const WarningCount&) = delete;
    ~WarningCount() { Log::SetSink(_previous); }

    int Value() const { return _count; }

private:
    int _count = 0;
    Log::Sink _previous;
};
